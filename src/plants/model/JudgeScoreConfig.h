#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "plants/model/PlantBaseData.h"
#include "plants/model/PlantGrades.h"

namespace sprout {

// How a plant's five stats become the judges' score.
class JudgeScoreConfig : public Asset {
 public:
  // The score from which a plant has a grade.
  struct Data {
    int MinScore = 0;
    EQualityLevel Quality = EQualityLevel::D;

    FIELDS(Data, MinScore, Quality)
  };

  // A judge.
  struct ActorData {
    float PlantJudgeScore(const PlantBaseData& data) const { return (data * BaseDataOffset).Sum(); }

    // The key to the judge's comments.
    int ActorID = 0;
    std::string Name;
    // How much each stat counts for this judge.
    PlantBaseData BaseDataOffset;
    std::shared_ptr<Sprite> ActorSprite;

    FIELDS(ActorData, ActorID, Name, BaseDataOffset, ActorSprite)
  };

  // What the scores of one crop are multiplied by.
  struct PlantFactor {
    float PlantAdjusted(float score) const { return Factor * score; }

    int PlantID = 0;
    float Factor = 0;

    FIELDS(PlantFactor, PlantID, Factor)
  };

  std::vector<ActorData> ActorDataList() const { return ActorDataConfig; }
  float GetFinalScore(const PlantBaseData& data, int plantId) const;
  float PlantJudgeScore(const PlantBaseData& data, int plantId, const ActorData& actor) const;
  float PlantAdjusted(float score, int plantId) const;
  EQualityLevel GetQuality(float score) const;
  EQualityLevel GetQuality(const PlantBaseData& data, int plantId) const;
  // Empty when the judge has nothing to say of that grade.
  static std::string GetRandomJudgeText(int actorId, EQualityLevel quality);

  void OnLoaded() override;

  PlantBaseData PlantDataWeight;
  // From the highest score down.
  std::vector<Data> DataConfig;
  std::vector<ActorData> ActorDataConfig;
  std::vector<PlantFactor> PlantFactorConfig;

  FIELDS(JudgeScoreConfig, PlantDataWeight, DataConfig, ActorDataConfig, PlantFactorConfig)
};

}  // namespace sprout
