#pragma once

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "institute/expo/ExpoRecords.h"
#include "institute/expo/StarExpoConfig.h"
#include "plants/appearance/factory/PlantDataFactory.h"
#include "plants/model/PlantBaseData.h"
#include "plants/model/PlantGrades.h"
#include "plants/model/PlantSkinData.h"

namespace sprout {

// The winner shown for an award: the player's entry, or a competitor made up for it. A pure lab name has no player id
// and no avatar.
struct ExpoEntry {
  std::string PlayerId;
  std::string AvatarUrl;
  int CropId = 0;
  float NormalizedAvg = 0;
  std::string LabName;
  std::string PlantName;
  EPlantMutationTier MutationTier = EPlantMutationTier::Normal;
  std::shared_ptr<PlantSkinData> SkinData;
  float Scale = 1;
  float TrunkScale = 1;
  float LeafScale = 1;
  float FlowerFruitScale = 1;
  E_PlantQuality Quality = E_PlantQuality::D;
  PlantBaseData Attributes;
};

// The overall, leaf and flower-and-fruit scales of a grown plant.
struct CompetitorGrowth {
  float Scale = 1;
  float LeafScale = 1;
  float FlowerFruitScale = 1;
};

// Makes up the winner of an award the player did not win: someone a little better on a highest award, a little worse
// on the lowest one.
class ExpoCompetitorGenerator {
 public:
  static constexpr std::array<std::string_view, 9> LabNames{"量子农业重工",   "K-07",         "达尔文棺材板压不住",
                                                            "星际皇家农学院", "半人马座温室", "雾港星图",
                                                            "小哇",           "秃头猫猫",     "魔法少女"};
  static constexpr std::array<std::string_view, 3> ProtocolNames{"GREEN", "BLUE", "RED"};
  // The crops that a competitor may grow.
  static constexpr std::array<int, 3> CropId{0, 2, 3};

  // `usedLabNames` and `facePool` may be null.
  static ExpoEntry GenerateWinnerForAward(const ExpoAwardItem& award, const CycleBestPlantData& playerPlant,
                                          EPlantMutationTier playerTier, EResearchRank expoRankSnapshot,
                                          std::set<std::string>* usedLabNames,
                                          const std::vector<RankingFaceData>* facePool);

  static float ResolveCompetitorNormalized(const ExpoAwardItem& award, const CycleBestPlantData& playerPlant,
                                           const RankDefine& rankDefine);
  static EPlantMutationTier DetermineCompetitorTier(EPlantMutationTier playerTier);
  // Null for a null or empty pool.
  static const RankingFaceData* GetRandomRankingFace(const std::vector<RankingFaceData>* facePool);
  static std::string GetDisplayName(const RankingFaceData* faceData, std::set<std::string>* usedLabNames);
  static E_PlantQuality ConvertToPlantQuality(float normalized);
  static CompetitorGrowth ResolvePlantGrowth(int cropId, float normalized);
  static PlantBaseData BuildCompetitorAttributes(const ExpoAwardItem& award, float normalized);
  static const RankDefine& GetRankDefine(EResearchRank rank);
};

}  // namespace sprout
