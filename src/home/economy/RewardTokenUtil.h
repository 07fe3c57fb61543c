#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>

#include "framework/actions/ActionParser.h"

namespace sprout {

struct QuestRuntimeData;

// The registry that turns a reward action of the tables, such as [smallGold:3], into its text and its grant. Keywords
// ignore letter case. A type declares its keywords with a static DeclareRewards(RewardTokenUtil::Registrar&).
class RewardTokenUtil {
 public:
  using DisplayHandler = std::function<std::string(const ActionParser&)>;
  // The quest is null for the sign-in.
  using ExecuteHandler = std::function<void(const QuestRuntimeData*, const ActionParser&)>;

  // What a type hands its keywords to. A later keyword replaces an earlier one of the same name.
  class Registrar {
   public:
    void Display(std::string_view keyword, DisplayHandler handler);
    void Execute(std::string_view keyword, ExecuteHandler handler);
  };

  // Once for each type.
  template <class T>
  static void RegisterFrom() {
    if (!MarkRegistered(typeid(T))) return;
    Registrar registrar;
    T::DeclareRewards(registrar);
  }

  // Empty for no action; the action's own name when it has no text.
  static std::string GetRewardDisplayText(const ActionParser* parser);
  static void GrantReward(const QuestRuntimeData* runtime, const ActionParser* parser);
  // Whether a keyword, in any letter case, has a grant.
  static bool CanGrant(std::string_view keyword);

 private:
  // False when it was registered before.
  static bool MarkRegistered(std::type_index type);
};

}  // namespace sprout
