#include "cultivation/engine/progression/PlantV3ProtocolUnlockState.h"
#include "game/startup/account/Account.h"
#include "story/guides/GuideMgr.h"
#include "story/intro/InitStoryFlowKeys.h"
#include "story/intro/InitStoryGreenFlowController.h"
#include "story/quests/FeatureUnlockFlow.h"
#include "story/quests/QuestManager.h"
#include "support/BootTest.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIPanel.h"

namespace sprout {
namespace {

namespace Keys = InitStoryFlowKeys;

// The shipped opening, played by taps alone from an empty save, as a new player meets it.
class OpeningPlayTest : public BootTest {
 protected:
  static int64_t Gold() { return Account::Instance()->AccountGameData->GoldCurrency(); }
  static int Var(std::string_view key) { return QuestManager::Instance()->GetQuestVar(std::string(key)); }
  static bool IsOpen(std::string_view panel) { return UIManager::Instance()->IsOpenedView(panel); }

  // Killed, the game writes nothing on its way out: it starts again from what its saves behind the frame wrote.
  void Restart(bool killed = false) {
    killed ? Kill() : void(Do("quit"));
    Launch();
    RunToHome();
    // The flows wait for the home to settle before they go on.
    Do("run 2");
  }
  std::string Line() { return TextAt("StoryPanel/Normal/Box/Text").value_or(""); }
  // Taps on through the stories shown, until one offers a choice, has closed, or shows a line holding `stop`.
  // Gives the lines read.
  std::vector<std::string> ReadOn(std::string_view stop = {}) {
    std::vector<std::string> lines;
    for (int tap = 0; tap < 40 && CanTap("StoryPanel/Normal/Next"); ++tap) {
      const std::string line = Line();
      if (!stop.empty() && line.find(stop) != std::string::npos) break;
      lines.push_back(line);
      ExpectSoundScreen();
      Do("tap StoryPanel/Normal/Next");
      Do("run 1.2");
    }
    return lines;
  }
};

TEST_F(OpeningPlayTest, ANewPlayerIsLedToTheSeedButtonAndPaidOnceWhateverTheRestarts) {
  Launch();
  RunUntil([] { return IsOpen(UIPanel::CGPlayerPanel); });
  RunUntil([this] { return CanTap("CGPlayerPanel/Skip"); });
  Do("tap CGPlayerPanel/Skip");
  RunToHome();
  RunUntil([this] { return CanTap("StoryPanel/Normal/Next"); });
  EXPECT_EQ(Gold(), 0);

  const std::vector<std::string> opening = ReadOn("这里就是协议库");
  ASSERT_GE(opening.size(), 5u);
  EXPECT_THAT(opening.front(), testing::HasSubstr("清晨"));
  // The opening has gone straight on into the protocols. A quit here plays them again, and pays nothing yet.
  ASSERT_THAT(Line(), testing::HasSubstr("这里就是协议库"));
  Restart();
  EXPECT_THAT(Line(), testing::HasSubstr("这里就是协议库"));
  EXPECT_EQ(Gold(), 0);

  ReadOn();
  ASSERT_TRUE(CanTap("StoryPanel/Normal/Menu/Choice[2]"));
  Do("tap StoryPanel/Normal/Menu/Choice[1]");
  Do("run 1.2");
  EXPECT_EQ(Gold(), 200);
  EXPECT_EQ(Var(Keys::SelectedProtocol), 2);

  // Each later restart finds the player where they were, and the gold stays what the choice gave: also a kill once
  // the card is up, after which only the saves written behind its frames remain.
  ReadOn();
  RunUntil([] { return IsOpen(UIPanel::StrategyPanel); });
  for (const bool killed : {true, false}) {
    Restart(killed);
    EXPECT_TRUE(IsOpen(UIPanel::StrategyPanel)) << "the card of the chosen protocol";
    EXPECT_TRUE(PlantV3ProtocolUnlockState::IsUnlocked(ProtocolType::Precision));
    EXPECT_EQ(Var(Keys::SelectedProtocol), 2);
    EXPECT_EQ(Gold(), 200);
  }
  Do("tap StrategyPanel/Close");
  Do("run 2");
  Restart();
  EXPECT_EQ(Gold(), 200);
  EXPECT_EQ(Var(Keys::GreenStep), int(InitStoryGreenStep::GreenIntroDone));
  // The masked guide: the real seed button, lifted into the overlay, is all that can be pressed.
  ASSERT_TRUE(GuideMgr::Instance()->HasGuiding(Keys::GuideGreenSeedEntry));
  const nlohmann::json buttons = Do("look")["buttons"];
  ASSERT_EQ(buttons.size(), 1u) << buttons.dump();
  EXPECT_THAT(buttons[0]["path"].get<std::string>(), testing::EndsWith("GuidePanel/Seed"));
  EXPECT_TRUE(TextAt("GuidePanel/Bubble/Text").has_value());
  ExpectSoundScreen();
}

TEST_F(OpeningPlayTest, AfterTheFirstRunTheClosingStoryLeadsIntoChapterFour) {
  // A player whose first run has just been submitted: the record of the run is gone.
  Launch();
  RunUntil([] { return State() == GameState::GameHome; });
  Account::Instance()->AccountSystemData->HasPlayedCG = true;
  PlantV3ProtocolUnlockState::Unlock(ProtocolType::Natural, /*saveNow=*/true);
  QuestManager::Instance()->SetQuestVar(std::string(Keys::SelectedProtocol), 1, /*isDaily=*/false);
  QuestManager::Instance()->SetQuestVar(std::string(Keys::GreenStep), int(InitStoryGreenStep::V3RunPlaying), false);
  QuestManager::Instance()->SaveData();
  Account::Instance()->Save();
  Restart();

  const std::vector<std::string> closing = ReadOn("几天后");
  ASSERT_FALSE(closing.empty());
  EXPECT_THAT(closing.front(), testing::HasSubstr("回来啦"));
  const std::vector<std::string> chapter4 = ReadOn();
  ASSERT_FALSE(chapter4.empty());
  EXPECT_THAT(chapter4.front(), testing::HasSubstr("几天后"));
  EXPECT_EQ(Var(Keys::GreenStep), int(InitStoryGreenStep::Completed));
  EXPECT_EQ(Var(Keys::Chapter4StoryStartPlayed), 1);

  // Neither plays again.
  Restart();
  Do("run 2");
  EXPECT_FALSE(IsOpen(UIPanel::StoryPanel));
}

TEST_F(OpeningPlayTest, EachFeatureIsIntroducedOnTheHomeAndThenUnlocked) {
  LaunchPastTheOpening({540, 960});
  Do("run 1");
  for (const FeatureUnlockDefinition& feature : FeatureUnlockFlow::Definitions) {
    SCOPED_TRACE(feature.FeatureKey);
    FeatureUnlockFlow::PrepareFeatureIntro(feature.FeatureKey);
    RunUntil([this] { return CanTap("StoryPanel/Normal/Next"); });
    const std::vector<std::string> lines = ReadOn();
    // A feature's introduction says what it is for, not only that it has opened.
    EXPECT_GE(lines.size(), 3u);
    EXPECT_TRUE(std::ranges::any_of(
        lines, [&](const std::string& line) { return line.find(feature.DisplayName) != std::string::npos; }));
    Do("run 1");
    EXPECT_TRUE(FeatureUnlockFlow::IsFeatureUnlocked(feature.FeatureKey));
    EXPECT_FALSE(IsOpen(UIPanel::StoryPanel));
  }
}

}  // namespace
}  // namespace sprout
