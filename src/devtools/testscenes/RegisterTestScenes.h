#pragma once

#include <string_view>

#include "engine/fields/TypeRegistry.h"

namespace sprout {

void RegisterTestScenes(TypeRegistry& types);

// Once the first scene has loaded: the scenes that build themselves in code look whether it is theirs.
void SetUpTestScenes(std::string_view scenePath);

}  // namespace sprout
