#pragma once

#include <memory>
#include <string_view>

#include "engine/text/Label.h"
#include "story/dialogue/StoryTypes.h"
#include "ui/widgets/choosers/ChooseEntity.h"

namespace sprout {

// One choice of a line: its caption and the action it runs.
class StoryMenu : public ChooseEntity {
 public:
  void SetMenu(std::string_view caption, std::shared_ptr<IStoryAction> action);
  // True without an action, else the action's answer.
  Task<bool> Active(std::shared_ptr<StoryContext> context);

 private:
  Ref<Label> _text;
  std::shared_ptr<IStoryAction> _action;

  FIELDS_DERIVED(StoryMenu, ChooseEntity, (_text, Required))
};

}  // namespace sprout
