#pragma once
// The HUD's icons and plates, drawn at load from distance functions as white shapes the widgets
// tint, and registered in the resource store under their names.
namespace fp {
class ResourceStore;
}

namespace fp::content {

inline constexpr const char* kHeartIcon = "IconHeart";
inline constexpr const char* kMeatIcon = "IconMeat";
inline constexpr const char* kDropIcon = "IconDrop";
inline constexpr const char* kBoltIcon = "IconBolt";
inline constexpr const char* kClawIcon = "IconClaw";
inline constexpr const char* kJumpIcon = "IconJump";
inline constexpr const char* kFastRunIcon = "IconFastRun";
inline constexpr const char* kHighFlyIcon = "IconHighFly";
inline constexpr const char* kPauseIcon = "IconPause";
inline constexpr const char* kMushroomIcon = "IconMushroom";
inline constexpr const char* kFlameIcon = "IconFlame";
inline constexpr const char* kSnowflakeIcon = "IconSnowflake";
inline constexpr const char* kShieldIcon = "IconShield";
inline constexpr const char* kPortalIcon = "IconPortal";
inline constexpr const char* kStarIcon = "IconStar";
inline constexpr const char* kLockIcon = "IconLock";

// Rounded plates drawn at the aspect they are shown at, so their corners stay round.
struct HudPlate {
    const char* name;
    int width, height;  // layout units at the 1280x720 reference
    float radius;
};
inline constexpr HudPlate kMeterPanelPlate{"PlateMeters", 340, 176, 18};
inline constexpr HudPlate kLevelPanelPlate{"PlateLevel", 460, 68, 20};
inline constexpr HudPlate kMeterTrackPlate{"PlateMeterTrack", 240, 24, 12};
inline constexpr HudPlate kStaminaTrackPlate{"PlateStaminaTrack", 240, 16, 8};
inline constexpr HudPlate kLevelTrackPlate{"PlateLevelTrack", 290, 16, 8};
inline constexpr HudPlate kPopupPanelPlate{"PlatePopup", 520, 340, 28};
inline constexpr HudPlate kPopupButtonPlate{"PlatePopupButton", 200, 84, 20};
inline constexpr HudPlate kMessagePlate{"PlateMessage", 576, 104, 26};
inline constexpr HudPlate kQuestPlate{"PlateQuest", 560, 44, 16};

void RegisterHudIcons(ResourceStore& resources);
// A plate of another size, for the menus.
void RegisterPlate(ResourceStore& resources, const HudPlate& plate);

}  // namespace fp::content
