/*
 * Declares the function that adds the shop's types to a registry.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterShop(TypeRegistry& types);

}  // namespace sprout
