#pragma once

#include "home/achievements/AchievementCode.h"
#include "story/intro/InitStoryColourFlowController.h"
#include "story/intro/InitStoryFlowKeys.h"

namespace sprout {

enum class InitStoryBlueStep {
  None = 0,
  IntroDone = 10,
  BlueIntroDone = 20,
  SeedSelected = 25,
  Stage1StoryDone = 30,
  Stage1Done = 40,
  Stage2StoryDone = 50,
  Stage2Done = 60,
  Stage3StoryDone = 70,
  Stage3Done = 80,
  FinalSubmitStoryDone = 90,
  ResultPending = 100,
  BlueTipDone = 110,
  RedHintDone = 120,
  FinalStoryDone = 130,
  Completed = 140,
};

class InitStoryBlueFlowController;
using InitStoryBlueFlow = InitStoryColourFlowController<InitStoryBlueFlowController, InitStoryBlueStep>;

// Introduces the Precision protocol once the first run is behind the player: two stories and its card, then the
// stages that the story data lead it through, and the closing stories. Its step is saved with the quests.
class InitStoryBlueFlowController : public InitStoryBlueFlow {
 public:
  static constexpr std::string_view IntroStoryTag = "C2_Q01_Intro";
  static constexpr std::string_view BlueIntroStoryTag = "C2_Q02_BlueIntro";
  static constexpr std::string_view RedHintStoryTag = "C2_Red";
  static constexpr std::string_view FinalStoryTag = "C2_Q07_Final";

  static void OnBlueFinalSubmitClicked() { OnFinalSubmitClicked(); }
  static void OnBlueFinalCultivateAnimationClosed() { OnFinalCultivateAnimationClosed(); }

  static bool ShouldHandleBlueFlow() { return ShouldHandleFlow(); }
  static bool ShouldForceBlueProtocolSelection() { return ShouldForceProtocolSelection(); }
  static bool ShouldProtectBlueArchiveInput() { return false; }
  static bool ShouldProtectBlueProtocolInput() { return false; }
  static bool ShouldForceBlueFinalSubmit() { return ShouldForceFinalSubmit(); }
  static bool ShouldProtectBlueFinalSubmitInput() { return false; }

  static int GetBlueStep() { return GetStep(); }
  static void SetBlueStep(int step) { SetStep(step); }
  static void SetBlueStep(InitStoryBlueStep step) { SetStep(int(step)); }

 private:
  friend InitStoryBlueFlow;
  using Step = InitStoryBlueStep;

  static constexpr std::string_view ProtocolStoryTag = BlueIntroStoryTag;
  static constexpr Step ProtocolStoryDone = Step::BlueIntroDone;
  static constexpr std::string_view StepKey = InitStoryFlowKeys::BlueStep;
  static constexpr std::string_view CompletedKey = InitStoryFlowKeys::BlueCompleted;
  static constexpr std::string_view StartKey = InitStoryFlowKeys::InitBlue;
  static constexpr std::string_view NextStartKey = InitStoryFlowKeys::InitRed;
  static constexpr std::string_view SeedEntryGuide = InitStoryFlowKeys::GuideBlueSeedEntry;
  static constexpr std::string_view SeedSpinGuide = InitStoryFlowKeys::GuideBlueSeedSpin;
  static constexpr std::string_view SeedCultivateGuide = InitStoryFlowKeys::GuideBlueSeedCultivate;
  static constexpr std::string_view Line = "BLUE";
  static constexpr AchievementCode ProtocolAchievement = AchievementCode::ObtainPrecisionProtocol;
  static constexpr void (MvpHomePanel::*ApplyRestriction)() = &MvpHomePanel::ApplyInitStoryBlueRestriction;

  // Once the result is in: the hint at the red protocol, if the story data have it, and the final story.
  static Task<> PlayClosingStepAsync(Step step);
  static void HandOn();
};

extern template class InitStoryColourFlowController<InitStoryBlueFlowController, InitStoryBlueStep>;

}  // namespace sprout
