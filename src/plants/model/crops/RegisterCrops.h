/*
 * Declares the function that adds the crop types to a registry.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterCrops(TypeRegistry& types);

}  // namespace sprout
