#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/actions/ActionParser.h"

namespace sprout {

struct UserCultivateData;

// Applies skills, at the player's saved levels, to a plant's strategy context. Each effect leaves a tip there:
// "TEXT|0|strategy|trigger level|label", or the same with GOLD or RP and an amount. Whoever reads a tip pays it.
class Specialability {
 public:
  // Both read the first argument "key=value" that suits, whatever the key's case.
  static float GetArgFloat(const ActionParser& action, std::string_view key, float defaultValue = 0);
  static std::optional<std::string> GetArgString(const ActionParser& action, std::string_view key);

  // The bond skill.
  void SpecialSkillEffect(UserCultivateData& userData, std::string_view strategyName) const;
  // Throws std::invalid_argument for a strategy that has no skill tree.
  void ExecuteSpecialSkillEffect(UserCultivateData& userData, std::string_view strategyName, int triggerLevel,
                                 int phase) const;
  // An action's kind is its "Type" argument, or else its name. An unknown kind is skipped.
  void ExecuteParsedActions(UserCultivateData& userData, const std::vector<ActionParser>& actions, int phaseIndex,
                            std::string_view strategyName, int triggerLevel) const;
};

}  // namespace sprout
