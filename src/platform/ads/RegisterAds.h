/*
 * Declares the function that registers the ad types.
 */
#pragma once

#include "engine/fields/TypeRegistry.h"

namespace sprout {

void RegisterAds(TypeRegistry& types);

}  // namespace sprout
