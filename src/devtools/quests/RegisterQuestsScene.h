/*
 * Declares the function that puts the quests scene's type into a registry.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterQuestsScene(TypeRegistry& types);

}  // namespace sprout
