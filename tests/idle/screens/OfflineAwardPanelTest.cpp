/*
 * Checks the offline award panel, first its two pure rules and then the panel itself over a loaded
 * account. The panel tests write the level or the remaining uses into the account, open the panel,
 * tap its buttons and compare both the texts and the account afterwards. Screen flickers are
 * caught from the event bus, so the effect of a roll can be checked without looking at the
 * picture.
 */
#include "engine/core/Strings.h"
#include "framework/text/NumberShowText.h"
#include "game/startup/account/AccountGameData.h"
#include "game/startup/assets/GameConstConfig.h"
#include "idle/screens/OfflineAwardPanel.h"
#include "support/Accounts.h"
#include "support/Finger.h"
#include "support/PanelTest.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {
namespace {

// The new level is the sum kept to the maximum, and the flicker is the gain kept to 3. In the last
// row 98 + 4 = 102 becomes 100, and a gain of 4 flickers with 3.
TEST(OfflineAwardRulesTest, ARollStaysWithinTheLevelsAndFlickersByItsSize) {
  struct Case {
    int Level, Gain, Raised, Flicker;
  };
  for (const Case& roll : {Case{0, 1, 1, 1}, Case{5, 2, 7, 2}, Case{10, 3, 13, 3}, Case{98, 4, 100, 3}}) {
    EXPECT_EQ(OfflineAwardPanel::RaisedLevel(roll.Level, roll.Gain, 100), roll.Raised) << roll.Level;
    EXPECT_EQ(OfflineAwardPanel::FlickerStrength(roll.Gain), roll.Flicker) << roll.Gain;
  }
}

class OfflineAwardPanelTest : public PanelTest {
 protected:
  OfflineAwardPanelTest() {
    LoadAccountAndStartClock();
    Bus().BindEvent(GameEventCode::OnScreenFlicker,
                    UIEventHandler([this](const EventArg& event) { Flickers.push_back(event.GetValue<int>(0)); }));
  }

  static AccountGameData& Game() { return *Account::Instance()->AccountGameData; }
  static std::string Text(std::string_view name) {
    return NodeOf(UIPanel::OfflineAwardPanel, name).GetComponent<Label>()->Text();
  }
  static void Open() {
    Views().OpenView(UIPanel::OfflineAwardPanel);
    RunSeconds(MotionSeconds);
  }
  static void Close() {
    Views().CloseView(UIPanel::OfflineAwardPanel);
    RunSeconds(MotionSeconds);
  }

  // Holds one entry for each flicker event, in order, so its size also shows that a roll flickers
  // only once.
  std::vector<int> Flickers;
};

TEST_F(OfflineAwardPanelTest, TheAwardLinesFollowTheLevelAtEveryOpening) {
  Open();
  EXPECT_EQ(Text("LevelText"), "LV：0");
  EXPECT_THAT(Text("OnlineRate"), testing::HasSubstr(NumberShowText::ShowSecondsTime(10 * 60)));
  EXPECT_THAT(Text("OfflineRate"), testing::HasSubstr(NumberShowText::ShowSecondsTime(60 * 60)));
  Close();
  // Changed while the panel is closed: the texts must be rebuilt at each opening and not only at
  // the first. Five levels up, 10 and 60 minutes have become 60 and 360.
  Game().HangLevel = 5;
  Open();
  EXPECT_EQ(Text("LevelText"), "LV：5");
  EXPECT_THAT(Text("OnlineRate"), testing::HasSubstr(NumberShowText::ShowSecondsTime(60 * 60)));
  EXPECT_THAT(Text("OfflineRate"), testing::HasSubstr(NumberShowText::ShowSecondsTime(360 * 60)));
  EXPECT_THAT(Text("OnlineRate"), testing::HasSubstr("0.0"));
}

TEST_F(OfflineAwardPanelTest, AWatchedAdRaisesTheLevelAddsTenMinutesAndSpendsOneUse) {
  // Read beforehand so the test follows whatever number of uses the account starts with.
  const int uses = Game().CurHangUpLevelCount->Read();
  Open();
  EXPECT_FALSE(NodeOf(UIPanel::OfflineAwardPanel, "Get").GetComponent<Button>()->IsInteractable());
  Finger::Tap(NodeOf(UIPanel::OfflineAwardPanel, "Up"));
  RunFrames(2);
  EXPECT_EQ(Game().CurHangUpLevelCount->Read(), uses - 1);
  // The roll is random, so only its range of 1 to 4 can be checked. The level started at 0 and
  // therefore equals the gain, which the flicker and result checks below rely on.
  EXPECT_GE(Game().HangLevel, 1);
  EXPECT_LE(Game().HangLevel, 4);
  EXPECT_TRUE(NodeOf(UIPanel::OfflineAwardPanel, "Busy").IsActiveSelf());
  // The busy sign covers the roll for a moment; the flicker and the result are checked once it has
  // gone.
  RunSeconds(0.6);
  EXPECT_FALSE(NodeOf(UIPanel::OfflineAwardPanel, "Busy").IsActiveSelf());
  ASSERT_EQ(Flickers.size(), 1u);
  EXPECT_EQ(Flickers[0], OfflineAwardPanel::FlickerStrength(Game().HangLevel));
  EXPECT_THAT(Text("Result"), testing::HasSubstr(FormatText("+{0}", Game().HangLevel)));
  EXPECT_EQ(Text("Uses"),
            FormatText("今日可用：{0}/{1}", uses - 1, GameConstConfig::Instance()->MaxHangUpLevelAdCount));
  EXPECT_GE(Game().GetCurTotalOnlineDuration(), 10);
  // The ten minutes just added make the claim possible, which was locked when the panel opened.
  EXPECT_TRUE(NodeOf(UIPanel::OfflineAwardPanel, "Get").GetComponent<Button>()->IsInteractable());

  // Claiming starts the online time again from nothing.
  Finger::Tap(NodeOf(UIPanel::OfflineAwardPanel, "Get"));
  RunFrames(2);
  EXPECT_TRUE(Game().OnlineAwardDurationList.empty());
  EXPECT_LT(Game().GetCurTotalOnlineDuration(), 1);
}

TEST_F(OfflineAwardPanelTest, WithNoUsesLeftTheAdIsRefusedAndNothingIsSpent) {
  // Set before the opening, so the panel shows and handles a day that is already used up.
  Game().CurHangUpLevelCount->Write(0);
  Open();
  Finger::Tap(NodeOf(UIPanel::OfflineAwardPanel, "Up"));
  RunSeconds(MotionSeconds);
  EXPECT_EQ(Game().HangLevel, 0);
  EXPECT_EQ(Game().CurHangUpLevelCount->Read(), 0);
  EXPECT_THAT(ShownTexts(), testing::Contains(testing::HasSubstr("以达到今日最大观看次数，明天再试！")));
}

}  // namespace
}  // namespace sprout
