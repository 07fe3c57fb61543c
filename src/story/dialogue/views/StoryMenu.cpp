/*
 * Holds a choice's caption and action, and runs the action when the choice is taken.
 */
#include "story/dialogue/views/StoryMenu.h"

namespace sprout {

void StoryMenu::SetMenu(std::string_view caption, std::shared_ptr<IStoryAction> action) {
  _text->SetText(caption);
  _action = std::move(action);
}

Task<bool> StoryMenu::Active(std::shared_ptr<StoryContext> context) {
  // The local copy keeps the action alive while it runs, even if SetMenu gives this entry another
  // one.
  const std::shared_ptr<IStoryAction> action = _action;
  if (!action) co_return true;
  co_return co_await action->Active(std::move(context));
}

}  // namespace sprout
