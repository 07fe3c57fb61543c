/*
 * Declares the function that puts the skills scene's types into a registry.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterSkillsScene(TypeRegistry& types);

}  // namespace sprout
