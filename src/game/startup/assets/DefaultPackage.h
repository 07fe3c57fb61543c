#pragma once

#include <string_view>

namespace sprout {

inline constexpr std::string_view DefaultPackageName = "DefaultPackage";

// Plays offline: makes the package shipped with the game the default one, after which AssetManager may be used.
void UseShippedPackage();

}  // namespace sprout
