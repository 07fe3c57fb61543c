#include "cultivation/screens/strategy/hud/PlantAnimHudPanel.h"

#include "engine/scene/Node.h"
#include "engine/ui/controls/Button.h"
#include "game/startup/account/AccountGameData.h"
#include "home/hub/UserInfoPanel.h"
#include "plants/model/UserCultivateData.h"
#include "plants/strategy/PhaseExecutionContext.h"
#include "support/Accounts.h"
#include "support/PanelTest.h"
#include "ui/view/UIPanel.h"

namespace sprout {
namespace {

TEST(SkillTipTest, ReadsKindAmountAndLevelAndCountsAShortTipAsText) {
  struct Case {
    std::string_view Tip;
    std::string Kind;
    int Gold;
    int Points;
    int Level;
    bool Complete;
  };
  for (const Case& c : {
           Case{"GOLD|120|GREEN|3|丰收", "GOLD", 120, 0, 3, true},
           Case{"RP|12|BLUE|0|基础科研", "RP", 0, 12, 0, true},
           Case{"GOLD|0|GREEN|6|空手", "GOLD", 0, 0, 6, true},
           Case{"RP|0|GREEN|0|基础科研", "RP", 0, 0, 0, true},
           Case{"TEXT|0|RED|10|宣告", "TEXT", 0, 0, 10, true},
           Case{"GOLD|abc|GREEN|x|坏数", "GOLD", 0, 0, 0, true},
           Case{"GOLD|12x|GREEN|3|尾巴", "GOLD", 0, 0, 3, true},
           Case{"GOLD|-5|GREEN|3|负数", "GOLD", 0, 0, 3, true},
           Case{"GOLD|50|GREEN|3", "TEXT", 0, 0, 0, false},
           Case{"", "TEXT", 0, 0, 0, false},
       }) {
    const PlantAnimHudPanel::SkillTip tip = PlantAnimHudPanel::SkillTip::Parse(c.Tip);
    EXPECT_EQ(tip.Kind, c.Kind) << c.Tip;
    EXPECT_EQ(tip.Gold(), c.Gold) << c.Tip;
    EXPECT_EQ(tip.Points(), c.Points) << c.Tip;
    EXPECT_EQ(tip.Level, c.Level) << c.Tip;
    EXPECT_EQ(tip.IsComplete, c.Complete) << c.Tip;
  }
}

TEST(PlantAnimHudPanelRulesTest, ProtocolCodesAreExactAndBurstWaitsHaveFloors) {
  EXPECT_EQ(PlantAnimHudPanel::GetProtocolCode("GREEN"), 1);
  EXPECT_EQ(PlantAnimHudPanel::GetProtocolCode("BLUE"), 2);
  EXPECT_EQ(PlantAnimHudPanel::GetProtocolCode("RED"), 3);
  EXPECT_EQ(PlantAnimHudPanel::GetProtocolCode("green"), 0);
  EXPECT_EQ(PlantAnimHudPanel::GetProtocolCode(""), 0);
  EXPECT_FLOAT_EQ(PlantAnimHudPanel::RatingBurstWaitSeconds(2, 0.7f), 1.4f);
  EXPECT_FLOAT_EQ(PlantAnimHudPanel::RatingBurstWaitSeconds(2, 0), 0.05f);
  EXPECT_FLOAT_EQ(PlantAnimHudPanel::RatingBurstWaitSeconds(0, 0.7f), 0.05f);
}

}  // namespace
}  // namespace sprout
