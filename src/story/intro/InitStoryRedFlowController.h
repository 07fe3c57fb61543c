#pragma once

#include "home/achievements/AchievementCode.h"
#include "story/intro/InitStoryColourFlowController.h"
#include "story/intro/InitStoryFlowKeys.h"

namespace sprout {

enum class InitStoryRedStep {
  None = 0,
  IntroDone = 10,
  RedIntroDone = 20,
  SeedSelected = 25,
  Stage1StoryDone = 30,
  Stage1Done = 40,
  Stage2StoryDone = 50,
  Stage2Done = 60,
  Stage3StoryDone = 70,
  Stage3Done = 80,
  FinalSubmitStoryDone = 90,
  ResultPending = 100,
  CostStoryDone = 110,
  OtherShopDone = 120,
  FinalStoryDone = 130,
  Completed = 140,
};

class InitStoryRedFlowController;
using InitStoryRedFlow = InitStoryColourFlowController<InitStoryRedFlowController, InitStoryRedStep>;

// Introduces the Extreme protocol, in the shape of the blue flow: two stories and its card, then the stages that the
// story data lead it through, and three closing stories that may be left out. Its step is saved with the quests.
class InitStoryRedFlowController : public InitStoryRedFlow {
 public:
  static constexpr std::string_view IntroStoryTag = "C3_Init";
  static constexpr std::string_view RedIntroStoryTag = "C3_GetRed";
  static constexpr std::string_view CostStoryTag = "C3_Cost";
  static constexpr std::string_view OtherShopStoryTag = "C3_OtherShop";
  static constexpr std::string_view EndStoryTag = "C3_End";

  static void OnRedFinalSubmitClicked() { OnFinalSubmitClicked(); }
  static void OnRedFinalCultivateAnimationClosed() { OnFinalCultivateAnimationClosed(); }

  static bool ShouldHandleRedFlow() { return ShouldHandleFlow(); }
  static bool ShouldForceRedProtocolSelection() { return ShouldForceProtocolSelection(); }
  static bool ShouldProtectRedArchiveInput() { return false; }
  static bool ShouldProtectRedProtocolInput() { return false; }
  static bool ShouldForceRedFinalSubmit() { return ShouldForceFinalSubmit(); }
  static bool ShouldProtectRedFinalSubmitInput() { return false; }

  static int GetRedStep() { return GetStep(); }
  static void SetRedStep(int step) { SetStep(step); }
  static void SetRedStep(InitStoryRedStep step) { SetStep(int(step)); }

 private:
  friend InitStoryRedFlow;
  using Step = InitStoryRedStep;

  static constexpr std::string_view ProtocolStoryTag = RedIntroStoryTag;
  static constexpr Step ProtocolStoryDone = Step::RedIntroDone;
  static constexpr std::string_view StepKey = InitStoryFlowKeys::RedStep;
  static constexpr std::string_view CompletedKey = InitStoryFlowKeys::RedCompleted;
  static constexpr std::string_view StartKey = InitStoryFlowKeys::InitRed;
  static constexpr std::string_view NextStartKey = InitStoryFlowKeys::InitBlue;
  static constexpr std::string_view SeedEntryGuide = InitStoryFlowKeys::GuideRedSeedEntry;
  static constexpr std::string_view SeedSpinGuide = InitStoryFlowKeys::GuideRedSeedSpin;
  static constexpr std::string_view SeedCultivateGuide = InitStoryFlowKeys::GuideRedSeedCultivate;
  static constexpr std::string_view Line = "RED";
  static constexpr AchievementCode ProtocolAchievement = AchievementCode::ObtainLimitProtocol;
  static constexpr void (MvpHomePanel::*ApplyRestriction)() = &MvpHomePanel::ApplyInitStoryRedRestriction;

  // Once the result is in: the cost, the other shop and the end, each played only if the story data have it.
  static Task<> PlayClosingStepAsync(Step step);
  static void HandOn();
};

extern template class InitStoryColourFlowController<InitStoryRedFlowController, InitStoryRedStep>;

}  // namespace sprout
