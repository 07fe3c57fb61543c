/*
 * Walks up from a node to find whether its groups let it answer.
 */
#include "engine/ui/graphics/AlphaGroup.h"

namespace sprout {

bool AlphaGroup::AllowsInteraction(const Node& node) {
  for (const Node* ancestor = &node; ancestor; ancestor = ancestor->Parent().Get()) {
    const AlphaGroup* group = ancestor->FindComponent<AlphaGroup>();
    if (!group || !group->IsEnabled()) continue;
    if (!group->_interactable) return false;
    // Checked after this group's own flag, which therefore still counts.
    if (group->_ignoresParents) break;
  }
  return true;
}

}  // namespace sprout
