#pragma once

#include <memory>
#include <vector>

#include "framework/singletons/MgrBase.h"
#include "framework/tables/RofRows.h"
#include "framework/tables/RofTable.h"
#include "framework/tables/RofUtils.h"

namespace sprout {

// The game's tables, all loaded as the manager is made. A missing or damaged file throws from that first Instance, and
// leaves its own table and the later ones null.
class RofManagerConfig : public MgrBase<RofManagerConfig> {
 public:
  // In the order of loading.
  static std::vector<RofSlot> Slots();

  const RofTable<RofAchievementRow>* RofAchievementTable() const { return _rofAchievementTable.get(); }
  const RofTable<RofCropsRow>* RofCropsTable() const { return _rofCropsTable.get(); }
  const RofTable<RofGrowthOptionsRow>* RofGrowthOptionsTable() const { return _rofGrowthOptionsTable.get(); }
  const RofTable<RofGrowthStagesRow>* RofGrowthStagesTable() const { return _rofGrowthStagesTable.get(); }
  const RofTable<RofJudgeTextRow>* RofJudgeTextTable() const { return _rofJudgeTextTable.get(); }
  const RofTable<RofNewsEventRow>* RofNewsEventTable() const { return _rofNewsEventTable.get(); }
  const RofTable<RofPropsRow>* PropsTable() const { return _propsTable.get(); }
  const RofTable<RofSignInDayRow>* SignInDayTable() const { return _signInDayTable.get(); }
  const RofTable<RofSignIn_SpecialDateRewardRow>* SignInSpecialDateRewardTable() const {
    return _signInSpecialDateRewardTable.get();
  }
  const RofTable<RofSignIn_SpecialLogicRewardRow>* SignInSpecialLogicRewardTable() const {
    return _signInSpecialLogicRewardTable.get();
  }
  const RofTable<RofStoryRow>* StoryTable() const { return _storyTable.get(); }
  const RofTable<RofQuestsRow>* QuestsTable() const { return _questsTable.get(); }
  const RofTable<RofStoryRow>* RofStoryTable() const { return _rofStoryTable.get(); }

 private:
  void OnCreateMge() override;

  std::unique_ptr<RofTable<RofAchievementRow>> _rofAchievementTable;
  std::unique_ptr<RofTable<RofCropsRow>> _rofCropsTable;
  std::unique_ptr<RofTable<RofGrowthOptionsRow>> _rofGrowthOptionsTable;
  std::unique_ptr<RofTable<RofGrowthStagesRow>> _rofGrowthStagesTable;
  std::unique_ptr<RofTable<RofJudgeTextRow>> _rofJudgeTextTable;
  std::unique_ptr<RofTable<RofNewsEventRow>> _rofNewsEventTable;
  std::unique_ptr<RofTable<RofPropsRow>> _propsTable;
  std::unique_ptr<RofTable<RofSignInDayRow>> _signInDayTable;
  std::unique_ptr<RofTable<RofSignIn_SpecialDateRewardRow>> _signInSpecialDateRewardTable;
  std::unique_ptr<RofTable<RofSignIn_SpecialLogicRewardRow>> _signInSpecialLogicRewardTable;
  std::unique_ptr<RofTable<RofStoryRow>> _storyTable;
  std::unique_ptr<RofTable<RofQuestsRow>> _questsTable;
  std::unique_ptr<RofTable<RofStoryRow>> _rofStoryTable;
};

}  // namespace sprout
