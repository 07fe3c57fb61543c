/*
 * Maps lower-case keywords to display and grant handlers held in one shared registry. Types fill
 * it through a Registrar, once each, and callers then look up an action by its name. Text and
 * grant are registered separately, so a keyword may have one without the other. Errors derived
 * from std::exception that a handler throws are logged here and do not reach the caller.
 */
#include "home/economy/RewardTokenUtil.h"

#include "engine/core/Log.h"
#include "engine/core/Singletons.h"
#include "engine/core/Strings.h"
#include "story/quests/QuestsPackage.h"

namespace sprout {
namespace {

// By the keyword in lower case.
struct RewardRegistry {
  std::map<std::string, RewardTokenUtil::DisplayHandler, std::less<>> _displayMap;
  std::map<std::string, RewardTokenUtil::ExecuteHandler, std::less<>> _executeMap;
  std::set<std::type_index> _registeredTypes;
};

RewardRegistry& Registry() {
  return Singletons::Get<RewardRegistry>();
}

}  // namespace

void RewardTokenUtil::Registrar::Display(std::string_view keyword, DisplayHandler handler) {
  // Lowering the key here and again at each lookup is what makes keywords ignore letter case; a
  // key stored as written could be missed.
  Registry()._displayMap[ToLowerAscii(keyword)] = std::move(handler);
}

void RewardTokenUtil::Registrar::Execute(std::string_view keyword, ExecuteHandler handler) {
  Registry()._executeMap[ToLowerAscii(keyword)] = std::move(handler);
}

bool RewardTokenUtil::MarkRegistered(std::type_index type) {
  // The set's insert reports true only for a type it did not hold, so the test and the mark are
  // one step.
  return Registry()._registeredTypes.insert(type).second;
}

bool RewardTokenUtil::CanGrant(std::string_view keyword) {
  return Registry()._executeMap.contains(ToLowerAscii(keyword));
}

std::string RewardTokenUtil::GetRewardDisplayText(const ActionParser* parser) {
  if (!parser) return {};
  const auto& handlers = Registry()._displayMap;
  const auto found = handlers.find(ToLowerAscii(parser->ActionName));
  // An action without a text handler shows its raw name, which keeps an unknown keyword visible.
  if (found == handlers.end()) return parser->ActionName;
  try {
    return found->second(*parser);
  } catch (const std::exception& error) {
    Log::Error("[RewardUtil] GetText Error: {0}\n{1}", parser->ActionName, error.what());
    return parser->ActionName;
  }
}

// Returns nothing to tell success from failure; a caller that must know whether a grant exists
// asks CanGrant first.
void RewardTokenUtil::GrantReward(const QuestRuntimeData* runtime, const ActionParser* parser) {
  if (!parser) return;
  const auto& handlers = Registry()._executeMap;
  const auto found = handlers.find(ToLowerAscii(parser->ActionName));
  if (found == handlers.end()) {
    Log::Warning("[RewardUtil] No Executor Found: {}", parser->ActionName);
    return;
  }
  try {
    // A copy: a reward may register more keywords while it runs.
    const ExecuteHandler execute = found->second;
    execute(runtime, *parser);
    Log::Info("[RewardUtil] Granted: {0} to QuestID:{1}", parser->ActionName,
              runtime ? std::to_string(runtime->ID) : std::string());
  } catch (const std::exception& error) {
    // What the handler did before it threw is not undone.
    Log::Error("[RewardUtil] Grant Error: {0}\n{1}", parser->ActionName, error.what());
  }
}

}  // namespace sprout
