/*
 * Adds the story's types to the given registry in three groups: the character table, the cutscene
 * nodes, triggers and panels, and the dialogue views and panels. The registry stays the caller's.
 */
#include "story/RegisterStory.h"

#include "engine/fields/TypeRegistry.h"
#include "story/cutscene/CGLoadingPanel.h"
#include "story/cutscene/CGPlayerPanel.h"
#include "story/dialogue/CharacterTable.h"
#include "story/dialogue/views/CharacterView.h"
#include "story/dialogue/views/CommonStoryPanel.h"
#include "story/dialogue/views/StoryView.h"

namespace sprout {

void RegisterStory(TypeRegistry& types) {
  types.Add<CharacterTable>();
  types.Add<CGNode, CGNode_Animation, ScreenClickTrigger, WaitForSecondsTrigger, CGPlayer, CGPlayerPanel,
            CGLoadingPanel>();
  types.Add<NormalView, CharacterView, StoryView, StoryMenu, CommonStoryPanel, StoryPanel>();
}

}  // namespace sprout
