#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "cultivation/screens/strategy/hud/PlantAnimHudPanel.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/Button.h"
#include "game/startup/account/AccountGameData.h"
#include "home/economy/SystemScript.h"
#include "home/hub/UserInfoPanel.h"
#include "plants/model/PlantSkinData.h"
#include "plants/model/UserCultivateData.h"
#include "plants/strategy/PhaseExecutionContext.h"
#include "support/Accounts.h"
#include "support/PanelTest.h"
#include "ui/cameras/CameraGroup.h"
#include "ui/view/UIPanel.h"
#include "ui/view/helpers/UIKit.h"
#include "ui/widgets/texts/TextNumber.h"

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

namespace sprout {
namespace {

// A record over the home, its stages played through the result screen as the strategy home hands them over.
class PlantAnimHudPanelTest : public PanelTest {
 protected:
  static constexpr double LongestStageSeconds = 30;

  PlantAnimHudPanelTest() {
    LoadAccountAndStartClock();
    _script->Active();
    StartRecord();
  }

  static void StartRecord() {
    AccountGameData& game = *Account::Instance()->AccountGameData;
    game.CultivateData = std::make_shared<UserCultivateData>();
    game.CultivateData->InitData(0);
    Views().OpenView(UIPanel::HomePanel);
    Views().OpenView(UIPanel::UserInfoPanel);
    RunSeconds(MotionSeconds);
  }

  static std::shared_ptr<UserCultivateData> Record() { return Account::Instance()->AccountGameData->CultivateData; }
  static int64_t Gold() { return Account::Instance()->AccountGameData->GoldCurrency(); }
  static int64_t Points() { return Account::Instance()->AccountGameData->PointCurrency(); }
  static const UserInfoPanel& TopBar() { return *Views().GetViewModule<UserInfoPanel>(UIPanel::UserInfoPanel); }
  static bool HudOpen() { return Views().IsOpenedView(UIPanel::PlantAnimHudPanel); }
  static Ref<PlantAnimHudPanel> Hud() { return Views().GetViewModule<PlantAnimHudPanel>(UIPanel::PlantAnimHudPanel); }

  // Applies the strategy to the record's stage as the strategy home does, with these tips, and opens the screen.
  static void PlayStage(std::string_view strategy, std::vector<std::string> tips) {
    const std::shared_ptr<UserCultivateData> record = Record();
    record->SelectAndConfirmStrategy(strategy);
    record->PhaseContext->PostBaseStrategyData = record->PhaseContext->PlantData;
    record->PhaseContext->TriggeredSkillTips = std::move(tips);
    Views().OpenView(UIPanel::PlantAnimHudPanel, SW_ViewData(record));
    RunFrames(2);
  }

  static void RunUntilClosed() {
    for (double waited = 0; HudOpen() && waited < LongestStageSeconds; waited += 0.25)
      RunSeconds(0.25);
    ASSERT_FALSE(HudOpen());
    RunSeconds(MotionSeconds);
  }

  // What the five slots show, by stat index.
  static std::vector<float> Slots() {
    std::vector<float> shown;
    for (const std::string_view name : {"Appearance", "Flavor", "Quality", "Storage", "Nutrition"}) {
      shown.push_back(NodeOf(UIPanel::PlantAnimHudPanel, name).GetComponentInChildren<TextNumber>()->Number());
    }
    return shown;
  }
  static std::vector<float> Stats() {
    std::vector<float> stats;
    for (int i = 0; i < 5; ++i)
      stats.push_back(std::floor(Record()->PhaseContext->PlantData.GetValueByIndex(i)));
    return stats;
  }
  // Runs until the replay has settled, just before the plant's flash.
  static void RunToTheEnd() {
    for (double waited = 0; HudOpen() && Hud()->CurrentAnimState() < AnimState::OnComplete && waited < 20;
         waited += 0.1) {
      RunSeconds(0.1);
    }
  }

  // A press and its release on the middle of the node.
  static void Press(Node& target) {
    const Vec2 point = UIKit::GetUIScreenPos(target);
    Input::Get().FeedPointerMove(point);
    Input::Get().FeedPointerButton(true);
    RunFrames(1);
    Input::Get().FeedPointerButton(false);
    RunFrames(2);
  }

  static void Skip() { NodeOf(UIPanel::PlantAnimHudPanel, "Skip").GetComponent<Button>()->Clicked.Emit(); }

  // Two stages, then a last one that evolves globally, up to its evolution, where the screen waits for a tap.
  static void PlayToAnEvolvedLastStage() {
    for (const std::string_view strategy : {"GREEN", "GREEN"}) {
      PlayStage(strategy, {});
      RunUntilClosed();
    }
    Record()->SelectAndConfirmStrategy("GREEN");
    Record()->PhaseContext->PostBaseStrategyData = Record()->PhaseContext->PlantData;
    Record()->PhaseContext->GlobalEvolutionProbability = 1;
    Views().OpenView(UIPanel::PlantAnimHudPanel, SW_ViewData(Record()));
    for (double waited = 0; !NodeOf(UIPanel::PlantAnimHudPanel, "Evolution").IsActiveInHierarchy() && waited < 20;
         waited += 0.1) {
      RunSeconds(0.1);
    }
    ASSERT_TRUE(NodeOf(UIPanel::PlantAnimHudPanel, "Evolution").IsActiveInHierarchy());
  }

  // The one that pays what the currency events grant.
  std::shared_ptr<SystemScript> _script = std::make_shared<SystemScript>();

  static std::vector<std::string> Tips() {
    return {"GOLD|30|GREEN|3|丰收", "RP|12|GREEN|0|基础科研", "TEXT|0|GREEN|6|宣告", "GOLD|0|GREEN|10|空手", "GOLD|99"};
  }
};

TEST_F(PlantAnimHudPanelTest, TheStageIsCommittedAndItsTipsPaidAsTheScreenOpensAndTheBarCatchesUpByTheEnd) {
  const int64_t gold = Gold();
  const int64_t points = Points();
  PlayStage("GREEN", Tips());
  // The particles are warmed first, on the screen's first opening.
  RunSeconds(0.3);
  EXPECT_EQ(Record()->CurrentStageIndex, 1);
  EXPECT_TRUE(Record()->PhaseContext->TriggeredSkillTips.empty());
  EXPECT_EQ(Gold(), gold + 30);
  EXPECT_EQ(Points(), points + 12);
  EXPECT_EQ(TopBar().MoneyDynamicData().TotalValue, 30);
  EXPECT_EQ(TopBar().PointDynamicData().TotalValue, 12);

  RunToTheEnd();
  ASSERT_TRUE(HudOpen());
  EXPECT_EQ(Slots(), Stats());
  RunUntilClosed();
  EXPECT_EQ(Gold(), gold + 30);
  EXPECT_EQ(Points(), points + 12);
  EXPECT_EQ(TopBar().MoneyDynamicData().TotalValue, 0);
  EXPECT_EQ(TopBar().PointDynamicData().TotalValue, 0);
  EXPECT_EQ(Record()->CurrentStageIndex, 1);
}

TEST_F(PlantAnimHudPanelTest, ASkipPaysNothingTwiceAndLetsTheHeldCountersGo) {
  const int64_t gold = Gold();
  const int64_t points = Points();
  PlayStage("GREEN", Tips());
  RunSeconds(0.2);
  Skip();
  // The first settling is not cut short; the tips that the replay did not reach are let go as it ends.
  RunSeconds(0.5);
  EXPECT_EQ(Hud()->GrantedSkillRewardsCount(), int(Tips().size()));
  RunToTheEnd();
  ASSERT_TRUE(HudOpen());
  EXPECT_EQ(Slots(), Stats());
  RunUntilClosed();
  EXPECT_EQ(Gold(), gold + 30);
  EXPECT_EQ(Points(), points + 12);
  EXPECT_EQ(TopBar().MoneyDynamicData().TotalValue, 0);
  EXPECT_EQ(TopBar().PointDynamicData().TotalValue, 0);
}

TEST_F(PlantAnimHudPanelTest, AQuitDuringTheReplayKeepsTheStageAndItsTipsPaidOnce) {
  const int64_t gold = Gold();
  const int64_t points = Points();
  PlayStage("BLUE", Tips());
  RunSeconds(0.8);
  ASSERT_TRUE(HudOpen());
  // What the game writes as it quits.
  ASSERT_TRUE(Account::Instance()->ForceSave(SaveData::Game));
  Restart();
  LoadAccountAndStartClock();
  _script = std::make_shared<SystemScript>();
  _script->Active();
  EXPECT_EQ(Gold(), gold + 30);
  EXPECT_EQ(Points(), points + 12);
  EXPECT_EQ(Record()->CurrentStageIndex, 1);
  EXPECT_TRUE(Record()->PhaseContext->TriggeredSkillTips.empty());
}

TEST_F(PlantAnimHudPanelTest, ClosingTheScreenDuringTheReplayLetsTheCountersGoAndRestoresTheHub) {
  ASSERT_TRUE(NodeOf(UIPanel::UserInfoPanel, "Setting").IsActiveInHierarchy());
  PlayStage("GREEN", Tips());
  RunSeconds(0.8);
  // Only the currencies and the player stay on the hub while the stage plays.
  EXPECT_FALSE(NodeOf(UIPanel::UserInfoPanel, "Setting").IsActiveInHierarchy());
  Views().CloseView(UIPanel::PlantAnimHudPanel);
  RunSeconds(2);
  EXPECT_FALSE(HudOpen());
  EXPECT_EQ(TopBar().MoneyDynamicData().TotalValue, 0);
  EXPECT_EQ(TopBar().PointDynamicData().TotalValue, 0);
  EXPECT_TRUE(NodeOf(UIPanel::UserInfoPanel, "Setting").IsActiveInHierarchy());
}

// Wherever the run is when the screen goes, the stage stays committed, its tips paid once, and the top bar's counters
// are let go, also when the waits that the screen's own sprays were to end never come back.
TEST_F(PlantAnimHudPanelTest, ClosingAtAnyPointOfTheRunLeavesTheStagePaidOnceAndTheCountersFree) {
  struct Case {
    std::string_view Moment;
    std::function<void()> RunTo;
  };
  const std::vector<Case> cases = {
      {"while the particles warm", [] {}},
      {"while the stage settles", [] { RunSeconds(0.3); }},
      {"during the replay", [] { RunSeconds(1.2); }},
      {"while the skills' changes fly",
       [] {
         for (double waited = 0; Hud()->GrantedSkillRewardsCount() < int(Tips().size()) && waited < 20; waited += 0.05)
           RunSeconds(0.05);
         RunSeconds(0.3);
       }},
  };
  for (const Case& c : cases) {
    StartRecord();
    const int64_t gold = Gold();
    const int64_t points = Points();
    const std::shared_ptr<UserCultivateData> record = Record();
    record->SelectAndConfirmStrategy("GREEN");
    // The skills raised every stat a little after the strategy, so that their sprays fly at the end.
    PlantBaseData postBase = record->PhaseContext->PlantData;
    for (int i = 0; i < 5; ++i)
      postBase.SetValueByIndex(i, postBase.GetValueByIndex(i) - 6);
    record->PhaseContext->PostBaseStrategyData = postBase;
    record->PhaseContext->TriggeredSkillTips = Tips();
    Views().OpenView(UIPanel::PlantAnimHudPanel, SW_ViewData(record));
    c.RunTo();
    ASSERT_TRUE(HudOpen()) << c.Moment;
    Views().CloseView(UIPanel::PlantAnimHudPanel);
    RunSeconds(4);
    EXPECT_FALSE(HudOpen()) << c.Moment;
    EXPECT_EQ(Record()->CurrentStageIndex, 1) << c.Moment;
    EXPECT_EQ(Gold(), gold + 30) << c.Moment;
    EXPECT_EQ(Points(), points + 12) << c.Moment;
    EXPECT_EQ(TopBar().MoneyDynamicData().TotalValue, 0) << c.Moment;
    EXPECT_EQ(TopBar().PointDynamicData().TotalValue, 0) << c.Moment;
  }
}

// Where nobody pays the currency events, as in some developer scenes, the counters are not held below the account.
TEST_F(PlantAnimHudPanelTest, WithNobodyPayingTheCountersAreNotHeldBelowTheAccount) {
  _script->DeActive();
  const int64_t gold = Gold();
  PlayStage("GREEN", Tips());
  RunSeconds(0.5);
  EXPECT_EQ(Gold(), gold);
  EXPECT_EQ(TopBar().MoneyDynamicData().TotalValue, 0);
  EXPECT_EQ(TopBar().PointDynamicData().TotalValue, 0);
  RunUntilClosed();
  EXPECT_EQ(TopBar().MoneyDynamicData().TotalValue, 0);
  EXPECT_EQ(TopBar().PointDynamicData().TotalValue, 0);
}

// Opened again over itself, the screen plays the new stage to its end; the first run leaves it alone.
TEST_F(PlantAnimHudPanelTest, OpenedAgainDuringARunItPlaysTheNewStageAndPaysEachOnce) {
  const int64_t gold = Gold();
  PlayStage("GREEN", Tips());
  RunSeconds(1.2);
  PlayStage("BLUE", Tips());
  RunSeconds(1.2);
  EXPECT_TRUE(HudOpen());
  EXPECT_EQ(TopBar().MoneyDynamicData().TotalValue, 30);
  RunUntilClosed();
  EXPECT_EQ(Record()->CurrentStageIndex, 2);
  EXPECT_EQ(Gold(), gold + 60);
  EXPECT_EQ(TopBar().MoneyDynamicData().TotalValue, 0);
  EXPECT_EQ(TopBar().PointDynamicData().TotalValue, 0);
}

// The run goes on to its end without the screen: after the last stage the submit screen still opens.
TEST_F(PlantAnimHudPanelTest, ALastStageClosedDuringItsReplayStillLeadsToTheSubmitScreen) {
  for (const std::string_view strategy : {"GREEN", "BLUE"}) {
    PlayStage(strategy, {});
    RunUntilClosed();
  }
  PlayStage("RED", Tips());
  RunSeconds(1.2);
  ASSERT_TRUE(HudOpen());
  Views().CloseView(UIPanel::PlantAnimHudPanel);
  RunSeconds(5);
  EXPECT_TRUE(Record()->HasFinalStage());
  EXPECT_TRUE(Views().IsOpenedView(UIPanel::SubmintPlantPanel));
}

TEST_F(PlantAnimHudPanelTest, ThreeStagesEndOnTheSubmitScreen) {
  for (const std::string_view strategy : {"GREEN", "BLUE", "RED"}) {
    ASSERT_FALSE(Record()->HasFinalStage());
    PlayStage(strategy, {"RP|5|" + std::string(strategy) + "|0|基础科研"});
    RunUntilClosed();
  }
  EXPECT_TRUE(Record()->HasFinalStage());
  EXPECT_TRUE(Views().IsOpenedView(UIPanel::SubmintPlantPanel));
}

TEST_F(PlantAnimHudPanelTest, AnEvolvedLastStageWaitsForATapAwayFromTheShareButtonBeforeTheSubmitScreen) {
  PlayToAnEvolvedLastStage();
  RunSeconds(1);
  EXPECT_TRUE(HudOpen());
  EXPECT_THAT(ShownTexts(), testing::Contains("点击继续"));
  EXPECT_THAT(ShownTexts(), testing::Contains("分享"));
  EXPECT_FALSE(Views().IsOpenedView(UIPanel::SubmintPlantPanel));

  // A press on the share button does not go on; one anywhere else does.
  Press(NodeOf(UIPanel::PlantAnimHudPanel, "Share"));
  EXPECT_TRUE(HudOpen());
  Press(NodeOf(UIPanel::PlantAnimHudPanel, "Light"));
  RunUntilClosed();
  EXPECT_TRUE(Views().IsOpenedView(UIPanel::SubmintPlantPanel));
}

// The whole loop as the player plays it: the strategy home, its card and submit, and the replay, three times.
TEST_F(PlantAnimHudPanelTest, ThreeStagesFromTheStrategyHomeWithAndWithoutSkipEndOnTheSubmitScreen) {
  Account::Instance()->AccountGameData->OverlyCurrency(100'000, false);
  const std::vector<std::pair<std::string_view, bool>> stages = {{"Green", false}, {"Blue", true}, {"Red", false}};
  for (const auto& [card, skip] : stages) {
    Views().OpenView(UIPanel::MvpHomePanel);
    RunSeconds(2);
    NodeOf(UIPanel::MvpHomePanel, card).GetComponent<Button>()->Clicked.Emit();
    RunFrames(2);
    const int64_t gold = Gold();
    const int64_t points = Points();
    NodeOf(UIPanel::MvpHomePanel, "Submit").GetComponent<Button>()->Clicked.Emit();
    // The strategy's cost is paid; what the stage's tips pay comes as the replay starts, once.
    const int64_t spent = Gold();
    std::vector<PlantAnimHudPanel::SkillTip> tips;
    for (const std::string& tip : Record()->PhaseContext->TriggeredSkillTips) {
      tips.push_back(PlantAnimHudPanel::SkillTip::Parse(tip));
    }
    int64_t tipGold = 0;
    int64_t tipPoints = 0;
    for (const PlantAnimHudPanel::SkillTip& tip : tips) {
      tipGold += tip.Gold();
      tipPoints += tip.Points();
    }
    EXPECT_LE(spent, gold) << card;
    // Red earns no base points.
    if (card != "Red") EXPECT_GT(tipPoints, 0) << card;
    RunFrames(2);
    ASSERT_TRUE(HudOpen()) << card;
    if (skip) {
      RunSeconds(1);
      Skip();
    }
    RunToTheEnd();
    ASSERT_TRUE(HudOpen()) << card;
    EXPECT_EQ(Slots(), Stats()) << card;
    EXPECT_EQ(Gold(), spent + tipGold) << card;
    EXPECT_EQ(Points(), points + tipPoints) << card;
    RunUntilClosed();
    EXPECT_EQ(Gold(), spent + tipGold) << card;
    EXPECT_EQ(Points(), points + tipPoints) << card;
    EXPECT_EQ(TopBar().MoneyDynamicData().TotalValue, 0) << card;
    EXPECT_EQ(TopBar().PointDynamicData().TotalValue, 0) << card;
  }
  EXPECT_TRUE(Record()->HasFinalStage());
  EXPECT_TRUE(Views().IsOpenedView(UIPanel::SubmintPlantPanel));
}

// However the lines follow one another, none is placed over one still shown nor partly off the screen, and chance
// still spreads them over the area, on alternate sides of the plant. A line that finds no room is not shown.
TEST_F(PlantAnimHudPanelTest, LinesNeverCoverOneAnotherNorLeaveTheScreen) {
  // The evolution holds the screen open, with its own lines gone.
  PlayToAnEvolvedLastStage();
  const Ref<PlantAnimHudPanel> hud = Hud();
  RunSeconds(hud->PlantTextSeconds);
  const Rect area = hud->PlantTextRect;
  const Vec2 room = hud->PlantTextSize;
  const Rect screen = hud->GetNode().LocalRect();
  const Ref<Camera> camera = CameraGroup::GetCamera(CameraType::Ui);
  struct Shown {
    Vec2 At;
    float Until = 0;
  };
  std::vector<Shown> shown;
  std::vector<Vec2> points;
  int placed = 0;
  // Bursts as the replay fires them: lines a tenth of a second apart, then a pause while their changes fly.
  for (int burst = 0; burst < 40; ++burst) {
    for (int line = 0; line < 5; ++line) {
      const Vec2 at = UIKit::ScreenPosToRectLocalPos(hud->GetAlternatingTextScreenPos(), hud->GetNode(), camera);
      const float now = Time::Scaled();
      std::erase_if(shown, [now](const Shown& other) { return other.Until <= now; });
      RunSeconds(0.1);
      if (!hud->LastTextFoundRoom()) continue;
      ++placed;
      for (const Shown& other : shown) {
        EXPECT_TRUE(std::abs(at.x - other.At.x) >= room.x - 0.01f || std::abs(at.y - other.At.y) >= room.y - 0.01f)
            << burst << " " << line;
      }
      EXPECT_GE(at.x - room.x / 2, screen.Min.x - 0.01f);
      EXPECT_LE(at.x + room.x / 2, screen.Max.x + 0.01f);
      EXPECT_GE(at.y - room.y / 2, screen.Min.y - 0.01f);
      EXPECT_LE(at.y + room.y / 2, screen.Max.y + 0.01f);
      EXPECT_GE(at.y, area.Min.y - 0.01f);
      EXPECT_LE(at.y, area.Max.y + 0.01f);
      shown.push_back({at, now + hud->PlantTextSeconds});
      points.push_back(at);
    }
    RunSeconds(0.6 + 0.1 * (burst % 4));
  }
  EXPECT_GE(placed, 160) << "most find room";
  const auto [low, high] = std::ranges::minmax(points, {}, &Vec2::y);
  EXPECT_GE(high.y - low.y, area.Height() * 0.8f);
  EXPECT_TRUE(HudOpen());
}

TEST_F(PlantAnimHudPanelTest, APlantIsFullyEvolvedWhenEveryFruitCarriesTheStrategysCode) {
  PlayStage("GREEN", {});
  UserCultivateData record;
  record.PhaseContext = std::make_shared<PhaseExecutionContext>();
  const auto fruit = [&record](uint64_t key, int code) {
    PlantNodeData node;
    node.Key = key;
    node.NodeType = PlantNodeType::Fruit;
    node.SpriteIndex = uint16_t((code << PlantAnimHudPanel::FruitProtoShift) | 7);
    record.PlantSkinData->Upsert(node);
  };
  Hud()->CultivateData = &record;
  // No fruit: as the evolution is global or not.
  EXPECT_FALSE(Hud()->IsFullyEvolved("GREEN"));
  record.PhaseContext->IsGlobalEvolution = true;
  EXPECT_TRUE(Hud()->IsFullyEvolved("GREEN"));
  fruit(1, 1);
  fruit(2, 1);
  EXPECT_TRUE(Hud()->IsFullyEvolved("GREEN"));
  EXPECT_FALSE(Hud()->IsFullyEvolved("BLUE"));
  EXPECT_FALSE(Hud()->IsFullyEvolved("green"));
  fruit(3, 0);
  EXPECT_FALSE(Hud()->IsFullyEvolved("GREEN"));
  Hud()->CultivateData = Record().get();
}

}  // namespace
}  // namespace sprout
