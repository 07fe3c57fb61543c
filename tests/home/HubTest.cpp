/*
 * Boots the whole game to its hub and checks the bar of counters and buttons, the pop-up queue and
 * the level cards through taps, visible text and events. RunToHub has to come first in each test,
 * since it waits for the bar and stores it for the others. Gold events go in through the event
 * manager; the fixture's listener notes the grants, while the bar keeps the amounts still in
 * flight. Queue and level tests send events, let time run in small steps and then look at which
 * panels are open.
 */
#include "cultivation/engine/host/PlantFlowTransitionGuard.h"
#include "engine/flow/Waits.h"
#include "game/startup/account/Account.h"
#include "home/hub/HomePanel.h"
#include "home/hub/UserInfoPanel.h"
#include "institute/research/ResearchInstituteData.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "plants/model/UserCultivateData.h"
#include "story/dialogue/StoryManager.h"
#include "support/BootTest.h"
#include "ui/view/UIManager.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {
namespace {

class HubTest : public BootTest {
 protected:
  // An ASSERT returns from the function it stands in, which is why this helper returns void and
  // leaves its result in a field.
  void RunToHub() {
    LaunchPastTheOpening({1080, 1920});
    RunUntil([] { return UIManager::Instance()->IsOpenedView(UIPanel::UserInfoPanel); });
    Do("run 1");
    bar = UIManager::Instance()->GetViewModule<UserInfoPanel>(UIPanel::UserInfoPanel);
    ASSERT_TRUE(bar);
  }

  // Notes each grant, and credits it as the currency listener does where no listener has done so already.
  void CreditGoldOnAddGold() {
    // The balance against which the first grant is judged, so it must be read before any grant is
    // sent.
    goldBeforeGrant = Account::Instance()->AccountGameData->GoldCurrency();
    // The bar is handed over with the listener, so RunToHub must have set it before this call.
    EventManager::Instance()->BindEvent(GameEventCode::AddGold, {bar.Get(), [this](const EventArg& event) {
                                                                   const int amount = event.GetValue<int>(0);
                                                                   grants.push_back(amount);
                                                                   banners.push_back(event.GetValue<bool>(1));
                                                                   AccountGameData& game =
                                                                       *Account::Instance()->AccountGameData;
                                                                   // An unchanged balance means that nobody has
                                                                   // credited this grant yet. With 100 before and a
                                                                   // grant of 500, a balance still at 100 is raised to
                                                                   // 600 here, while one already at 600 is left alone.
                                                                   // Skipping the test would count the gold twice
                                                                   // wherever another listener is at work.
                                                                   if (game.GoldCurrency() == goldBeforeGrant)
                                                                     game.OverlyCurrency(amount, true);
                                                                   // Moves the baseline on, so the next grant is
                                                                   // compared with the balance after this one. Gold
                                                                   // changed by other means between two grants would be
                                                                   // mistaken for a credit.
                                                                   goldBeforeGrant = game.GoldCurrency();
                                                                 }});
  }

  // Balance after the last grant, or at binding time when there has been none.
  int64_t goldBeforeGrant = 0;
  Ref<UserInfoPanel> bar;
  // Amounts in order of arrival, including a grant of 0.
  std::vector<int> grants;
  // The second argument of each grant, parallel to grants.
  std::vector<bool> banners;
};

TEST_F(HubTest, AFlyInCreditsAtOnceAndTheCounterRisesOnLanding) {
  RunToHub();
  CreditGoldOnAddGold();
  const int64_t before = Account::Instance()->AccountGameData->GoldCurrency();
  // At rest the counter shows the plain balance, which makes the later comparisons meaningful.
  EXPECT_EQ(TextAt("UserInfoPanel/Gold/Amount"), std::to_string(before));

  EventManager::Instance()->SendEvent(GameEventCode::AddGoldByAnim, 500, Vec2(540, 1200));
  // Checked without running a frame: the grant happens inside SendEvent and does not wait for the
  // flight.
  EXPECT_THAT(grants, testing::ElementsAre(500));
  EXPECT_THAT(banners, testing::ElementsAre(true));
  EXPECT_EQ(Account::Instance()->AccountGameData->GoldCurrency(), before + 500);
  // The amount in flight is what separates the counter from the balance: the balance is before +
  // 500, with 500 in the air, so the text still reads before.
  EXPECT_EQ(bar->MoneyDynamicData().TotalValue, 500);
  Do("run 0.4");
  // Granted, but still in the air.
  EXPECT_EQ(TextAt("UserInfoPanel/Gold/Amount"), std::to_string(before));

  RunUntil([this] { return bar->MoneyDynamicData().TotalValue == 0; });
  // The total reaches zero on landing; the text gets a little longer to climb to the new balance.
  Do("run 0.4");
  EXPECT_EQ(TextAt("UserInfoPanel/Gold/Amount"), std::to_string(before + 500));
  EXPECT_EQ(bar->MoneyDynamicData().QueuedCount(), 0u);
}

TEST_F(HubTest, HoldsAndEffectOnlyFlightsGrantNothing) {
  RunToHub();
  CreditGoldOnAddGold();
  // The heat overflow holds first, then flies the same amount in without a grant.
  EventManager::Instance()->SendEvent(GameEventCode::AddGoldByAnim, 300, Vec2(540, 1200), true, false, true);
  // The hold counts at once, although it grants nothing.
  EXPECT_EQ(bar->MoneyDynamicData().TotalValue, 300);
  EventManager::Instance()->SendEvent(GameEventCode::AddGoldByAnim, 300, Vec2(540, 1200), true, true, false);
  // This wait ends only if the flight gives back what was held. A hold that stayed would keep the
  // counter below the balance.
  RunUntil([this] { return bar->MoneyDynamicData().TotalValue == 0; });
  EXPECT_TRUE(grants.empty());

  // Nothing to fly: granted and let go at once.
  EventManager::Instance()->SendEvent(GameEventCode::AddGoldByAnim, 0, Vec2(540, 1200));
  // A grant of zero is still announced, so the listener sees one entry with the value 0 and not an
  // empty list.
  EXPECT_THAT(grants, testing::ElementsAre(0));
  EXPECT_EQ(bar->MoneyDynamicData().TotalValue, 0);
}

TEST_F(HubTest, TheMaskHidesAreasAndLocksTheFeatureButtons) {
  RunToHub();
  // Proves that the button worked before the mask, so a failed tap below can be put down to the
  // mask.
  ASSERT_TRUE(CanTap("Right/Setting"));
  EventManager::Instance()->SendEvent(GameEventCode::SetHubAttr, EHubAttr::OnlyTop);
  Do("run 0.2");
  EXPECT_FALSE(CanTap("Right/Setting"));
  EXPECT_FALSE(CanTap("Left/Shop"));
  // A text that can be found stands for a visible counter, and an empty result for a hidden one.
  EXPECT_TRUE(TextAt("UserInfoPanel/Gold/Amount").has_value());

  // Item 1 comes as a number from some screens and as a flag from others.
  EventManager::Instance()->SendEvent(GameEventCode::OverlyHubAttr, EHubAttr::Money, 0);
  Do("run 0.2");
  EXPECT_FALSE(TextAt("UserInfoPanel/Gold/Amount").has_value());
  EventManager::Instance()->SendEvent(GameEventCode::OverlyHubAttr, EHubAttr::Money, true);
  EventManager::Instance()->SendEvent(GameEventCode::OverlyHubAttr, EHubAttr::Point, false);
  Do("run 0.2");
  EXPECT_TRUE(TextAt("UserInfoPanel/Gold/Amount").has_value());
  EXPECT_FALSE(TextAt("UserInfoPanel/Points/Amount").has_value());
  // With no second argument the item is switched on: the points were hidden just above and must
  // come back.
  EventManager::Instance()->SendEvent(GameEventCode::OverlyHubAttr, EHubAttr::Point);
  Do("run 0.2");
  EXPECT_TRUE(TextAt("UserInfoPanel/Points/Amount").has_value());

  EventManager::Instance()->SendEvent(GameEventCode::SetHubAttr, EHubAttr::FullNormal);
  Do("run 0.2");
  EXPECT_TRUE(CanTap("Right/Setting"));
}

TEST_F(HubTest, TheBarNeverTakesTheFocusFromTheHome) {
  RunToHub();
  // The bar is already open at this point, so the focused view shows whether its opening displaced
  // the home.
  const auto focused = UIManager::Instance()->CurFocusView();
  ASSERT_TRUE(focused);
  EXPECT_EQ(focused->Table(), UIPanel::HomePanel);
  EXPECT_TRUE(HomePanel::IsAnyHomePanelFocused());
}

TEST_F(HubTest, TheShopRedPointFollowsTheFreeGoldAndIgnoresTaps) {
  RunToHub();
  const Ref<Node> view = UIManager::Instance()->GetView<SW_AbstractView>(UIPanel::UserInfoPanel)->GetNode();
  const Ref<Node> shopDot = view->Find("Left/Shop/Face/Dot");
  const Ref<Node> signDot = view->Find("Left/Sign/Face/Dot");
  // Fatal, since both nodes are dereferenced below.
  ASSERT_TRUE(shopDot && signDot);
  // A new account's free gold is ready, but below level 2 neither point shows.
  EXPECT_FALSE(shopDot->IsActiveSelf());
  EXPECT_FALSE(signDot->IsActiveSelf());
  Do("tap Left/Shop");
  Do("run 0.3");
  // The notice says that the institute must reach level 2. An absent notice becomes an empty
  // string, which fails the match instead of breaking the test.
  EXPECT_THAT(TextAt("First/Line/Text").value_or(""), testing::HasSubstr("研究所达到2级后开放"));
  EXPECT_FALSE(UIManager::Instance()->IsOpenedView(UIPanel::ShopPanel));
}

// A button that refuses below its level wears its lock before it is tapped, and takes it off once the level is
// reached; one that is never gated has none.
TEST_F(HubTest, ALevelGatedButtonWearsItsLockUntilTheLevelOpensIt) {
  RunToHub();
  // Hides the fixture's field of the same name: this is the root node of the bar's view, not its
  // module.
  const Ref<Node> bar = UIManager::Instance()->GetView<SW_AbstractView>(UIPanel::UserInfoPanel)->GetNode();
  const Ref<Node> tabs = UIManager::Instance()->GetView<SW_AbstractView>(UIPanel::SwitchPanel)->GetNode();
  const Ref<Node> shopLock = bar->Find("Left/Shop/Face/Lock");
  const Ref<Node> upgradeLock = tabs->Find("Bar/Tabs/Upgrade/Lock");
  ASSERT_TRUE(shopLock && upgradeLock);
  EXPECT_TRUE(shopLock->IsActiveInHierarchy());
  EXPECT_TRUE(upgradeLock->IsActiveInHierarchy());
  // A button without a gate has no lock node at all, so the search itself comes back empty.
  EXPECT_FALSE(bar->Find("Right/Setting/Face/Lock"));
  EXPECT_FALSE(tabs->Find("Bar/Tabs/Home/Lock"));
  // Still a button: the tap says what opens it.
  Do("tap Left/Shop");
  Do("run 0.3");
  EXPECT_THAT(TextAt("First/Line/Text").value_or(""), testing::HasSubstr("研究所达到2级后开放"));

  // Level 3 opens the shop; the activity, shown from there, opens only at 4.
  EventManager::Instance()->SendEvent(GameEventCode::AddExp, 40, true);
  // The first two levels cost 12 and 21 experience and the third 31. The 40 sent here passes 33
  // but not 64, so the level stops at 3.
  RunUntil([] { return ResearchInstituteMgr::Instance()->GetInfo().TrueLevel == 3; });
  Do("run 0.2");
  EXPECT_FALSE(shopLock->IsActiveSelf());
  const Ref<Node> activityLock = bar->Find("Left/Activity/Face/Lock");
  ASSERT_TRUE(activityLock);
  EXPECT_TRUE(activityLock->IsActiveInHierarchy());
}

TEST_F(HubTest, AnActivityRedPointGoesOutForGoodWhenItsButtonIsTapped) {
  RunToHub();
  ResearchInstituteData& institute = *Account::Instance()->AccountGameData->ResearchInstituteData;
  // Written straight into the data, with no AddExp event. The bar learns of it only through the
  // Update_View below.
  institute.TotalExp = 400;
  EventManager::Instance()->SendEvent(GameEventCode::Update_View);
  Do("run 0.3");
  const Ref<Node> view = UIManager::Instance()->GetView<SW_AbstractView>(UIPanel::UserInfoPanel)->GetNode();
  const Ref<Node> signDot = view->Find("Left/Sign/Face/Dot");
  ASSERT_TRUE(signDot);
  EXPECT_TRUE(signDot->IsActiveSelf());
  Do("tap Left/Sign");
  Do("run 0.3");
  EXPECT_FALSE(signDot->IsActiveSelf());
  EXPECT_TRUE(institute.HasClickedUserInfoActivityRedPoint("Sign"));
  // A second refresh works the points out again. The recorded tap must keep the dot dark, or it
  // would light up at every update.
  EventManager::Instance()->SendEvent(GameEventCode::Update_View);
  Do("run 0.3");
  EXPECT_FALSE(signDot->IsActiveSelf());
  // A point without a name is never recorded.
  institute.MarkUserInfoActivityRedPointClicked("");
  EXPECT_FALSE(institute.HasClickedUserInfoActivityRedPoint(""));
  // Only "Sign" has been recorded; the empty name added no entry.
  EXPECT_EQ(institute.UserInfoActivityRedPointClickedIds.Count(), 1);
}

TEST_F(HubTest, ARecordLeftBeforeItsRunGetsOneAtTheSeedButton) {
  RunToHub();
  // A won seed draw saves the record; the run is made only at Start, which the player never pressed.
  Account::Instance()->AccountGameData->UpdateUserGrowthData(0);
  // Held so that the run is seen to appear on this very record.
  const auto record = Account::Instance()->AccountGameData->CultivateData;
  ASSERT_TRUE(record);
  // The precondition of the test: were a run already there, the tap would prove nothing.
  ASSERT_FALSE(record->V3RunData);
  Do("tap Seed");
  Do("run 0.3");
  EXPECT_TRUE(record->V3RunData);
  EXPECT_TRUE(UIManager::Instance()->IsOpenedView(UIPanel::PlantV3HostPanel));
  // The run screen ends the hand-over once it has the focus.
  EXPECT_FALSE(PlantFlowTransitionGuard::IsTransitioning());
}

TEST_F(HubTest, PopUpsWaitForTheHomeAndRunOneAtATime) {
  RunToHub();
  // Shared with the events by value, because they sit in a queue that does not belong to this test
  // body.
  auto trace = std::make_shared<std::string>();
  const auto popUp = [trace](std::string name) {
    auto event = std::make_shared<HomeAutoEventData>();
    event->DebugName = name;
    event->ExecuteAsync = [trace, name]() -> Task<> {
      // The name is written only after the delay, so the trace lists finished pop-ups. The
      // captures live in the closure, which must outlast this wait.
      co_await Delay(0.2f);
      *trace += name + " ";
    };
    return event;
  };
  // Three in quick succession make one attempt, 0.15 s after the last.
  for (const char* name : {"a", "b", "c"}) {
    EventManager::Instance()->SendEvent(GameEventCode::Home_EnqueueAutoEvent, popUp(name));
    Do("run 0.05");
  }
  // The events went in at 0, 0.05 and 0.1 s, and it is now 0.15 s. Counted from the first event
  // the attempt would be due; counted from the last, only 0.05 s have passed.
  EXPECT_FALSE(HomePanel::SharedAutoEventRunner()->IsRunning());
  // Now 0.2 s after the last event: the attempt has begun, and the first pop-up is still within
  // its own 0.2 s.
  Do("run 0.15");
  EXPECT_TRUE(HomePanel::SharedAutoEventRunner()->IsRunning());
  // Three pop-ups of 0.2 s each need 0.6 s one after another, so a second covers them.
  Do("run 1");
  EXPECT_EQ(*trace, "a b c ");

  // With a run in progress they wait.
  Account::Instance()->AccountGameData->UpdateUserGrowthData(0);
  EventManager::Instance()->SendEvent(GameEventCode::Home_EnqueueAutoEvent, popUp("d"));
  Do("run 1");
  EXPECT_EQ(*trace, "a b c ");
  EXPECT_TRUE(HomePanel::SharedAutoEventRunner()->HasPendingEvents());
  // Removing the record lifts the block, and the event that follows makes the queue try again.
  // Both are in place before time runs on.
  Account::Instance()->AccountGameData->CultivateData = nullptr;
  EventManager::Instance()->SendEvent(GameEventCode::AFK_SessionEnded);
  Do("run 1");
  EXPECT_EQ(*trace, "a b c d ");
}

TEST_F(HubTest, AnUnfinishedExpoPreparationKeepsItsFlagAndComesBackAtTheNextFocus) {
  RunToHub();
  ResearchInstituteMgr::Data().MarkPendingExpoPrepareStory();
  const auto refocusHome = [this] {
    UIManager::Instance()->OpenView(UIPanel::UserPanel);
    Do("run 0.5");
    // No time runs after the closing, so the caller can see the event queued before the queue
    // starts it.
    UIManager::Instance()->CloseView(UIPanel::UserPanel);
  };
  // The first round shows that the flag survives a broken-off story, the second that the surviving
  // flag brings the story back.
  for (int focus = 0; focus < 2; ++focus) {
    refocusHome();
    EXPECT_TRUE(HomePanel::SharedAutoEventRunner()->HasPendingEvents()) << "focus " << focus;
    Do("run 0.5");
    // The story holds the queue until it ends; broken off, it keeps the flag for another try.
    EXPECT_TRUE(StoryManager::Instance()->IsPlaying()) << "focus " << focus;
    StoryManager::Instance()->StopStory();
    Do("run 0.5");
    // The event has left the queue while the flag stays set. Were the event kept as well, the next
    // focus could not be shown to queue it anew.
    EXPECT_FALSE(HomePanel::SharedAutoEventRunner()->HasPendingEvents()) << "focus " << focus;
    EXPECT_TRUE(ResearchInstituteMgr::Data().PendingExpoPrepareStory);
  }
}

TEST_F(HubTest, ExperienceThatCrossesLevelsShowsItsCardsOneAtATime) {
  RunToHub();
  const int levelBefore = ResearchInstituteMgr::Instance()->GetInfo().TrueLevel;
  ASSERT_EQ(levelBefore, 1);
  // Enough for level 3, which brings the chili seed.
  EventManager::Instance()->SendEvent(GameEventCode::AddExp, 40, true);
  std::vector<std::string> shown;
  // Eight is only an upper bound. The loop normally ends when 300 steps of 0.1 s, or 30 s, go by
  // without a card.
  for (int card = 0; card < 8; ++card) {
    std::string open;
    for (int frame = 0; frame < 300 && open.empty(); ++frame) {
      Do("run 0.1");
      // The features that the new levels bring are introduced by story, in turn with the cards.
      if (CanTap("StoryPanel/Normal/Next")) Do("tap StoryPanel/Normal/Next");
      // Level 2 opens the daily sign-in too, which is no card.
      if (CanTap("SignPanel/Window/Close")) Do("tap SignPanel/Window/Close");
      // The panel is asked about as well as the manager, so a card is also caught if it opens
      // while the story panel is still up but no story plays.
      const bool storyLive =
          StoryManager::Instance()->IsPlaying() || UIManager::Instance()->IsOpenedView(UIPanel::StoryPanel);
      for (std::string_view table : {UIPanel::LevelPanel, UIPanel::Chipsanel, UIPanel::SeedPanel}) {
        if (UIManager::Instance()->IsOpenedView(table)) open = table;
      }
      EXPECT_FALSE(storyLive && !open.empty()) << open << " opened while a story was live";
    }
    if (open.empty()) break;
    shown.push_back(open);
    int openCards = 0;
    // Counted again over the three tables, since the search above keeps only the last one it finds
    // open.
    for (std::string_view table : {UIPanel::LevelPanel, UIPanel::Chipsanel, UIPanel::SeedPanel}) {
      openCards += UIManager::Instance()->IsOpenedView(table) ? 1 : 0;
    }
    EXPECT_EQ(openCards, 1) << "one card at a time";
    // An open card may not take taps yet, so the tap waits for its button, and the next round
    // waits until the card is gone. Otherwise the same card would be counted twice.
    RunUntil([this, open] { return CanTap(open + "/Close"); });
    Do("tap " + open + "/Close");
    RunUntil([open] { return !UIManager::Instance()->IsOpenedView(open); });
  }
  // Two levels are gained, yet the level card comes once, followed by the seed.
  EXPECT_THAT(shown, testing::ElementsAre(UIPanel::LevelPanel, UIPanel::SeedPanel));
  EXPECT_EQ(ResearchInstituteMgr::Instance()->GetInfo().TrueLevel, 3);
  EXPECT_FALSE(ResearchInstituteMgr::Instance()->HasPendingExpLevelUp());
  EXPECT_FALSE(HomePanel::SharedAutoEventRunner()->HasPendingEvents());
}

TEST_F(HubTest, TheReviewLetterLiesUnderTheCountersAndRestsTheBarsButtonsWhileOpen) {
  RunToHub();
  // Both buttons must work beforehand, or their rest while the letter is open would mean nothing.
  ASSERT_TRUE(CanTap("Left/Shop"));
  ASSERT_TRUE(CanTap("Tabs/Bag"));
  UIManager::Instance()->OpenView(UIPanel::SurveyPanel);
  // The letter is typed in a second, and then pays.
  Do("run 1.2");
  const std::vector<std::string> panels = Do("look")["panels"];
  // Gives the index in the list, where a smaller number lies further back. A panel that is not
  // listed gives the list's length.
  const auto placeOf = [&panels](std::string_view panel) { return std::ranges::find(panels, panel) - panels.begin(); };
  EXPECT_LT(placeOf(UIPanel::SurveyPanel), placeOf(UIPanel::UserInfoPanel)) << "back to front";
  EXPECT_FALSE(CanTap("Left/Shop"));
  EXPECT_FALSE(CanTap("Right/Setting"));
  EXPECT_FALSE(CanTap("Tabs/Bag"));
  // What it gives is held back from the counters until it lands.
  EXPECT_GT(bar->MoneyDynamicData().TotalValue + bar->PointDynamicData().TotalValue, 0);
  // Long enough for the flights to land, after which nothing may be held back.
  Do("run 4");
  EXPECT_EQ(bar->MoneyDynamicData().TotalValue + bar->PointDynamicData().TotalValue, 0);
  UIManager::Instance()->CloseView(UIPanel::SurveyPanel);
  Do("run 0.5");
  // Closing the letter must give the buttons back, both on the bar and on the tabs.
  EXPECT_TRUE(CanTap("Left/Shop"));
  EXPECT_TRUE(CanTap("Tabs/Bag"));
}

}  // namespace
}  // namespace sprout
