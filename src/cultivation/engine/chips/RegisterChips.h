/*
 * Declares the call that adds the chip types to a registry.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterChips(TypeRegistry& types);

}  // namespace sprout
