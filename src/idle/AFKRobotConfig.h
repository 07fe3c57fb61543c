#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/fields/Fields.h"
#include "idle/strategy/PlantV3StrategySet.h"

namespace sprout {

// One level of the idle robot: its captions, the price of the next level, its cursor's speed and its way of playing.
class AFKRobotLevelConfig {
 public:
  AFKRobotLevelConfig() = default;
  AFKRobotLevelConfig(int level, std::string levelText, std::string strategyText, int upgradeGoldCost,
                      float cursorMoveDurationSeconds, NaturalStrategyType naturalStrategy,
                      PrecisionStrategyType precisionStrategy, ExtremeStrategyType extremeStrategy);

  int Level() const { return level; }
  // "Lv.{level}" when the caption is empty.
  std::string LevelText() const;
  const std::string& StrategyText() const { return strategyText; }
  // The level caption, then the strategy caption after one space when there is one.
  std::string DisplayText() const;
  int UpgradeGoldCost() const;
  float CursorMoveDurationSeconds() const;
  NaturalStrategyType NaturalStrategy() const { return naturalStrategy; }
  PrecisionStrategyType PrecisionStrategy() const { return precisionStrategy; }
  ExtremeStrategyType ExtremeStrategy() const { return extremeStrategy; }

  int level = 1;
  std::string levelText = "Lv.1";
  std::string strategyText = "保守档";
  int upgradeGoldCost = 10000;
  float cursorMoveDurationSeconds = 1;
  NaturalStrategyType naturalStrategy = NaturalStrategyType::SeenBest;
  PrecisionStrategyType precisionStrategy = PrecisionStrategyType::Conservative;
  ExtremeStrategyType extremeStrategy = ExtremeStrategyType::Cashout2;

  FIELDS(AFKRobotLevelConfig, level, levelText, strategyText, upgradeGoldCost, cursorMoveDurationSeconds,
         naturalStrategy, precisionStrategy, extremeStrategy)
};

// The idle robot's grants and levels. The main constants refer to it.
class AFKRobotConfig : public Asset {
 public:
  static constexpr float MinCursorMoveSeconds = 0.01f;

  AFKRobotConfig();

  // 1 when there are no levels.
  int MaxLevel() const;
  // That of a player who has none yet.
  int DefaultLevel() const;
  int ClampLevel(int level) const;
  // Below 1 the first, beyond the last the last. Throws when there are no levels.
  const AFKRobotLevelConfig& GetLevel(int level) const;
  float DirectGrantSeconds() const;
  int DirectGrantGoldCost() const { return directGrantGoldCost; }
  // Counts beyond the table take its last entry; without a table, the direct grant.
  float GetAdGrantSeconds(int grantCountToday) const;

  void OnLoaded() override;

  int defaultLevel = 1;
  int directGrantGoldCost = 10000;
  float directGrantSeconds = 360;
  std::vector<float> adGrantSeconds;
  std::vector<AFKRobotLevelConfig> levels;

  FIELDS(AFKRobotConfig, defaultLevel, directGrantGoldCost, directGrantSeconds, adGrantSeconds, levels)
};

}  // namespace sprout
