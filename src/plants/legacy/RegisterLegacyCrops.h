/*
 * Declares the registration of the legacy crop types.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterLegacyCrops(TypeRegistry& types);

}  // namespace sprout
