/*
 * Declares the function that registers the boot components.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterBoot(TypeRegistry& types);

}  // namespace sprout
