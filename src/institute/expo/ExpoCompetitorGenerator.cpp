/*
 * Invents the rival who takes an award the player did not win. GenerateWinnerForAward first
 * settles one normalized strength from the rank's thresholds and the player's own average, then
 * derives the skin, quality, growth and attributes from it, so that the rival's parts agree with
 * each other. The crop, protocol, tier and identity are drawn at random, so two calls with the
 * same arguments can differ. The identity comes from a ranking face when the pool has one,
 * otherwise from the built-in lab names.
 */
#include "institute/expo/ExpoCompetitorGenerator.h"

#include <algorithm>

#include "engine/system/Random.h"
#include "framework/tables/RofManagerConfig.h"
#include "framework/tables/RofRows.h"
#include "game/startup/account/Account.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "plants/appearance/factory/PlantDataFactory.h"
#include "plants/model/crops/PlantConfig.h"
#include "plants/model/crops/PlantGrowthConfig.h"
#include "plants/model/crops/PlantsDataManager.h"

namespace sprout {
namespace {

float Clamp01f(float value) {
  return std::clamp(value, 0.0f, 1.0f);
}

// The table must not be empty. The result refers into the table, so it lives only as long as the
// table does.
template <class Table>
const auto& Draw(const Table& table) {
  return table[size_t(Random::Range(0, int(table.size())))];
}

}  // namespace

ExpoEntry ExpoCompetitorGenerator::GenerateWinnerForAward(const ExpoAwardItem& award,
                                                          const CycleBestPlantData& playerPlant,
                                                          EPlantMutationTier playerTier, EResearchRank expoRankSnapshot,
                                                          std::set<std::string>* usedLabNames,
                                                          const std::vector<RankingFaceData>* facePool) {
  const float normalized = ResolveCompetitorNormalized(award, playerPlant, GetRankDefine(expoRankSnapshot));
  const EPlantMutationTier tier = DetermineCompetitorTier(playerTier);
  const int crop = Draw(CropId);
  const std::string_view protocol = Draw(ProtocolNames);

  ExpoEntry entry;
  // The skin comes before the name because atlasIndex passes through CreateCompetitorSkin and is
  // then used by GetFinalPlantName.
  int atlasIndex = -1;
  entry.SkinData = PlantDataFactory::CreateCompetitorSkin(crop, tier, normalized, protocol, atlasIndex);
  const RofCropsRow* row = RofManagerConfig::Instance()->RofCropsTable()->GetDataByID(crop);
  // A crop without a row gets an empty base name, and one without a config uses the base name
  // unadorned.
  const std::string baseName = row ? row->Name : std::string();
  if (const std::shared_ptr<PlantConfig> config = PlantsDataManager::Instance()->GetPlantData(crop)) {
    entry.PlantName = config->GetFinalPlantName(baseName, protocol, atlasIndex, tier == EPlantMutationTier::Global,
                                                tier == EPlantMutationTier::Partial, false);
  } else {
    entry.PlantName = baseName;
  }

  const RankingFaceData* face = GetRandomRankingFace(facePool);
  // Without a face the player id and avatar keep their defaults, and GetDisplayName draws a lab
  // name.
  if (face) {
    entry.PlayerId = face->PlayerId;
    entry.AvatarUrl = face->AvatarUrl;
  }
  entry.LabName = GetDisplayName(face, usedLabNames);
  entry.MutationTier = tier;
  entry.CropId = crop;
  entry.NormalizedAvg = normalized;
  entry.Quality = ConvertToPlantQuality(normalized);
  const CompetitorGrowth growth = ResolvePlantGrowth(crop, normalized);
  entry.Scale = growth.Scale;
  entry.TrunkScale = 1;
  entry.LeafScale = growth.LeafScale;
  entry.FlowerFruitScale = growth.FlowerFruitScale;
  entry.Attributes = BuildCompetitorAttributes(award, normalized);
  return entry;
}

// Works on the scale of 0 to 1, so the rank's scores are divided by 100 first. The strength is
// drawn from the rank's range and then moved past the player's average in the direction the award
// favours.
float ExpoCompetitorGenerator::ResolveCompetitorNormalized(const ExpoAwardItem& award,
                                                           const CycleBestPlantData& playerPlant,
                                                           const RankDefine& rankDefine) {
  const float p = Clamp01f(playerPlant.NormalizedAvg);
  const float baseline = Clamp01f(rankDefine.awardBaselineScore / 100);
  const float breakthrough = Clamp01f(rankDefine.breakthroughScore / 100);
  const float lowTrigger = Clamp01f(rankDefine.lowScoreTriggerScore / 100);

  float result = 0;
  if (award.conditionType == EAwardConditionType::LowestTotal) {
    // With a trigger of 30, m falls between 0.105 and 0.3. A player at 0.2 puts q between 0.12 and
    // 0.17, and the smaller of the two is used, so the rival ends up below the player. When the
    // player is so low that q is not positive, m stands alone.
    const float c = std::max(0.05f, lowTrigger);
    const float lo = std::max(0.02f, 0.35f * c);
    const float m = Random::Range(lo, std::max(lo, c));
    const float q = p - Random::Range(0.03f, 0.08f);
    result = q <= 0 ? m : std::min(m, std::min(q, 1.0f));
  } else {
    const float c = Random::Range(baseline, std::max(baseline, breakthrough));
    const bool single = award.conditionType == EAwardConditionType::HighestSpecificSum;
    const float margin = single ? Random::Range(0.08f, 0.15f) : Random::Range(0.10f, 0.20f);
    // The player's average plus the margin is a lower bound. With lines at 60 and 80 and a player
    // at 0.75, c is at most 0.8 but an overall award gives at least 0.85. The final clamp limits
    // this to 1, so a player already at 1 is equalled, not passed.
    result = std::max(c, p + margin);
  }
  return Clamp01f(result);
}

// The rival has the player's tier or the one above it, never a lower one. The default case holds
// the top tier, which has nothing above it.
EPlantMutationTier ExpoCompetitorGenerator::DetermineCompetitorTier(EPlantMutationTier playerTier) {
  switch (playerTier) {
    case EPlantMutationTier::Normal:
      return Random::Value() < 0.2f ? EPlantMutationTier::Partial : EPlantMutationTier::Normal;
    case EPlantMutationTier::Partial:
      return Random::Value() < 0.3f ? EPlantMutationTier::Global : EPlantMutationTier::Partial;
    default:
      return EPlantMutationTier::Global;
  }
}

const RankingFaceData* ExpoCompetitorGenerator::GetRandomRankingFace(const std::vector<RankingFaceData>* facePool) {
  if (!facePool || facePool->empty()) return nullptr;
  return &Draw(*facePool);
}

std::string ExpoCompetitorGenerator::GetDisplayName(const RankingFaceData* faceData,
                                                    std::set<std::string>* usedLabNames) {
  if (faceData && !faceData->PlayerName.empty()) return faceData->PlayerName;
  std::string name(Draw(LabNames));
  // A drawn name that matches the player's own gets a number appended, so the rival is not shown
  // under the player's name.
  if (name == Account::Instance()->UserName) name += std::to_string(Random::Range(10, 99));
  if (usedLabNames) usedLabNames->insert(name);
  return name;
}

E_PlantQuality ExpoCompetitorGenerator::ConvertToPlantQuality(float normalized) {
  const Quality quality = PlantGrowthConfig::QualityFromNormalized(normalized);
  // E_PlantQuality lies one above Quality in value, hence the added 1. Anything from S upwards is
  // held at S.
  if (quality >= Quality::S) return E_PlantQuality::S;
  return E_PlantQuality(int(quality) + 1);
}

CompetitorGrowth ExpoCompetitorGenerator::ResolvePlantGrowth(int cropId, float normalized) {
  CompetitorGrowth growth;
  const std::shared_ptr<PlantConfig> config = PlantsDataManager::Instance()->GetPlantData(cropId);
  // A crop with no config or no growth override keeps the default scales of CompetitorGrowth.
  if (!config || !config->growthOverride) return growth;
  const GrowthResult result = config->growthOverride->GetTargetGrowthData(GrowthStage::Maturity, normalized);
  growth.Scale = result.OverallScale;
  growth.LeafScale = result.LeafScale;
  growth.FlowerFruitScale = result.FlowerFruitScale;
  return growth;
}

PlantBaseData ExpoCompetitorGenerator::BuildCompetitorAttributes(const ExpoAwardItem& award, float normalized) {
  // A strength of 0.6 gives 99 for every attribute. A specific award raises the ones it requires
  // to 127 and leaves the rest at 99, while the lowest award cuts each to between 0.7 and 0.85 of
  // 99, with a floor of 1.
  const float a = std::clamp(normalized * 165, 1.0f, 200.0f);
  PlantBaseData stats{a, a, a, a, a};
  if (award.conditionType == EAwardConditionType::HighestSpecificSum) {
    const float f = std::clamp(a + 28, 1.0f, 220.0f);
    if (award.reqAppearance) stats.Appearance = f;
    if (award.reqTaste) stats.Taste = f;
    if (award.reqQuality) stats.Quality = f;
    if (award.reqStorage) stats.Storage = f;
    if (award.reqNutrition) stats.Nutrition = f;
  } else if (award.conditionType == EAwardConditionType::LowestTotal) {
    stats = {std::max(1.0f, 0.75f * a), std::max(1.0f, 0.8f * a), std::max(1.0f, 0.7f * a), std::max(1.0f, 0.85f * a),
             std::max(1.0f, 0.75f * a)};
  }
  return stats;
}

const RankDefine& ExpoCompetitorGenerator::GetRankDefine(EResearchRank rank) {
  return ResearchInstituteMgr::Instance()->ExpoConfig().GetRankDefine(rank);
}

}  // namespace sprout
