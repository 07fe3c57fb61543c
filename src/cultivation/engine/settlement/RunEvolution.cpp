/*
 * Settles how a finished run's plant evolves, in two stages around the drawing of its picture.
 * ResolveFinalEvolutionState turns score, trait and skill chances into an outcome, lets a forced
 * mode replace it and writes it into the run. ResolveFinalEvolutionAtlasIndex reads those fields,
 * so they must be set before it is called. Once the picture exists, SyncFromRenderedPlant looks
 * for evolved sprites in it and overwrites both the phase context and the run with what it finds.
 */
#include "cultivation/engine/settlement/RunEvolution.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "cultivation/engine/progression/ProtocolTitles.h"
#include "cultivation/engine/rules/PlantV3Calculator.h"
#include "cultivation/engine/rules/PlantV3EnumUtility.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/NumberText.h"
#include "engine/core/Numbers.h"
#include "engine/system/SubtractiveRandom.h"
#include "framework/random/RandomUtils.h"
#include "game/startup/assets/GameConstConfig.h"
#include "plants/model/UserCultivateData.h"
#include "plants/model/crops/PlantConfig.h"

namespace sprout {

namespace RunEvolution {
namespace {

// What the settlement decides.
struct Outcome {
  bool IsGlobal = false;
  // Roll leaves this false even when it gives a partial chance; the forced partial mode sets it.
  bool IsPartial = false;
  float PartialProbability = 0;
  int GuaranteedFruitCount = 0;
};

PlantV3SettlementEvolutionConfig EvolutionConfig() {
  const std::shared_ptr<GameConstConfig> constants = GameConstConfig::Instance();
  // Without the constants the score adds nothing to the global chance, and the other thresholds
  // keep the struct's defaults.
  if (!constants) return {.GlobalEvolutionBonusPerStep = 0};
  return constants->PlantV3SettlementEvolutionConfig();
}

float GlobalChance(const PlantV3RunData& run, const PlantV3SettlementEvolutionConfig& evolution) {
  const float chance = Clamp01(run.SkillSnapshot.GlobalEvolutionChance);
  const float excess = run.SettlementDisplayFinalScore - evolution.GlobalEvolutionBonusStartScore;
  if (excess < 0) return chance;
  // The first step counts as soon as the start score is reached. With, say, a start of 1000 and a
  // step of 100, a score of 1250 has an excess of 250, so floor(2.5) + 1 = 3 bonuses are added.
  // The lower bound of 1 on the step keeps the division away from zero.
  const float steps = std::floor(excess / std::max(evolution.GlobalEvolutionBonusStepScore, 1.0f)) + 1;
  return Clamp01(chance + evolution.GlobalEvolutionBonusPerStep * steps);
}

Outcome Roll(const PlantV3RunData& run, const PlantV3ConfigData& config, float chipChanceBonus) {
  if (run.SelectedProtocol == ProtocolType::None) return {};
  const PlantV3SettlementEvolutionConfig evolution = EvolutionConfig();
  const float score = run.SettlementDisplayFinalScore;
  if (run.Trait != PlantV3EnumUtility::ToTrait(run.SelectedProtocol)) {
    // The skill chance is clamped before the chip bonus is added and the sum is clamped again, so
    // a skill chance of 1.4 counts as 1 and not as a reserve.
    return {.PartialProbability = Clamp01(Clamp01(run.SkillSnapshot.PartialEvolutionChance) + chipChanceBonus),
            .GuaranteedFruitCount = score >= evolution.GuaranteedPartialEvolutionScore ? 1 : 0};
  }
  if (PlantV3Calculator::GetRankByTotalScore(config, score) != PlantV3Rank::S) return {};
  return {.IsGlobal = RandomUtils::HasRandom(Clamp01(GlobalChance(run, evolution) + chipChanceBonus))};
}

// Roll has already run by now, so a forced mode replaces the result without changing which random
// numbers were drawn. The forced modes also pass over the protocol and rank checks.
Outcome Overridden(const Outcome& rolled, PlantV3GmEvolutionMode mode) {
  if (mode == PlantV3GmEvolutionMode::Off) return {};
  if (mode == PlantV3GmEvolutionMode::Global) return {.IsGlobal = true};
  if (mode != PlantV3GmEvolutionMode::Partial) return rolled;
  return {.IsPartial = true, .PartialProbability = 1, .GuaranteedFruitCount = 1};
}

int AtlasSeed(const PlantV3RunData& run, int cropId) {
  constexpr int HashFactor = 31;
  const PlantV3Data& stats = run.CurrentPlantData;
  const int multiplierPercent = RoundToInt(run.TotalMultiplier() * 100);
  // Widened before abs, because the lowest int has no positive counterpart: -2147483648 becomes
  // 2147483648 and saturates to 2147483647. A seed of 0 becomes 1.
  int hash = std::max(1, SaturatingCast<int>(std::abs(int64_t(run.StableSeed))));
  for (const int part : {cropId, int(run.SelectedProtocol), stats.Root, stats.Leaf, stats.Fruit, multiplierPercent}) {
    // The order of the parts matters: seed 2 and crop 7 give 2 * 31 + 7 = 69 before the protocol
    // is mixed in. Wrapping keeps overflow defined, and changing the parts or their order would
    // change the atlas that a run gets.
    hash = WrappingAdd(WrappingMultiply(hash, HashFactor), part);
  }
  return hash;
}

// The atlas of the first root or fruit that has evolved by the protocol of that colour.
std::optional<int> FindRenderedAtlas(const PlantSkinData* skin, std::string_view colour) {
  const auto protocol = std::ranges::find(AllProtocols, colour, PlantV3EnumUtility::ToLegacyColor);
  if (!skin || protocol == AllProtocols.end()) return std::nullopt;
  for (const PlantNodeData& node : skin->Nodes()) {
    if (node.NodeType != PlantNodeType::Root && node.NodeType != PlantNodeType::Fruit) continue;
    const PackedSpriteIndex sprite = PackedSpriteIndex::Unpack(node.SpriteIndex);
    if (sprite.ProtocolCode == int(*protocol)) return sprite.AtlasIndex;
  }
  return std::nullopt;
}

}  // namespace

void ResolveFinalEvolutionState(PlantV3RunData& runData, const PlantV3ConfigData& config, float chipChanceBonus) {
  const Outcome outcome = Overridden(Roll(runData, config, chipChanceBonus), runData.ForcedEvolutionMode);
  runData.FinalGlobalEvolution = outcome.IsGlobal;
  runData.FinalPartialEvolution = outcome.IsPartial;
  runData.FinalPartialEvolutionProbability = outcome.PartialProbability;
  runData.GuaranteedPartialEvolutionFruitCount = outcome.GuaranteedFruitCount;
  // A mere partial chance leaves this false until SyncFromRenderedPlant finds an evolved part in
  // the picture.
  runData.CurrentPlantData.Evolved = outcome.IsGlobal || outcome.IsPartial;
}

int ResolveFinalEvolutionAtlasIndex(const PlantV3RunData& runData, int cropId, const PlantConfig* plantConfig) {
  const bool hasEvolution =
      runData.FinalGlobalEvolution || runData.FinalPartialEvolution || runData.GuaranteedPartialEvolutionFruitCount > 0;
  if (!hasEvolution || !plantConfig || runData.SelectedProtocol == ProtocolType::None) return -1;
  const PlantConfig::Atlases& atlases =
      *plantConfig->GetEvolutionAtlases(PlantV3EnumUtility::ToLegacyColor(runData.SelectedProtocol));
  std::vector<int> present;
  // Keeps the slot numbers of the atlases that exist. With slots 0 and 2 filled, a draw of 1
  // returns atlas 2.
  for (size_t index = 0; index < atlases.size(); ++index) {
    if (atlases[index]) present.push_back(int(index));
  }
  if (present.empty()) return -1;
  return present[size_t(SubtractiveRandom(AtlasSeed(runData, cropId)).Next(int(present.size())))];
}

void SyncFromRenderedPlant(UserCultivateData& cultivateData) {
  if (!cultivateData.PhaseContext || !cultivateData.V3RunData) return;
  PhaseExecutionContext& context = *cultivateData.PhaseContext;
  PlantV3RunData& run = *cultivateData.V3RunData;
  const std::optional<int> atlas = FindRenderedAtlas(cultivateData.PlantSkinData.get(), context.CurrentStrategyName);
  const bool isGlobal = atlas && context.IsGlobalEvolution;
  // An evolved part without the global flag counts as a partial evolution, whatever chance had
  // been stored.
  const bool isPartial = atlas && !isGlobal;

  context.IsGlobalEvolution = isGlobal;
  context.GlobalEvolutionProbability = isGlobal ? 1 : 0;
  context.IsPartialEvolution = isPartial;
  // Reads the run's probability before it is overwritten further down, so the larger of the two
  // stored values ends up in both.
  context.PartialEvolutionProbability =
      isPartial ? std::max(context.PartialEvolutionProbability, run.FinalPartialEvolutionProbability) : 0;
  context.HasLockedEvolutionAtlasIndex = atlas.has_value();
  // 0 is also a real atlas index, so the flag above tells the two apart; the run uses -1 for none
  // instead.
  context.EvolutionAtlasIndex = atlas.value_or(0);

  run.FinalGlobalEvolution = isGlobal;
  run.FinalPartialEvolution = isPartial;
  run.FinalPartialEvolutionProbability = context.PartialEvolutionProbability;
  run.FinalEvolutionAtlasIndex = atlas.value_or(-1);
  run.GuaranteedPartialEvolutionFruitCount = 0;
  run.CurrentPlantData.Evolved = atlas.has_value();

  Log::Info(
      "[PlantV3Host] 最终进化状态收口 | Protocol={} | RenderedAtlasIndex={} | IsGlobalEvolution={} | "
      "IsPartialEvolution={}",
      context.CurrentStrategyName, run.FinalEvolutionAtlasIndex, BoolToText(isGlobal), BoolToText(isPartial));
}

}  // namespace RunEvolution

}  // namespace sprout
