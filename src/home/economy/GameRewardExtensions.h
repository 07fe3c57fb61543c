#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "home/economy/RewardTokenUtil.h"

namespace sprout {

// The game's reward keywords. The tables give only how many units a reward is; each keyword has its unit, the same
// for quests and the sign-in. A grant may be a critical hit, worth half as much again.
class GameRewardExtensions {
 public:
  static constexpr int BigGoldUnit = 2100;
  static constexpr int SmallGoldUnit = 1050;
  static constexpr int SmallRpUnit = 5;
  static constexpr int BigRpUnit = 10;
  static constexpr int SmallExpUnit = 5;
  static constexpr int BigExpUnit = 10;
  static constexpr float SystemQuestCriticalRate = 0.15f;
  static constexpr float CriticalRate = 0.25f;
  static constexpr float CriticalMultiplier = 1.5f;

  static void DeclareRewards(RewardTokenUtil::Registrar& registrar);

  // The sign-in's form, whose coins fly from a point of the screen. False for what it does not grant, which the
  // caller grants through RewardTokenUtil.
  static bool TryGrantRewardWithCustomPosition(const ActionParser* parser, Vec2 showPosition);

  // The first argument, 1 when there is none.
  static int GetRewardCount(const ActionParser& parser);
  static int GetRewardId(const ActionParser& parser);
  static int GetUnlockSeedId(const ActionParser& parser) { return GetRewardId(parser); }
  static bool IsUnlockSeedReceived(const ActionParser& parser);
  // The nested action given as the second argument.
  static bool TryGetUnlockSeedFallbackReward(const ActionParser& parser, ActionParser& fallback);
  static float GetCriticalRate(const QuestRuntimeData* runtime);

  static std::string GetUnlockSeedText(const ActionParser& parser);
  static void GrantUnlockSeed(const QuestRuntimeData* runtime, const ActionParser& parser);
};

}  // namespace sprout
