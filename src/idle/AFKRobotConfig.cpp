/*
 * Holds the robot's levels and time grants, with built-in defaults, and cleans values as they are
 * read. Levels count from 1 and are found by their position in the list, so the getters clamp a
 * number before using it. Negative costs and durations read as zero, and cursor moves have a
 * shortest length.
 */
#include "idle/AFKRobotConfig.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace sprout {

AFKRobotLevelConfig::AFKRobotLevelConfig(int level, std::string levelText, std::string strategyText,
                                         int upgradeGoldCost, float cursorMoveDurationSeconds,
                                         NaturalStrategyType naturalStrategy, PrecisionStrategyType precisionStrategy,
                                         ExtremeStrategyType extremeStrategy)
    : level(level),
      levelText(std::move(levelText)),
      strategyText(std::move(strategyText)),
      upgradeGoldCost(upgradeGoldCost),
      cursorMoveDurationSeconds(cursorMoveDurationSeconds),
      naturalStrategy(naturalStrategy),
      precisionStrategy(precisionStrategy),
      extremeStrategy(extremeStrategy) {}

// An entry without its own text is named by its number, so level 2 reads Lv.2.
std::string AFKRobotLevelConfig::LevelText() const {
  return levelText.empty() ? fmt::format("Lv.{}", level) : levelText;
}

std::string AFKRobotLevelConfig::DisplayText() const {
  return strategyText.empty() ? LevelText() : LevelText() + " " + strategyText;
}

int AFKRobotLevelConfig::UpgradeGoldCost() const {
  return std::max(upgradeGoldCost, 0);
}

float AFKRobotLevelConfig::CursorMoveDurationSeconds() const {
  // Written so that a value that is not a number also reads as the shortest move.
  return cursorMoveDurationSeconds >= AFKRobotConfig::MinCursorMoveSeconds ? cursorMoveDurationSeconds
                                                                           : AFKRobotConfig::MinCursorMoveSeconds;
}

// Entries must stand in rising order, because GetLevel goes by position and not by the number
// inside the entry.
AFKRobotConfig::AFKRobotConfig()
    : adGrantSeconds{360, 720, 1440, 2880},
      levels{
          {1, "Lv.1", "保守档", 10000, 1.0f, NaturalStrategyType::SeenBest, PrecisionStrategyType::Conservative,
           ExtremeStrategyType::Cashout2},
          {2, "Lv.2", "稳健档", 20000, 0.75f, NaturalStrategyType::SeenBest, PrecisionStrategyType::Standard,
           ExtremeStrategyType::Cashout3},
          {3, "Lv.3", "基准档", 0, 0.5f, NaturalStrategyType::Smart, PrecisionStrategyType::Smart,
           ExtremeStrategyType::Smart},
      } {}

int AFKRobotConfig::MaxLevel() const {
  return levels.empty() ? 1 : int(levels.size());
}

int AFKRobotConfig::DefaultLevel() const {
  return ClampLevel(defaultLevel);
}

// An empty list answers 1, in line with MaxLevel, so callers get a valid number even then.
int AFKRobotConfig::ClampLevel(int level) const {
  if (levels.empty()) return 1;
  return std::clamp(level, 1, MaxLevel());
}

const AFKRobotLevelConfig& AFKRobotConfig::GetLevel(int level) const {
  if (levels.empty()) throw std::logic_error("the idle robot's configuration has no levels");
  // Level 2 reads index 1; with three levels, 0 reads the first entry and 9 the last.
  return levels[level < 1 ? 0 : std::min(level, MaxLevel()) - 1];
}

float AFKRobotConfig::DirectGrantSeconds() const {
  return std::max(directGrantSeconds, 0.0f);
}

float AFKRobotConfig::GetAdGrantSeconds(int grantCountToday) const {
  if (adGrantSeconds.empty()) return DirectGrantSeconds();
  // Counts past the end repeat the last entry: with four entries, a count of 7 reads index 3. An
  // empty list has fallen back to the direct grant above.
  const int index = std::clamp(grantCountToday, 0, int(adGrantSeconds.size()) - 1);
  return std::max(adGrantSeconds[index], 0.0f);
}

// Rejects an empty list at load, before GetLevel would throw during play.
void AFKRobotConfig::OnLoaded() {
  if (levels.empty()) throw std::runtime_error("levels: the idle robot needs at least one level");
}

}  // namespace sprout
