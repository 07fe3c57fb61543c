/*
 * Adds QuestItem and QuestPanel to the registry in a single call.
 */
#include "story/quests/RegisterQuests.h"

#include "engine/fields/TypeRegistry.h"
#include "story/quests/view/QuestPanel.h"

namespace sprout {

void RegisterQuests(TypeRegistry& types) {
  types.Add<QuestItem, QuestPanel>();
}

}  // namespace sprout
