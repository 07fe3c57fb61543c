#include "framework/tables/RofManagerConfig.h"

namespace sprout {

std::vector<RofSlot> RofManagerConfig::Slots() {
  return {
      RofUtils::Slot(&RofManagerConfig::_rofAchievementTable, {"RofAchievement"}),
      RofUtils::Slot(&RofManagerConfig::_rofCropsTable, {"RofCrops"}),
      RofUtils::Slot(&RofManagerConfig::_rofGrowthOptionsTable, {"RofGrowthOptions"}),
      RofUtils::Slot(&RofManagerConfig::_rofGrowthStagesTable, {"RofGrowthStages"}),
      RofUtils::Slot(&RofManagerConfig::_rofJudgeTextTable, {"RofJudgeText"}),
      RofUtils::Slot(&RofManagerConfig::_rofNewsEventTable, {"RofNewsEvent"}),
      RofUtils::Slot(&RofManagerConfig::_propsTable, {"RofProps"}),
      RofUtils::Slot(&RofManagerConfig::_signInDayTable, {"RofSignInDay"}),
      RofUtils::Slot(&RofManagerConfig::_signInSpecialDateRewardTable, {"RofSignIn_SpecialDateReward"}),
      RofUtils::Slot(&RofManagerConfig::_signInSpecialLogicRewardTable, {"RofSignIn_SpecialLogicReward"}),
      RofUtils::Slot(&RofManagerConfig::_storyTable, {"RofStory"}),
      RofUtils::Slot(&RofManagerConfig::_questsTable, {"RofQuests"}),
      RofUtils::Slot(&RofManagerConfig::_rofStoryTable, {"RofStory"}),
  };
}

void RofManagerConfig::OnCreateMge() {
  RofUtils::SetRofValue(Slots(), this);
}

}  // namespace sprout
