#pragma once
// The HUD's icons, drawn at load from distance functions as white shapes the widgets tint, and
// registered in the resource store under their names.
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

void RegisterHudIcons(ResourceStore& resources);

}  // namespace fp::content
