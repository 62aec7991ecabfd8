#pragma once
// One of the three items a spell is crafted from, as an icon: white once found in the world,
// its authored (locked) tint until then.
#include "engine/core/Component.h"
#include "game/common/GameTypes.h"

namespace fp {

class CraftItem : public Component {
public:
    CraftItemType itemType = CraftItemType::kFireBook;  // authored

    // Reads the store and tints the icon when found.
    void UpdateState();
    bool IsUnlocked() const { return isUnlocked_; }

protected:
    void OnEnable() override { UpdateState(); }

private:
    bool isUnlocked_ = false;
};

}  // namespace fp
