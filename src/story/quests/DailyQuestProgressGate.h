#pragma once

#include <array>
#include <string_view>

#include "story/quests/DailyQuestVarKeys.h"

namespace sprout {

// The way to the daily counters, which count only while daily quests are unlocked.
class DailyQuestProgressGate {
 public:
  static constexpr std::array<std::string_view, 22> DailyProgressKeys = {
      DailyQuestVarKeys::RunSubmit,
      DailyQuestVarKeys::ResultRankGEB,
      DailyQuestVarKeys::ResultRankGEA,
      DailyQuestVarKeys::ResultRankS,
      DailyQuestVarKeys::UseAnyProtocol,
      DailyQuestVarKeys::UseNaturalProtocol,
      DailyQuestVarKeys::NaturalPeek,
      DailyQuestVarKeys::NaturalBlindWin,
      DailyQuestVarKeys::UsePrecisionProtocol,
      DailyQuestVarKeys::PrecisionHit,
      DailyQuestVarKeys::PrecisionStand,
      DailyQuestVarKeys::PrecisionTwentyOne,
      DailyQuestVarKeys::PrecisionDealerBustWin,
      DailyQuestVarKeys::UseExtremeProtocol,
      DailyQuestVarKeys::ExtremeGuess,
      DailyQuestVarKeys::ExtremeCorrect3,
      DailyQuestVarKeys::ExtremeCashOut,
      DailyQuestVarKeys::ExtremePerfectClear,
      DailyQuestVarKeys::SavePlant,
      DailyQuestVarKeys::UpgradeProtocol,
      DailyQuestVarKeys::ExpoFinish,
      DailyQuestVarKeys::StartAFK,
  };

  // Daily quests are unlocked.
  static bool CanRecord();
  // `key` is one of DailyQuestVarKeys. Dropped while CanRecord is false.
  static void Overly(std::string_view key, int delta);
  // Sets every daily counter to 0, whatever CanRecord says.
  static void ClearAllProgress();
};

}  // namespace sprout
