/*
 * Declares the call that adds the catalogue's types to a registry.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterCatalogueScreens(TypeRegistry& types);

}  // namespace sprout
