/*
 * Parses the input as a list of actions, adds one built from the whole input, and reads each
 * through its accessors by index and by key.
 */
#include <stdexcept>

#include "framework/actions/ActionReader.h"
#include "fuzz/Fuzz.h"

namespace sprout {

void Fuzz(std::string_view input) {
  std::vector<ActionParser> actions;
  try {
    actions = ActionReader::ReadActionParsers(input);
    // If this throws, the actions already parsed are still read below.
    actions.push_back(ActionParser::CreateAction("whole", std::string(input), true));
  } catch (const std::invalid_argument&) {
  }

  // No accessor may fail.
  for (const ActionParser& action : actions) {
    const auto readEveryWay = [&](const auto& which) {
      action.GetString(which);
      action.GetInt(which);
      action.GetFloat(which);
      action.GetBool(which);
    };
    // Runs from -1 to Count() inclusive, so one index on either side is out of range.
    for (int index = -1; index <= action.Count(); ++index) {
      readEveryWay(index);
    }
    const std::vector<std::string> keys = action.GetAllKeys();
    if (keys.empty()) continue;
    Demand(action.ContainsKey(keys.back()), "a key that is listed is found");
    readEveryWay(keys.back());
  }
}

}  // namespace sprout
