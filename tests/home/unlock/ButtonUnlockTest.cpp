/*
 * Checks when a button's controller opens it and what it tells the player while it is locked.
 * MakeButton builds a button with a lock picture and hands its controller an entry; the tests then
 * change the account's experience or register a custom check, and have the controller look again
 * through an Update_View event or a direct refresh. An entry configured for the button's id takes
 * precedence over the one handed in.
 */
#include "engine/scene/Node.h"
#include "game/startup/account/AccountRecords.h"
#include "home/unlock/ButtonUnlockController.h"
#include "home/unlock/ButtonUnlockManager.h"
#include "institute/research/ResearchInstituteData.h"
#include "support/Accounts.h"
#include "support/EngineTest.h"
#include "ui/view/events/EventManager.h"

namespace sprout {
namespace {

// The sum counts from the beginning: 12 for level 2 and 21 more for level 3.
constexpr int64_t ExpOfLevel3 = 12 + 21;

class ButtonUnlockTest : public EngineTest {
 protected:
  ButtonUnlockTest() { LoadAccountAndStartClock(); }

  // A button whose controller has that entry of its own, and a lock on a child.
  static Ref<ButtonUnlockController> MakeButton(std::string buttonId, std::optional<ButtonUnlockEntry> entry) {
    // The name is copied from buttonId here, before the id is moved into the controller below.
    const Ref<Node> node = Node::Create(buttonId);
    node->AddComponent<Button>();
    Node::Create("Lock", node)->AddComponent<Image>();
    const Ref<ButtonUnlockController> controller = node->AddComponent<ButtonUnlockController>();
    controller->ButtonId = std::move(buttonId);
    controller->OverrideEntry = std::move(entry);
    // The id and the entry are set after the component has been added, so the frames come last and
    // let the controller work with both.
    RunFrames(2);
    return controller;
  }

  static ButtonUnlockEntry LevelOrCustom(ConditionCombineType combine) {
    ButtonUnlockEntry entry;
    entry.ButtonId = "Test";
    entry.CombineType = combine;
    // No check is registered under "never" at first, and such a condition counts as not met. With
    // Any the level alone is enough; with All the button stays locked.
    entry.UnlockConditions = {{.Type = UnlockConditionType::Level, .RequiredLevel = 3},
                              {.Type = UnlockConditionType::Custom, .CustomKey = "never"}};
    return entry;
  }

  static void ReachLevel3() {
    Account::Instance()->AccountGameData->ResearchInstituteData->TotalExp = ExpOfLevel3;
    // Writing TotalExp directly tells nobody, so the event is what makes the controllers look
    // again.
    EventManager::Instance()->SendEvent(GameEventCode::Update_View);
  }
};

TEST_F(ButtonUnlockTest, AnyConditionUnlocksOnceItHoldsAndSaysSoOnce) {
  const Ref<ButtonUnlockController> controller = MakeButton("Test", LevelOrCustom(ConditionCombineType::Any));
  int changes = 0;
  // The handler is added after MakeButton has run its frames, so the first evaluation is not
  // counted.
  controller->OnUnlockStateChanged.Add([&](bool) { ++changes; });
  EXPECT_FALSE(controller->IsUnlocked());
  EXPECT_TRUE(controller->GetNode().Find("Lock")->IsActiveInHierarchy());
  // Locked, but still clickable: the click explains.
  EXPECT_TRUE(controller->GetComponent<Button>()->IsInteractable());
  // LevelOrCustom sets no tip of its own, and the general text appears without a list of
  // conditions.
  EXPECT_EQ(controller->GetLockTipText(), "功能尚未解锁");

  ReachLevel3();
  EXPECT_TRUE(controller->IsUnlocked());
  EXPECT_FALSE(controller->GetNode().Find("Lock")->IsActiveInHierarchy());
  // The second event finds the button open already, so the count of changes stays at 1.
  EventManager::Instance()->SendEvent(GameEventCode::Update_View);
  EXPECT_EQ(changes, 1);
}

TEST_F(ButtonUnlockTest, AllConditionsNeedTheCustomCheckToo) {
  const Ref<ButtonUnlockController> controller = MakeButton("Test", LevelOrCustom(ConditionCombineType::All));
  ReachLevel3();
  EXPECT_FALSE(controller->IsUnlocked());
  ButtonUnlockManager::Instance()->RegisterCustomCondition("never", [] { return true; });
  // The test sends no event after registering the check, so it asks for the refresh itself.
  controller->RefreshUnlockState();
  EXPECT_TRUE(controller->IsUnlocked());
}

TEST_F(ButtonUnlockTest, AnEmptyTipNamesWhatFails) {
  ButtonUnlockEntry entry;
  // An emptied tip makes the controller compose one from the conditions, joined by a slash. The
  // level's part gives its number, the quest's part does not give its id.
  entry.LockTipText.clear();
  entry.DisableInteractableWhenLocked = true;
  entry.UnlockConditions = {{.Type = UnlockConditionType::Level, .RequiredLevel = 5},
                            {.Type = UnlockConditionType::QuestCompleted, .QuestId = 7}};
  entry.CombineType = ConditionCombineType::All;
  const Ref<ButtonUnlockController> controller = MakeButton("Test", entry);
  EXPECT_EQ(controller->GetLockTipText(), "解锁条件：研究所达到5级 / 完成任务");
  EXPECT_FALSE(controller->GetComponent<Button>()->IsInteractable());
}

TEST_F(ButtonUnlockTest, TheConfigurationWinsOverTheButtonsOwnEntry) {
  // This entry sets no condition, so the lock and its tip can come only from the configured entry
  // for UpgradeBtn.
  ButtonUnlockEntry open;
  const Ref<ButtonUnlockController> controller = MakeButton("UpgradeBtn", open);
  EXPECT_FALSE(controller->IsUnlocked());
  EXPECT_EQ(controller->GetLockTipText(), "研究所达到4级后开放协议升级");

  // Neither an entry nor an override: always open.
  EXPECT_TRUE(MakeButton("Elsewhere", std::nullopt)->IsUnlocked());
}

}  // namespace
}  // namespace sprout
