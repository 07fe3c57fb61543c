#include "story/RegisterStory.h"

#include "engine/fields/TypeRegistry.h"
#include "story/dialogue/CharacterTable.h"

namespace sprout {

void RegisterStory(TypeRegistry& types) {
  types.Add<CharacterTable>();
}

}  // namespace sprout
