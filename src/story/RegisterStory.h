/*
 * Declares the one call that adds the story's types to a registry.
 */
#pragma once

namespace sprout {

class TypeRegistry;

void RegisterStory(TypeRegistry& types);

}  // namespace sprout
