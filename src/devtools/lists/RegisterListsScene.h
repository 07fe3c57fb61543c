/*
 * Declares the registration function of the lists scene, needing only the registry's name.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterListsScene(TypeRegistry& types);

}  // namespace sprout
