#pragma once

#include <memory>
#include <vector>

#include "cultivation/engine/config/PlantV3ProtocolFeedbackConfig.h"
#include "cultivation/engine/config/PlantV3SettlementEvolutionConfig.h"
#include "home/heat/HeatEngineAwardRateConfig.h"
#include "home/unlock/ButtonUnlockConfig.h"
#include "idle/AFKRobotConfig.h"
#include "institute/expo/StarExpoConfig.h"
#include "institute/research/ResearchInstituteConfig.h"
#include "plants/model/JudgeScoreConfig.h"
#include "plants/model/ProductionPointConfig.h"
#include "plants/model/SlotRewardConfig.h"
#include "plants/skills/SkillTreeConfig.h"
#include "plants/strategy/MvpGameGlobalConfig.h"
#include "plants/strategy/StrategyConfig.h"

namespace sprout {

// The game-wide constants, and the way to the configuration of several features. A resident asset.
class GameConstConfig : public Asset {
 public:
  // Null while the resident assets lack it.
  static std::shared_ptr<GameConstConfig> Instance();

  // The factor that scales stats and protocol costs. A level beyond the curve takes its nearest end.
  float GetKv(int maxStrategyLevel) const;
  // The highest of the player's three protocol levels.
  static int GetMaxStrategyLevel();

  int UnitGoldValue() const { return UnitGold; }
  int UnitRpValue() const { return UnitRp; }
  int UnitExpValue() const { return UnitExp; }
  sprout::HeatEngineAwardRateConfig& HeatEngineAwardRateConfig() { return HeatEngineAwardRateTable; }
  const std::vector<std::shared_ptr<StrategyConfig>>& StrategyConfigs() const { return _strategies; }
  const std::shared_ptr<MvpGameGlobalConfig>& GlobalConfig() const { return _globalConfig; }
  const sprout::PlantV3SettlementEvolutionConfig& PlantV3SettlementEvolutionConfig() const {
    return _plantV3SettlementEvolutionConfig;
  }

  void OnLoaded() override;

  int MaxHangUpLevel = 100;
  // The idle robot's ad grants in a day.
  int MaxHangUpLevelAdCount = 10;
  std::shared_ptr<sprout::JudgeScoreConfig> JudgeScoreConfig;
  std::shared_ptr<sprout::SkillTreeConfig> SkillTreeConfig;
  std::shared_ptr<sprout::ResearchInstituteConfig> ResearchInstituteConfig;
  std::shared_ptr<sprout::ProductionPointConfig> ProductionPointConfig;
  std::shared_ptr<sprout::StarExpoConfig> StarExpoConfig;
  std::shared_ptr<sprout::SlotRewardConfig> SlotRewardConfig;
  std::shared_ptr<sprout::ButtonUnlockConfig> ButtonUnlockConfig;
  std::shared_ptr<sprout::AFKRobotConfig> AFKRobotConfig;
  std::shared_ptr<sprout::PlantV3ProtocolFeedbackConfig> PlantV3ProtocolFeedbackConfig;
  sprout::HeatEngineAwardRateConfig HeatEngineAwardRateTable;
  int UnitGold = 2100;
  int UnitRp = 10;
  int UnitExp = 10;

 private:
  void Init() { _plantV3SettlementEvolutionConfig.EnsureDefaults(); }

  sprout::PlantV3SettlementEvolutionConfig _plantV3SettlementEvolutionConfig;
  // One for each protocol colour.
  std::vector<std::shared_ptr<StrategyConfig>> _strategies;
  std::shared_ptr<MvpGameGlobalConfig> _globalConfig;
  std::vector<float> _kvCurve{0.1f, 0.25f, 0.5f, 0.75f, 0.9f, 1, 1, 1, 1, 1, 1};

  FIELDS(GameConstConfig, MaxHangUpLevel, MaxHangUpLevelAdCount, JudgeScoreConfig, SkillTreeConfig,
         ResearchInstituteConfig, ProductionPointConfig, StarExpoConfig, SlotRewardConfig, ButtonUnlockConfig,
         AFKRobotConfig, PlantV3ProtocolFeedbackConfig, _plantV3SettlementEvolutionConfig, HeatEngineAwardRateTable,
         _strategies, _globalConfig, UnitGold, UnitRp, UnitExp, _kvCurve)
};

}  // namespace sprout
