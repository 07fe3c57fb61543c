#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "story/dialogue/StoryTypes.h"

namespace sprout {

// Makes the actions named in a line's action strings: a built-in one ("StorySystem.Actions.Story" + name + "Action")
// first, then one of the game's (`ActionNamespace` + "." + name). Names are case-sensitive, and each use gets a fresh
// action.
class StoryActionManager : public IStoryActionManager {
 public:
  using Factory = std::function<std::shared_ptr<IStoryAction>()>;

  static constexpr std::string_view BuiltInPrefix = "StorySystem.Actions.Story";
  static constexpr std::string_view BuiltInSuffix = "Action";

  explicit StoryActionManager(std::string actionNamespace = "Game.Story.Actions");

  std::shared_ptr<IStoryAction> CreateStoryAction(const ActionParser* action,
                                                  const std::shared_ptr<StoryContext>& context) override;

  const std::string& ActionNamespace() const { return _actionNamespace; }

  // The maker of the action of that full name, or null.
  static Factory FindAction(std::string_view fullName);

 private:
  std::string _actionNamespace;
};

}  // namespace sprout
