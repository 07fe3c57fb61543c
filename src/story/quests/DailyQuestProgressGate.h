#pragma once

#include <string_view>

namespace sprout {

// The way to the daily counters, which count only while daily quests are unlocked.
class DailyQuestProgressGate {
 public:
  // `key` is one of DailyQuestVarKeys.
  static void Overly(std::string_view key, int delta);
  // Sets every daily counter to 0.
  static void ClearAllProgress();
};

}  // namespace sprout
