/*
 * Checks the buying of protocol levels in the fully started game, on the upgrade panel alone and
 * on the hub panel. Each test sets levels, unlocks or gold in the account's data, drives a screen
 * by taps, button events or direct calls, and compares what is shown with what was saved. The
 * account data is the shared state: the panel reads the level from it and an upgrade writes the
 * new level and the remaining gold back.
 */
#include <limits>
#include <string>

#include "cultivation/engine/progression/PlantV3ProtocolUnlockState.h"
#include "cultivation/upgrade/MvpHubPanel.h"
#include "cultivation/upgrade/UpGradPanel.h"
#include "game/startup/account/Account.h"
#include "home/achievements/AchievementMgr.h"
#include "home/economy/SystemScript.h"
#include "story/quests/FeatureUnlockFlow.h"
#include "story/quests/QuestManager.h"
#include "support/Accounts.h"
#include "support/BootTest.h"
#include "support/PanelTest.h"
#include "ui/view/UIManager.h"

namespace sprout {
namespace {

// Fetched again on each call instead of being kept, since the account data exists only after a
// launch or a load.
AccountGameData& Game() {
  return *Account::Instance()->AccountGameData;
}

// Reached as a player reaches it: the protocol tab of the bottom bar, in the game proper.
class UpgradeFlowTest : public BootTest {};

TEST_F(UpgradeFlowTest, AnUpgradeChargesOnceShowsTheLevelScreenAndCompletesItsQuest) {
  LaunchPastTheOpening({1080, 1920});
  RunUntil([] { return UIManager::Instance()->IsOpenedView(UIPanel::SwitchPanel); });
  FeatureUnlockFlow::CompleteFeatureIntro(FeatureUnlockFlow::ProtocolUpgrade);
  PlantV3ProtocolUnlockState::Unlock(ProtocolType::Natural, true);
  // OverlyCurrency takes a change, not a total, so the difference is passed: from 300 gold it adds
  // 700, and from 1500 it takes 500.
  Game().OverlyCurrency(1000 - Game().GoldCurrency(), false);
  const int level = Game().MvpStrategyLevels["GREEN"];
  Do("run 1");
  Do("tap Tabs/Upgrade");
  RunUntil([] { return UIManager::Instance()->IsOpenedView(UIPanel::UpGradPanel); });
  Do("run 1");
  EXPECT_EQ(TextAt("Card/Badge/Level"), std::to_string(level));
  // A missing price text turns into 0 and fails the next check, instead of throwing out of the
  // test.
  const int cost = std::stoi(TextAt("Price/Cost/Amount").value_or("0"));
  ASSERT_GT(cost, 0);

  Do("tap UpGradPanel/Upgrade");
  RunUntil([] { return UIManager::Instance()->IsOpenedView(UIPanel::LevelPanel); });
  EXPECT_EQ(Game().GoldCurrency(), 1000 - cost);
  EXPECT_EQ(Game().MvpStrategyLevels["GREEN"], level + 1);
  EXPECT_EQ(QuestManager::Instance()->GetQuestVar("Main_10050_UpgradeProtocol"), 1);
  EXPECT_EQ(QuestManager::Instance()->GetQuestVar("Main_10040_OpenUpgrade"), 1);
  // The achievement holds the level reached, not the number of upgrades bought.
  EXPECT_EQ(AchievementMgr::Instance()->GetAchieveCount(AchievementCode::NatureProtocolLevel), level + 1);
  // The gold is compared once more after three seconds, so a second charge made while the level
  // screen stands would be noticed.
  Do("run 3");
  EXPECT_EQ(Game().GoldCurrency(), 1000 - cost);
}

class UpGradPanelTest : public PanelTest {
 protected:
  // The member _script is already made when this body runs. It is activated after the account has
  // been loaded.
  UpGradPanelTest() {
    LoadAccountAndStartClock();
    _script->Active();
  }

  void Open() {
    Views().OpenView(UIPanel::UpGradPanel);
    // Gives the panel time to appear and its bar time to fill before anything is read.
    RunSeconds(1);
    _panel = Views().GetViewModule<UpGradPanel>(UIPanel::UpGradPanel);
  }
  static Image& Fill(std::string_view name) { return *NodeOf(UIPanel::UpGradPanel, name).GetComponent<Image>(); }
  static QButton& UpgradeButton() { return *NodeOf(UIPanel::UpGradPanel, "Upgrade").GetComponent<QButton>(); }
  static void Choose(std::string_view name) {
    // Emits the click on the button directly, so the result does not depend on where the tab lies
    // on the screen.
    NodeOf(UIPanel::UpGradPanel, name).GetComponent<Button>()->Clicked.Emit();
    RunSeconds(1);
  }

  Ref<UpGradPanel> _panel;

 private:
  std::shared_ptr<SystemScript> _script = std::make_shared<SystemScript>();
};

TEST_F(UpGradPanelTest, TheBarShowsTheSavedLevelOfTheChosenProtocol) {
  const struct {
    int Level;
    float MinPro;
    // MinPro is full from level 1 on, while ProgressBar is still empty at level 1 and full at
    // level 10.
    float ProgressBar;
  } cases[] = {{0, 0, 0}, {1, 1, 0}, {4, 1, 0.28f}, {10, 1, 1}};
  Game().MvpStrategyLevels["BLUE"] = 0;
  Open();
  EXPECT_EQ(_panel->SelectedStrategyName(), "GREEN");
  for (const auto& item : cases) {
    Game().MvpStrategyLevels["BLUE"] = item.Level;
    // Going to GREEN and back makes BLUE a new choice in each round, so the panel takes up the
    // level just written to the account.
    Choose("GREEN");
    Choose("BLUE");
    EXPECT_EQ(_panel->DisplayLevel(), item.Level);
    EXPECT_FLOAT_EQ(Fill("MinPro").FillAmount(), item.MinPro) << item.Level;
    EXPECT_FLOAT_EQ(Fill("ProgressBar").FillAmount(), item.ProgressBar) << item.Level;
  }
}

// The steps of the bar are uneven; each level's mark stands where the fill of that level ends.
TEST_F(UpGradPanelTest, TheFilledBarEndsOnTheMarkOfTheShownLevel) {
  Open();
  // The left and right edges are taken as the smallest and largest x of the corners, so the order
  // in which the corners come does not matter.
  const auto span = [](const Node& node) {
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    for (const Vec3& corner : node.WorldCorners()) {
      left = std::min(left, corner.x);
      right = std::max(right, corner.x);
    }
    return std::pair{left, right};
  };
  const auto markX = [](int level) {
    return NodeOf(UIPanel::UpGradPanel, "Level" + std::to_string(level)).WorldPosition().x;
  };
  const auto [left, right] = span(NodeOf(UIPanel::UpGradPanel, "ProgressBar"));
  // Level 1 fills nothing of this bar, so its mark belongs on the left edge.
  EXPECT_NEAR(markX(1), left, 1);
  for (int level = 2; level <= 10; ++level) {
    Game().MvpStrategyLevels["BLUE"] = level;
    Choose("GREEN");
    Choose("BLUE");
    ASSERT_EQ(_panel->DisplayLevel(), level);
    // Turns the fill into a place on the screen. At level 4 the fill is 0.28, so on a bar 500 wide
    // the mark must stand 140 from the left, give or take 1.
    EXPECT_NEAR(left + Fill("ProgressBar").FillAmount() * (right - left), markX(level), 1) << level;
  }
}

TEST_F(UpGradPanelTest, QuickUpgradesExtendTheFillingBarAndEachChargesOnce) {
  PlantV3ProtocolUnlockState::Unlock(ProtocolType::Natural, false);
  Game().MvpStrategyLevels["GREEN"] = 2;
  Game().OverlyCurrency(100000 - Game().GoldCurrency(), false);
  Open();
  ASSERT_TRUE(UpgradeButton().IsInteractable());
  EXPECT_EQ(UpgradeButton().Text(), "升级");
  _panel->OnClickLevelUp();
  EXPECT_EQ(_panel->PendingLevel(), 3);
  // The second click comes while the bar still runs towards level 3. It raises the pending level
  // to 4 at once and does not wait for the shown level.
  _panel->OnClickLevelUp();
  EXPECT_EQ(_panel->PendingLevel(), 4);
  EXPECT_TRUE(_panel->IsAnimating());
  RunSeconds(2);
  EXPECT_EQ(_panel->DisplayLevel(), 4);
  EXPECT_FALSE(_panel->IsAnimating());
  // Two clicks from level 2 buy two levels, and the charges of 1200 and 2200 leave 96600.
  EXPECT_EQ(Game().MvpStrategyLevels["GREEN"], 4);
  // The balance file's prices of levels 2 and 3.
  EXPECT_EQ(Game().GoldCurrency(), 100000 - 1200 - 2200);
}

TEST_F(UpGradPanelTest, ALockedProtocolOrTooLittleGoldSpendsNothing) {
  Game().OverlyCurrency(100 - Game().GoldCurrency(), false);
  Open();
  Choose("RED");
  ASSERT_FALSE(PlantV3ProtocolUnlockState::IsUnlocked(ProtocolType::Extreme));
  EXPECT_EQ(UpgradeButton().Text(), "未获取");
  EXPECT_FALSE(UpgradeButton().IsInteractable());
  // Calls the handler past the disabled button, so the refusal must come from the handler itself.
  _panel->OnClickLevelUp();
  EXPECT_EQ(Game().MvpStrategyLevels["RED"], 0);

  // With GREEN unlocked, the 100 gold is the one thing left that can stop the upgrade.
  PlantV3ProtocolUnlockState::Unlock(ProtocolType::Natural, false);
  Choose("GREEN");
  _panel->OnClickLevelUp();
  EXPECT_EQ(Game().GoldCurrency(), 100);
  EXPECT_EQ(Game().MvpStrategyLevels["GREEN"], 0);
  EXPECT_FALSE(Views().IsOpenedView(UIPanel::LevelPanel));
}

TEST_F(UpGradPanelTest, AReopenedScreenFillsAgainAfterItsRoutineWasStoppedByHiding) {
  Game().MvpStrategyLevels["GREEN"] = 6;
  Open();
  // Hidden while the bar fills: the routine is stopped where it stands.
  Views().CloseView(UIPanel::UpGradPanel);
  // Time passes while the panel is hidden, so the bar can't be full merely because the old routine
  // went on.
  RunSeconds(1);
  Views().OpenView(UIPanel::UpGradPanel);
  RunSeconds(2);
  // The same _panel is read after closing and opening, so hiding the view does not destroy it.
  EXPECT_EQ(_panel->DisplayLevel(), 6);
  EXPECT_FLOAT_EQ(Fill("ProgressBar").FillAmount(), 0.5f);
}

TEST_F(UpGradPanelTest, TheHubUpgradesForGoldAndItsButtonGrantsBoth) {
  Views().OpenView(UIPanel::MvpHubPanel);
  RunSeconds(0.5);
  const auto hub = Views().GetViewModule<MvpHubPanel>(UIPanel::MvpHubPanel);
  ASSERT_TRUE(hub);
  // The exact totals hold because the loaded account starts without gold or points.
  hub->OnClick_AddGoldBtn();
  EXPECT_EQ(Game().GoldCurrency(), 1000);
  EXPECT_EQ(Game().PointCurrency(), 1000);
  hub->OnClick_UpgradeStrategy("GREEN");
  EXPECT_EQ(Game().MvpStrategyLevels["GREEN"], 1);
  EXPECT_LT(Game().GoldCurrency(), 1000);
  const int64_t gold = Game().GoldCurrency();
  hub->OnClick_UpgradeStrategy("PURPLE");
  EXPECT_EQ(Game().GoldCurrency(), gold);
  // Asks with contains, because the index operator used elsewhere would add the missing key
  // itself.
  EXPECT_FALSE(Game().MvpStrategyLevels.contains("PURPLE"));
}

}  // namespace
}  // namespace sprout
