/*
 * Declares the function that adds the skill types to a registry.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterSkills(TypeRegistry& types);

}  // namespace sprout
