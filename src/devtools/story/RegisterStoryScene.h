/*
 * Declares the function that puts the story scene's type into a registry.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterStoryScene(TypeRegistry& types);

}  // namespace sprout
