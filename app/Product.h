#pragma once
// The product's own names. The engine is told them and never spells them itself.
namespace fp::app {

inline constexpr const char* kProductTitle = "Frostpaw";    // the window's title
inline constexpr const char* kDataFolderName = "frostpaw";  // the folder that holds the saves
}  // namespace fp::app
