/*
 * Clicks through the skill tree and checks what is bought, unlocked, selected and saved. The
 * fixture listens on the event bus: point changes go into _spent, and the tip window's title and
 * button action are captured, so a test can press the button by calling _action. The saved levels
 * on the account are read back to confirm the result.
 */
#include <gmock/gmock.h>

#include "plants/skills/SkillData.h"
#include "plants/skills/SkillNode.h"
#include "plants/skills/UpgradeManager.h"
#include "support/Accounts.h"
#include "support/Content.h"
#include "support/PanelTest.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {
namespace {

class SkillNodeTest : public PanelTest {
 protected:
  SkillNodeTest() {
    LoadAccount();
    Bus().BindEvent(GameEventCode::AddRP, [this](const EventArg& event) { _spent.push_back(event.GetNumber<int>(0)); });
    Bus().BindEvent(GameEventCode::SHOW_TipWindow, [this](const EventArg& event) {
      _title = event.GetValue<std::string>(0);
      _action = event.GetValue<Callback<>>(3);
    });
    _tree = Build(R"(<Use template="parts/plants/SkillTree"/>)");
  }

  static AccountGameData& Saved() { return *Account::Instance()->AccountGameData; }

  static Ref<UpgradeManager> Build(std::string_view xml) {
    const auto tree = BuildNodes(xml, Views().GetCanvasParent(0))->GetComponent<UpgradeManager>();
    // The strategy must be set before InitializeNodes, which reads it and throws on an unknown
    // name.
    tree->currentStrategyName = "GREEN";
    tree->InitializeNodes();
    return tree;
  }

  void Open(std::string_view name) {
    _tree->GetNode().FindDescendant(name)->GetComponent<Button>()->Clicked.Emit();
    RunFrames(2);
  }

  Ref<UpgradeManager> _tree;
  std::vector<int> _spent;
  std::string _title;
  Callback<> _action;
};

TEST_F(SkillNodeTest, ALevelSendsMinusItsCostAndIsSaved) {
  Saved().MvpStrategyLevels["GREEN"] = 3;
  _tree->RefreshNodesUpTo(3);
  Saved().AddPoint(120, false);
  // Clears the dirty state, so the check at the end of this block proves that levelling up marks
  // the data as changed.
  Account::Instance()->FlushIfDirty();
  Open("Skill3");
  EXPECT_EQ(_title, "光合增产Lv.1");
  for (int press = 0; press < 3; ++press) {
    _action();
  }
  // Three presses give two purchases, from level 1 to 3. The third, priced at 300, goes through
  // once 5000 points are added.
  EXPECT_THAT(_spent, testing::ElementsAre(-40, -120));
  EXPECT_EQ(Saved().SkillTreeData->GetSkillLevel("GREEN", 3), 3);
  EXPECT_TRUE(Account::Instance()->IsDirty(SaveData::Game));

  Saved().AddPoint(5000, false);
  _action();
  _action();
  // The fifth press sends nothing, because the skill has reached its last level.
  EXPECT_THAT(_spent, testing::ElementsAre(-40, -120, -300));
  Open("Skill3");
  EXPECT_EQ(_title, "光合增产Lv.MAX");
  EXPECT_FALSE(_action);
}

TEST_F(SkillNodeTest, ChangingProtocolUnlocksNothingThatTheNewOneHasNotReached) {
  Saved().MvpStrategyLevels["GREEN"] = 10;
  _tree->RefreshNodesUpTo(10);
  _tree->currentStrategyName = "RED";
  _tree->InitializeNodes();
  // RED has reached nothing past node 0, so it gets one entry while GREEN keeps its four, and
  // Skill6 opens without an action.
  _tree->RefreshNodesUpTo(0);
  Open("Skill6");
  EXPECT_EQ(_title, "烈焰暴击");
  EXPECT_FALSE(_action);
  EXPECT_EQ(Saved().SkillTreeData->ProtocolSkillLevels["GREEN"].size(), 4u);
  EXPECT_EQ(Saved().SkillTreeData->ProtocolSkillLevels["RED"].size(), 1u);
}

TEST_F(SkillNodeTest, OpeningAReachedNodeUnlocksItAndSelectsItAlone) {
  _tree->RefreshNodesUpTo(3);
  Open("Skill0");
  Open("Skill3");
  // The title has no level, unlike the "Lv.1" of a skill unlocked earlier; opening the node is
  // what raises it to level 1.
  EXPECT_EQ(_title, "光合增产");
  EXPECT_TRUE(_action);
  EXPECT_EQ(Saved().SkillTreeData->GetSkillLevel("GREEN", 3), 1);
  EXPECT_FALSE(_tree->GetNode().Find("Rail/Skills/Skill0/Face/Selected")->IsActiveSelf());
  EXPECT_TRUE(_tree->GetNode().Find("Rail/Skills/Skill3/Face/Selected")->IsActiveSelf());
}

TEST_F(SkillNodeTest, NodesWithNoLevelsAreCounted) {
  const auto tree = Build(R"(<UpgradeManager allNodes="@A @B @C @D">
    <SkillNode name="A"/><LevelNode name="B"/><SkillNode name="C"/><SkillNode name="D"/></UpgradeManager>)");
  // Skills go by position in allNodes, with the level node counted too: D is at index 3 and gets
  // the skill of Skill3, while C at index 2 has none.
  EXPECT_EQ(tree->allNodes[0].As<SkillNode>()->SkillData()->skillName, "自然共鸣");
  EXPECT_EQ(tree->allNodes[1]->level, 1);
  EXPECT_FALSE(tree->allNodes[2].As<SkillNode>()->SkillData());
  EXPECT_EQ(tree->allNodes[3].As<SkillNode>()->SkillData()->skillName, "光合增产");
  tree->currentStrategyName = "PINK";
  EXPECT_THROW(tree->InitializeNodes(), std::invalid_argument);
}

}  // namespace
}  // namespace sprout
