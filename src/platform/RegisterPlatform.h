/*
 * Declares the call that adds the platform's types to a registry.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterPlatform(TypeRegistry& types);

}  // namespace sprout
