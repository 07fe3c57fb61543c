/*
 * Opens the quest panel on prepared quests and checks what the player sees: the order of the rows,
 * their captions, dots and countdowns, and that a claim is paid once. Quests are accepted before
 * the panel opens, and Open then waits out the opening motion and settles, so the rows are read at
 * rest. The helpers find a row by quest id and look up its parts by node name. The last test
 * measures on screen that the board's ribbon keeps clear of the hub's top bar.
 */
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/Graphic.h"
#include "home/hub/UserInfoPanel.h"
#include "story/quests/view/QuestPanel.h"
#include "support/QuestTest.h"
#include "ui/view/UIPanel.h"

namespace sprout {
namespace {

using testing::ElementsAre;

class QuestPanelTest : public QuestTest {
 protected:
  static Ref<QuestPanel> Panel() { return Views().GetViewModule<QuestPanel>(UIPanel::QuestPanel); }
  static void Open() {
    Views().OpenView(UIPanel::QuestPanel);
    RunSeconds(MotionSeconds);
    Settle();
  }
  // Inactive rows are skipped, so an id that is no longer shown gives an empty reference. ButtonOf
  // and Shows use the result unchecked and need the row to be on screen.
  static Ref<QuestItem> Item(int questId) {
    for (const Ref<QuestItem>& item : Panel()->GetNode().GetComponentsInChildren<QuestItem>()) {
      if (item->QuestId() == questId && item->GetNode().IsActiveInHierarchy()) return item;
    }
    return {};
  }
  static Ref<QButton> ButtonOf(int questId) {
    return Item(questId)->GetNode().FindDescendant("Claim")->GetComponent<QButton>();
  }
  static bool Shows(int questId, std::string_view part) {
    return Item(questId)->GetNode().FindDescendant(part)->IsActiveInHierarchy();
  }
};

TEST_F(QuestPanelTest, WithNoQuestItShowsOnlyTheEmptyText) {
  Start({});
  Open();
  EXPECT_THAT(ShownTexts(), testing::Contains("暂时没有新的通信"));
  EXPECT_TRUE(Panel()->DisplayedQuestIds().empty());
  // Opening the panel also sets this variable, even when there is no quest to show.
  EXPECT_EQ(Quests().GetQuestVar("Main_10010_OpenComm"), 1);
}

TEST_F(QuestPanelTest, RowsShowTheirStateAndAWaitingRewardComesFirst) {
  RofQuestsRow waiting = Row(1);
  waiting.Conditions = "[QuestsVarEqus:Later]";
  waiting.Description = "再做一件事 1 次。";
  RofQuestsRow done = Row(2);
  done.Reward = "[smallGold:1][smallRP:2]";
  RofQuestsRow urgent = Row(3, QuestType::Urgent);
  urgent.ExpirationTime = 6;
  urgent.Conditions = "[QuestsVarEqus:Later]";
  Start({waiting, done, urgent});
  // The quests are accepted out of order, so the order on screen has to come from the panel's
  // sorting.
  for (const int id : {3, 1, 2})
    Quests().ForceAcceptQuest(id);
  Open();
  // Quest 2 has no condition and is Completed by now, so it leads. The other two are still Active
  // and follow by type and id.
  EXPECT_THAT(Panel()->DisplayedQuestIds(), ElementsAre(2, 1, 3));

  EXPECT_EQ(ButtonOf(2)->Text(), "领取");
  EXPECT_TRUE(ButtonOf(2)->IsInteractable());
  EXPECT_TRUE(Shows(2, "Dot"));
  EXPECT_FALSE(Shows(2, "Time"));
  EXPECT_EQ(ButtonOf(1)->Text(), "进行中");
  EXPECT_FALSE(ButtonOf(1)->IsInteractable());
  EXPECT_FALSE(Shows(1, "Dot"));
  EXPECT_TRUE(Shows(3, "Time"));
  // A reward of 1 is shown without a number and one of 2 as x2. The countdown has already begun,
  // so the six hours read as just under six.
  EXPECT_THAT(ShownTexts(), testing::IsSupersetOf({"任务1", "再做一件事 1 次。", "少量 少量 x2", "5小时59分59秒"}));

  // Quests 1 and 3 wait for the same variable, so this one change completes both.
  Quests().SetQuestVar("Later", 1, false);
  Settle();
  EXPECT_THAT(Panel()->DisplayedQuestIds(), ElementsAre(1, 2, 3)) << "both waiting: by type, then by id";
}

TEST_F(QuestPanelTest, TheClaimButtonPaysOnceAndTheRowGoes) {
  RofQuestsRow done = Row(2);
  done.Reward = "[smallGold:1]";
  Start({done});
  Quests().ForceAcceptQuest(2);
  Open();
  const Ref<QButton> button = ButtonOf(2);
  button->Clicked.Emit();
  // Both clicks come before a pass can take the row away, as with a quick double tap.
  button->Clicked.Emit();
  Settle();
  EXPECT_THAT(Gold(), OnePayment());
  EXPECT_TRUE(Panel()->DisplayedQuestIds().empty());
  EXPECT_THAT(ShownTexts(), testing::Contains("暂时没有新的通信"));
}

TEST_F(QuestPanelTest, ARowThatIsNotCompletedHasNoLiveButton) {
  Start({Row(2)});
  Quests().ForceAcceptQuest(2);
  Open();
  const Ref<QuestItem> item = Item(2);
  // The states are given to the row directly while the quest itself stays Completed. That state
  // comes last, to show that a button switched off by the others comes back to life.
  for (const auto [state, caption] : {std::pair{QuestState::Finished, "已完成"},
                                      {QuestState::Failed, "已过期"},
                                      {QuestState::Start, "已过期"},
                                      {QuestState::Completed, "领取"}}) {
    item->RefreshStateUI(state);
    EXPECT_EQ(ButtonOf(2)->Text(), caption) << EnumName(state);
    EXPECT_EQ(ButtonOf(2)->IsInteractable(), state == QuestState::Completed) << EnumName(state);
    EXPECT_EQ(Shows(2, "Dot"), state == QuestState::Completed) << EnumName(state);
  }
}

// The title ribbon of each board that lies between the hub's two bars is wholly below the top bar, clear of every part
// of the bar that shows, the heat gauge among them, before the heat engine opens and after.
TEST_F(QuestPanelTest, TheRibbonIsClearOfTheTopBarWithTheHeatEngineLockedOrOpen) {
  Start({});
  Views().OpenView(UIPanel::UserInfoPanel);
  for (const std::string_view board : {UIPanel::QuestPanel, UIPanel::IllustratedPanel}) {
    // The level just below the unlock and the unlock level itself cover the bar without and with
    // the heat gauge.
    for (const int level : {UserInfoPanel::HeatEngineUnlockLevel - 1, UserInfoPanel::HeatEngineUnlockLevel}) {
      SetTrueLevel(level);
      // The board is opened after the level is set, and closed again at the end of the round, so
      // each measurement is of a freshly opened board.
      Views().OpenView(board);
      RunSeconds(MotionSeconds);
      Settle();
      const Rect ribbon = ScreenBounds(NodeOf(board, "Ribbon"));
      const std::vector<Ref<Graphic>> bar =
          Views().GetView(UIPanel::UserInfoPanel)->GetNode().GetComponentsInChildren<Graphic>();
      // With no parts the loop below would pass without checking a thing.
      EXPECT_FALSE(bar.empty()) << level;
      for (const Ref<Graphic>& part : bar) {
        EXPECT_TRUE(ribbon.Intersection(ScreenBounds(part->GetNode())).IsEmpty())
            << board << " at level " << level << ": " << part->GetNode().Path();
      }
      Views().CloseView(board);
      RunSeconds(MotionSeconds);
    }
  }
}

}  // namespace
}  // namespace sprout
