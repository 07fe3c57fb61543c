/*
 * Adds the story scene's component type to the registry the caller passes.
 */
#include "devtools/story/RegisterStoryScene.h"

#include "devtools/story/StoryScene.h"
#include "engine/fields/TypeRegistry.h"

namespace sprout {

void RegisterStoryScene(TypeRegistry& types) {
  types.Add<StoryScene>();
}

}  // namespace sprout
