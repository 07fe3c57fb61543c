#include "support/BootTest.h"
#include "ui/view/UIManager.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {
namespace {

using LevelRiseTest = BootTest;

// The screens that celebrate a rise, which must come one at a time.
constexpr std::string_view Reveals[] = {UIPanel::LevelPanel, UIPanel::Chipsanel, UIPanel::SeedPanel};

TEST_F(LevelRiseTest, ExperiencePastSeveralLevelsShowsTheLevelThenEachChipThenEachSeedOneAtATime) {
  LaunchPastTheOpening({1080, 1920});
  RunUntil([] { return UIManager::Instance()->IsOpenedView(UIPanel::UserInfoPanel); });
  Do("run 1");

  // From level 1 to 5, as a quest's experience arrives.
  EventManager::Instance()->SendEvent(GameEventCode::AddExp, 12 + 21 + 31 + 42);
  std::vector<std::string> shown;
  for (int step = 0; step < 120; ++step) {
    Do("run 0.25");
    // The features that the new levels bring are introduced by story, in turn with the reveals.
    if (UIManager::Instance()->IsOpenedView(UIPanel::StoryPanel)) {
      if (CanTap("StoryPanel/Normal/Next")) Do("tap StoryPanel/Normal/Next");
      // Level 2 opens the daily sign-in too, which is no card.
      if (CanTap("SignPanel/Window/Close")) Do("tap SignPanel/Window/Close");
      continue;
    }
    // Level 4 offers the rewarded seed, which is no card either.
    if (CanTap("AdvertisementPanel/Window/Close")) {
      Do("tap AdvertisementPanel/Window/Close");
      continue;
    }
    std::vector<std::string_view> open;
    for (const std::string_view reveal : Reveals) {
      if (UIManager::Instance()->IsOpenedView(reveal)) open.push_back(reveal);
    }
    ASSERT_LE(open.size(), 1) << step;
    if (open.empty() || !CanTap("Close")) continue;
    shown.push_back(std::string(open.front()) + " " + TextAt("Card/Name").value_or(""));
    Do("tap Close");
    Do("run 0.5");
  }
  EXPECT_THAT(shown, testing::ElementsAre("LevelPanel ", "Chipsanel 自然芯片", "Chipsanel 自然镭射",
                                          "SeedPanel 辣椒种子", "SeedPanel 葡萄种子"));
}

}  // namespace
}  // namespace sprout
