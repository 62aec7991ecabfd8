#pragma once
// The sound manager's event sounds and the player's invincibility, each a short synthesised
// jingle or noise, by the clip names the content registers them under.
#include <map>
#include <string>

#include "content/audio/SynthKit.h"

namespace fp::content::audio {

// "ButtonTap", "Upgrade", "MagicPurchase", "Ambush", "EnergyLow", "Port", "QuestComplete",
// "WoodBuild1".."WoodBuild3", "TamingEat", "Tamed", "AnimalMount", "MateFound", "MateReply",
// "CraftButton", "BookFound", "PotionFound", "NymphFound", "MagicItemFound", "BossDefeat",
// "GameFinish", "MushroomCollect", "BonFireStart", "BonFireLoop", "Invincibility".
std::map<std::string, Clip> EventSounds();

}  // namespace fp::content::audio
