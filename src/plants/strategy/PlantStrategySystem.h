#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/singletons/MgrBase.h"
#include "plants/strategy/MvpGameGlobalConfig.h"
#include "plants/strategy/StrategyConfig.h"

namespace sprout {

// What a plant sells for, and its grade.
struct PlantPrice {
  float Price = 0;
  EQualityLevel Quality = EQualityLevel::D;
};

// Previews and applies the strategies "GREEN", "BLUE" and "RED", and prices plants by their stats.
class PlantStrategySystem : public MgrBase<PlantStrategySystem> {
 public:
  static constexpr int UnknownStrategyCost = 1000;

  // The stat's inline picture, as rich text.
  static std::string GetAttributeName(int index);
  // The player's saved level.
  static int GetStrategyLevel(std::string_view name);
  // Tells roughly how far each stat moves. The red strategy keeps that secret.
  static std::string GenerateStrategyDescription(std::string_view name, const PlantBaseData& oldData,
                                                 const PlantBaseData& newData);
  // The same for a preview of the plant that the player is growing.
  static std::string GetDesc(std::string_view name);
  static bool HasSAttribute(const PlantBaseData&) { return false; }
  static float ApplyKvToStrategyEffect(float oldValue, float newValue, float kv);

  // Takes from the game's constants whichever of the two configurations below is not set.
  void Initialize();

  // Null for an unknown name.
  std::shared_ptr<StrategyConfig> GetStrategyConfig(std::string_view name) const;
  int GetStrategyCost(std::string_view name, int level) const;

  // Rolls each strategy's preview for a stage, counted from 0.
  void PreCalculateAllStrategies(PhaseExecutionContext& context, int phaseIndex) const;
  // Makes a preview the plant's stats. The name is in upper case.
  void ConfirmStrategy(PhaseExecutionContext& context, std::string_view name, int phaseIndex, int level) const;
  // These two change the context with no preview, and tell what happened. The first counts stages from 1.
  std::string ApplyStrategyPhase(PhaseExecutionContext& context, std::string_view name, int phaseIndex,
                                 int level) const;
  std::string ApplyStrategyPhaseOperations(PhaseExecutionContext& context, const StrategyPhaseConfig& phase,
                                           const StrategyConfig& strategy, int phaseIndex, int level) const;

  PlantPrice CalculatePrice(const PlantBaseData& stats) const;
  float ClampValue(float value) const;

  std::vector<std::shared_ptr<StrategyConfig>> strategyConfigs;
  std::shared_ptr<MvpGameGlobalConfig> globalConfig;

 protected:
  void OnCreateMge() override { Initialize(); }

 private:
  // The part of a frame that chance decides.
  PlantDeltaFrame RollChange(float oldValue, const OperationGroup& group, const StrategyConfig& strategy,
                             float scaleFactor, int level) const;

  // By the name in upper case.
  std::map<std::string, std::shared_ptr<StrategyConfig>, std::less<>> _strategyDict;
  bool _isInitialized = false;
};

}  // namespace sprout
