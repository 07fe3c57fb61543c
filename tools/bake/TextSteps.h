#pragma once

#include "bake/BakePlan.h"

namespace sprout {

// The theme's source, within the content folder.
inline constexpr std::string_view ThemeSource = "theme/theme.xml";

// The sources that go into the package as they are written: layouts, the theme, configuration and shaders.
void AddTextSteps(BakePlan& plan);

}  // namespace sprout
