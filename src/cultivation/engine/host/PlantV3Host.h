#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cultivation/engine/chips/PlantV3ProtocolChipContext.h"
#include "cultivation/engine/config/PlantV3ConfigProvider.h"
#include "cultivation/engine/host/PlantV3AnimBridge.h"
#include "cultivation/engine/progression/PlantV3SkillRuntime.h"
#include "cultivation/engine/protocols/ExtremeProtocol.h"
#include "cultivation/engine/protocols/NaturalProtocol.h"
#include "cultivation/engine/protocols/PrecisionProtocol.h"
#include "cultivation/engine/rules/Phase1SeedController.h"
#include "cultivation/engine/rules/Phase2RouletteController.h"
#include "cultivation/engine/settlement/PlantV3SubmitAdapter.h"
#include "home/achievements/AchievementCode.h"

namespace sprout {

class PlantV3ProtocolAutoSkipConfig;

// Plays one run, with one call for each action of the player. It checks the phase, takes the gold, has the rules
// applied, counts quests and achievements, and marks the account for saving.
//
// No result is ever null. A refusal has `Success` false and a message for the player, and costs nothing. An accepted
// result is the run's own object, and repeating a step that is over gives it again and changes nothing.
class PlantV3Host {
 public:
  using Progression = PlantV3ProgressionResolver::Snapshot;
  using Result = std::shared_ptr<ProtocolResult>;

  static constexpr int AutoSkipRootRewardMinPoints = 10;
  static constexpr int AutoSkipRootRewardMaxPoints = 22;

  // Without a provider the game's balance file serves.
  explicit PlantV3Host(std::shared_ptr<IPlantV3ConfigProvider> configProvider = nullptr);

  // Takes up the record's run, or starts one, at the account's levels. Whoever plays many runs may resolve the levels
  // once and give them as `progression`. Throws, and then has no run, without a record or a configuration.
  void Init(std::shared_ptr<UserCultivateData> cultivateData, std::shared_ptr<const Progression> progression = nullptr);
  void RefreshSkillSnapshot();

  // Each is null until Init.
  std::shared_ptr<PlantV3RunData> RunData() const;
  const std::shared_ptr<UserCultivateData>& CultivateData() const { return _cultivateData; }
  const PlantV3ConfigData* BaseConfig() const { return _baseConfig.get(); }
  // The numbers for the run's levels, which are those that the rules use.
  const PlantV3ConfigData* Config() const { return _progression ? &_progression->EffectiveConfig : nullptr; }
  const Progression* ProgressionSnapshot() const { return _progression.get(); }

  // The seedling draw and the growth roulette.
  std::shared_ptr<Phase1Result> ExecutePhase1();
  std::shared_ptr<Phase2RouletteResult> ExecutePhase2();

  // Only the first entry is paid for; a later one takes up the cards on the table.
  Result EnterNaturalProtocol();
  Result EnterPrecisionProtocol();
  // The caller sees to it that this one is unlocked.
  Result EnterExtremeProtocol();

  Result InspectNatural(ProtocolSide side);
  Result ChooseNaturalBlind();
  Result ResolveNaturalPrediction(NaturalPrediction prediction);
  Result HitPrecision();
  Result StandPrecision();
  Result GuessExtreme(bool guessHigher);
  Result CashOutExtreme();
  // Ends the protocol with a pass. The caller sees to it that the player has one.
  Result AutoSkipProtocol(const PlantV3ProtocolAutoSkipConfig* autoSkipConfig);
  // Commits an action's result, and takes a finished protocol to Settlement. The actions above call it themselves.
  void HandleProtocolCompletion(const Result& result);

  // Fixes the score, the evolution and the picture, and pays the rewards. False until the protocol is over.
  bool ExecuteSettlement();
  // For when the final plant has been drawn, which is what decides a partial evolution.
  void SyncFinalEvolutionStateFromRenderedPlant();
  void ApplyFinalVisualScaleToCultivateData();

  // Achievements wait until the screen has shown what earned them.
  void QueueProtocolAchievement(AchievementCode code) { _pendingProtocolAchievementCodes.push_back(code); }
  const std::vector<AchievementCode>& PendingProtocolAchievements() const { return _pendingProtocolAchievementCodes; }
  void FlushPendingProtocolAchievements();
  void FlushPendingSettlementAchievements();

 private:
  static void SaveAtStageBoundary();
  static bool TryConsumeGold(int cost);
  static void CountDaily(std::string_view key);

  // Only for when there is one.
  PlantV3RunData& Run() const;
  // Idle without a run.
  PlantV3Phase Phase() const;
  void CompleteStep(int cost, PlantV3Phase nextPhase, int stageIndex);

  Result EnterProtocol(const IProtocolModule& protocol);
  // The reason when it refuses.
  std::optional<std::string> TryEnterProtocol(ProtocolType protocolType);
  static void AddDailyProtocolEnterQuestVars(ProtocolType protocolType);
  // The answer to an action that must not reach its protocol's rules; null for one that may.
  Result AnswerWithoutPlaying(ProtocolType protocolType) const;

  void TriggerChip(ProtocolType protocolType, PlantV3ProtocolChipTriggerType trigger,
                   PlantV3ProtocolChipContext& context) const;
  void AddChipFinishMultiplier(const Result& result) const;
  void ApplyProtocolMultiplierChange(const Result& result);
  void PrepareSettlement(const Result& result);
  void AddFertilizerCards(const Result& result) const;
  void BuildSettlementCardResolveEntries(const Result& result) const;
  void ApplyResolvedSettlementCards(const ProtocolResult& result) const;

  void ResolveEvolution() const;
  void CommitSettlement();

  std::shared_ptr<IPlantV3ConfigProvider> _configProvider;
  Phase1SeedController _phase1Controller;
  Phase2RouletteController _phase2Controller;
  NaturalProtocol _naturalProtocol;
  PrecisionProtocol _precisionProtocol;
  ExtremeProtocol _extremeProtocol;
  PlantV3SubmitAdapter _submitAdapter;
  PlantV3AnimBridge _animBridge;

  std::shared_ptr<UserCultivateData> _cultivateData;
  std::shared_ptr<const PlantV3ConfigData> _baseConfig;
  std::shared_ptr<const Progression> _progression;
  std::vector<AchievementCode> _pendingProtocolAchievementCodes;
  std::optional<PlantV3PlayerProgressData> _pendingSettlementAchievementProgressData;
};

}  // namespace sprout
