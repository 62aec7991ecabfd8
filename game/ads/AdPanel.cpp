#include "game/ads/AdPanel.h"

#include "engine/core/Scene.h"
#include "game/ads/AdsManager.h"

namespace fp {

void AdPanel::OnFrame() { AdsManager::Shared().Advance(scene().time().unscaledDeltaTime()); }

}  // namespace fp
