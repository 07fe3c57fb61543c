#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "autoplay/RunPlayer.h"
#include "collection/room/CollectionRoomMessagePackStorage.h"
#include "collection/room/CollectionRoomSaveData.h"
#include "collection/room/CollectionRoomSaveGateway.h"
#include "collection/room/screens/BagPanel.h"
#include "cultivation/engine/progression/PlantV3ProtocolUnlockState.h"
#include "cultivation/screens/run/PlantV3HostPanel.h"
#include "cultivation/screens/settlement/SettlementView.h"
#include "cultivation/strategy/catalogue/IllustratedSaveData.h"
#include "cultivation/strategy/catalogue/IllustratedSaveGateway.h"
#include "engine/scene/Node.h"
#include "engine/ui/graphics/Canvas.h"
#include "game/startup/account/Account.h"
#include "home/achievements/AchievementMgr.h"
#include "home/hub/UserInfoPanel.h"
#include "plants/model/UserCultivateData.h"
#include "story/quests/FeatureUnlockFlow.h"
#include "story/quests/QuestManager.h"
#include "support/BootTest.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIPanel.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {
namespace {

constexpr int64_t PlentyOfGold = 100'000'000;
constexpr int RunSeed = 7;

AccountGameData& Saved() {
  return *Account::Instance()->AccountGameData;
}

// The figures that a settlement moves, whether or not its presentation is seen.
struct Outcome {
  int64_t Gold = 0;
  int64_t Points = 0;
  std::map<AchievementCode, int64_t> Achievements;
  size_t CatalogueEntries = 0;

  bool operator==(const Outcome&) const = default;
};

// What the banner was asked to show.
struct BannerLog : Object {
  void OnBanner(const EventArg& arg) { Texts.push_back(arg.GetValue<std::string>(0)); }

  std::vector<std::string> Texts;
};

// The run screen over one seeded run of the account's, taken to its settlement by the screen's own host.
class SettlementScreenTest : public BootTest {
 protected:
  SettlementScreenTest() { LaunchPastTheOpening({540, 960}); }

  void RunSeconds(double seconds) { Do(fmt::format("run {}", seconds)); }

  // A fresh run from the same start: same gold, same seed, its protocol played out, forced to a rank-S global
  // evolution when asked, and the screen opened on it.
  // With `settleFirst` the run is settled before the screen sees it, as by a quit in the first frame.
  void BeginAtSettlement(bool forceEvolution, ProtocolType protocol = ProtocolType::Natural, bool settleFirst = false,
                         bool hybrid = false) {
    Saved().OverlyCurrency(PlentyOfGold - Saved().GoldCurrency(), false);
    for (const ProtocolType type : {ProtocolType::Natural, ProtocolType::Precision, ProtocolType::Extreme}) {
      PlantV3ProtocolUnlockState::Unlock(type, false);
    }
    Saved().CultivateData = NewSeededRun(RunSeed);
    PlantV3Host host;
    host.Init(Saved().CultivateData);
    RunPlayer player(protocol, PlayStyle::Sensible);
    while (host.RunData()->CurrentPhase < PlantV3Phase::Settlement)
      ASSERT_TRUE(player.Step(host));
    if (forceEvolution) {
      PlantV3RunData& run = *host.RunData();
      run.HasForcedFinalQuality = true;
      run.ForcedFinalQuality = PlantV3Rank::S;
      run.ForcedEvolutionMode = PlantV3GmEvolutionMode::Global;
    }
    Saved().CultivateData->IsHybridPlant = hybrid;
    if (settleFirst) ASSERT_TRUE(host.ExecuteSettlement());
    Account::Instance()->Save();
    Open();
  }
  void Open() {
    UIManager::Instance()->OpenView(UIPanel::PlantV3HostPanel);
    RunSeconds(1.0 / 60);
    _panel = UIManager::Instance()->GetViewModule<PlantV3HostPanel>(UIPanel::PlantV3HostPanel);
  }
  // Frame by frame, to the frame in which the screen has settled the run.
  void RunUntilSettled() {
    for (int frame = 0; frame < 60 * 10 && Run().CurrentPhase != PlantV3Phase::Submit; ++frame)
      RunSeconds(1.0 / 60);
    ASSERT_EQ(Run().CurrentPhase, PlantV3Phase::Submit);
  }
  void WaitUntilIdle(double seconds = 30) {
    for (double waited = 0; waited < seconds && _panel->IsAfkBusy(); waited += 0.1)
      RunSeconds(0.1);
    ASSERT_FALSE(_panel->IsAfkBusy());
  }
  // The game quits as a closed window quits it, and starts again to the home, where the run is opened.
  void Restart() {
    Do("quit");
    Launch();
    RunToHome();
    Open();
  }
  Outcome Measure() const {
    Outcome outcome{.Gold = Saved().GoldCurrency(), .Points = Saved().PointCurrency()};
    for (const AchievementCode code : _watched)
      outcome.Achievements[code] = AchievementMgr::Instance()->GetAchieveCount(code);
    outcome.CatalogueEntries = size_t(IllustratedSaveGateway::Data()->EntryMap.Count());
    return outcome;
  }
  static Ref<UserInfoPanel> TopBar() {
    return UIManager::Instance()->GetViewModule<UserInfoPanel>(UIPanel::UserInfoPanel);
  }
  PlantV3RunData& Run() const { return *_panel->RunData(); }
  // With SPROUT_RUN_SHOTS naming a folder, leaves a screenshot there.
  void Shot(std::string_view name) {
    if (const char* folder = std::getenv("SPROUT_RUN_SHOTS")) Do(fmt::format("shot {}/{}.png", folder, name));
  }

  Ref<PlantV3HostPanel> _panel;
  // What a settlement writes of the achievements.
  std::vector<AchievementCode> _watched{AchievementCode::PrecisionWinStreakCount,
                                        AchievementCode::PrecisionLoseStreakCount};
};

// ---- The rules of the presentation ----

TEST(SettlementRulesTest, ASettlementCardAddsItsPointsBySuit) {
  struct Case {
    CardSuit Suit;
    int Points;
    PlantV3Data Expected;
  };
  for (const Case& step : {Case{CardSuit::Root, 4, {.Root = 14, .Leaf = 10, .Fruit = 10}},
                           Case{CardSuit::Leaf, -3, {.Root = 10, .Leaf = 7, .Fruit = 10}},
                           Case{CardSuit::Fruit, 2, {.Root = 10, .Leaf = 10, .Fruit = 12}},
                           // A wild card shares its points among the three, rounded half to even.
                           Case{CardSuit::Wild, 5, {.Root = 12, .Leaf = 12, .Fruit = 12}},
                           Case{CardSuit::Wild, 3, {.Root = 11, .Leaf = 11, .Fruit = 11}},
                           Case{CardSuit::Wild, -3, {.Root = 9, .Leaf = 9, .Fruit = 9}},
                           Case{CardSuit(7), 9, {.Root = 10, .Leaf = 10, .Fruit = 10}}}) {
    PlantV3Data data{.Root = 10, .Leaf = 10, .Fruit = 10};
    PlantV3Card card;
    card.Suit = step.Suit;
    PlantV3HostPanel::ApplySettlementCardPointDelta(data, card, step.Points);
    EXPECT_EQ(data, step.Expected) << int(step.Suit) << " " << step.Points;
  }
}

TEST(SettlementRulesTest, ACardAddsWhatItsResolveEntryApplied) {
  PlantV3RunData run;
  PlantV3Card card;
  card.CardId = 5;
  card.Points = 9;
  EXPECT_EQ(PlantV3HostPanel::ResolveSettlementCardAppliedPoints(&run, card), 9);
  run.SettlementCardResolveEntries.push_back({.SourceCardId = 4, .AppliedPoints = 3});
  EXPECT_EQ(PlantV3HostPanel::ResolveSettlementCardAppliedPoints(&run, card), 9);
  // Even an entry that applied nothing.
  run.SettlementCardResolveEntries.push_back({.SourceCardId = 5, .AppliedPoints = 0});
  EXPECT_EQ(PlantV3HostPanel::ResolveSettlementCardAppliedPoints(&run, card), 0);
}

TEST(SettlementRulesTest, TheSkillBonusIsTitledByItsProtocol) {
  PlantV3RunData run;
  EXPECT_EQ(PlantV3HostPanel::ResolveSettlementSkillMultiplierText(nullptr), "技能倍率");
  EXPECT_EQ(PlantV3HostPanel::ResolveSettlementSkillMultiplierText(&run), "技能倍率");
  run.SelectedProtocol = ProtocolType::Natural;
  EXPECT_EQ(PlantV3HostPanel::ResolveSettlementSkillMultiplierText(&run), "自然技能倍率");
  run.SelectedProtocol = ProtocolType::Precision;
  EXPECT_EQ(PlantV3HostPanel::ResolveSettlementSkillMultiplierText(&run), "精密技能倍率");
  run.SelectedProtocol = ProtocolType::Extreme;
  EXPECT_EQ(PlantV3HostPanel::ResolveSettlementSkillMultiplierText(&run), "极限技能倍率");
  run.SkillSnapshot.RunEmberMultiplierPct = 0.2f;
  EXPECT_EQ(PlantV3HostPanel::ResolveSettlementSkillMultiplierText(&run), "余烬加注倍率");
}

TEST(SettlementRulesTest, TheShakeLastsAsLongAsItsOrderNeeds) {
  const FinalScoreCinematicProfile profile{
      .Intensity01 = 0.5f, .ScoreNumberDuration = 1.2f, .BeanStartDelay = 0.18f, .WhiteHoldSeconds = 0.435f};
  EXPECT_NEAR(PlantV3HostPanel::ResolveFinalScoreUiShakeDuration(profile, false), 1.59f, 1e-4f);
  EXPECT_NEAR(PlantV3HostPanel::ResolveFinalScoreUiShakeDuration(profile, true), 2.79f, 1e-4f);
}

// ---- The cinematic's profile, on the real screen ----

TEST_F(SettlementScreenTest, TheCinematicGrowsWithTheRankAndTheScore) {
  Saved().CultivateData = NewSeededRun(RunSeed);
  Open();
  PlantV3RunData run;
  run.SelectedProtocol = ProtocolType::Natural;
  run.SettlementDisplayFinalScore = 600;
  struct Case {
    PlantV3Rank Rank;
    float ChargeScale;
    float ChargeSeconds;
  };
  for (const Case& step :
       {Case{PlantV3Rank::D, 0.9832f, 0.35f}, Case{PlantV3Rank::C, 0.965f, 0.35f}, Case{PlantV3Rank::B, 0.923f, 1.215f},
        Case{PlantV3Rank::A, 0.881f, 1.605f}, Case{PlantV3Rank::S, 0.86f, 1.8f}}) {
    run.FinalPlantRank = step.Rank;
    const FinalScoreCinematicProfile profile = _panel->BuildFinalScoreCinematicProfile(run);
    EXPECT_NEAR(profile.PlantChargeTargetScale, step.ChargeScale, 1e-4f) << int(step.Rank);
    EXPECT_NEAR(profile.PlantChargeDuration, step.ChargeSeconds, 1e-4f) << int(step.Rank);
  }
  // The weakest score and the strongest.
  FinalScoreCinematicProfile weakest = _panel->BuildFinalScoreCinematicProfile(run);
  EXPECT_EQ(weakest.ParticleCount, 24);
  EXPECT_NEAR(weakest.WhiteHoldSeconds, 0.12f, 1e-4f);
  EXPECT_NEAR(weakest.UiShakeScaleMax, 0.08f, 1e-4f);
  EXPECT_NEAR(weakest.PlantBoomScale, 1.18f, 1e-4f);
  EXPECT_NEAR(weakest.PlantBoomDuration, 0.35f, 1e-4f);
  run.SettlementDisplayFinalScore = 20000;
  run.FinalGlobalEvolution = true;
  const FinalScoreCinematicProfile strongest = _panel->BuildFinalScoreCinematicProfile(run);
  EXPECT_EQ(strongest.ParticleCount, 96);
  EXPECT_NEAR(strongest.WhiteHoldSeconds, 0.75f, 1e-4f);
  EXPECT_NEAR(strongest.UiShakeScaleMax, 1.15f, 1e-4f);
  EXPECT_NEAR(strongest.PlantBoomScale, 1.64f, 1e-4f);
  EXPECT_NEAR(strongest.PlantBoomDuration, 0.38f, 1e-4f);
  // A lost protocol takes the short ending, whose plant neither charges nor waits.
  run.ProtocolResult = std::make_shared<ProtocolResult>();
  run.ProtocolResult->Finished = run.ProtocolResult->Lost = true;
  EXPECT_EQ(_panel->BuildFinalScoreCinematicProfile(run).PlantChargeDuration, 0);
  EXPECT_EQ(_panel->BuildFinalScoreCinematicProfile(run).PlantChargeTargetScale, 1);
  // No score flies no beans.
  run.SettlementDisplayFinalScore = 0;
  EXPECT_EQ(_panel->BuildFinalScoreCinematicProfile(run).ParticleCount, 0);
}

// ---- Paying, and the top bar ----

TEST_F(SettlementScreenTest, TheSettlementPaysAtOnceAndTheTopBarCatchesUpAsTheRewardsLand) {
  BeginAtSettlement(true);
  const int64_t goldBefore = Saved().GoldCurrency();
  const int64_t pointsBefore = Saved().PointCurrency();
  RunUntilSettled();
  const int gold = Run().SettlementExtraGoldReward;
  const int points = Run().SettlementResearchReward;
  ASSERT_GT(points, 0);
  // Paid the moment the run is settled, and held back on the bar until the fly-ins land.
  EXPECT_EQ(Saved().GoldCurrency(), goldBefore + gold);
  EXPECT_EQ(Saved().PointCurrency(), pointsBefore + points);
  EXPECT_EQ(TopBar()->MoneyDynamicData().TotalValue, gold);
  EXPECT_EQ(TopBar()->PointDynamicData().TotalValue, points);
  for (int step = 1; step <= 12 && _panel->IsAfkBusy(); ++step) {
    RunSeconds(0.5);
    Shot(fmt::format("settlement-{:02}", step));
  }
  WaitUntilIdle();
  RunSeconds(3);
  Shot("settlement-settled");
  EXPECT_TRUE(_panel->GetNode().FindDescendant("Settlement")->IsActiveInHierarchy());
  EXPECT_EQ(_panel->HeldSettlementGold() + _panel->HeldSettlementResearch(), 0);
  EXPECT_EQ(TopBar()->MoneyDynamicData().TotalValue, 0);
  EXPECT_EQ(TopBar()->PointDynamicData().TotalValue, 0);
  EXPECT_EQ(Saved().GoldCurrency(), goldBefore + gold);
  EXPECT_EQ(Saved().PointCurrency(), pointsBefore + points);
}

TEST_F(SettlementScreenTest, ClosingInTheMiddleLetsGoOfWhatNeverFlew) {
  BeginAtSettlement(false);
  RunUntilSettled();
  RunSeconds(0.3);
  EXPECT_GT(TopBar()->PointDynamicData().TotalValue, 0);
  UIManager::Instance()->CloseView(UIPanel::PlantV3HostPanel);
  RunSeconds(4);
  EXPECT_EQ(TopBar()->MoneyDynamicData().TotalValue, 0);
  EXPECT_EQ(TopBar()->PointDynamicData().TotalValue, 0);
}

// The share of an evolution pays only once the game has lost the focus to the share sheet and has it back, which the
// desktop's stand-in does as a phone would.
TEST_F(SettlementScreenTest, TheShareOfAnEvolutionPaysOnceTheShareSheetHasComeAndGone) {
  BeginAtSettlement(true);
  RunUntilSettled();
  WaitUntilIdle();
  RunSeconds(1);
  ASSERT_TRUE(CanTap("EvolutionTip/Share"));
  const int64_t gold = Saved().GoldCurrency();
  Do("tap EvolutionTip/Share");
  RunSeconds(3);
  EXPECT_EQ(Saved().GoldCurrency(), gold + 100);
  EXPECT_TRUE(Run().EvolutionShareRewardClaimed);
  EXPECT_FALSE(CanTap("EvolutionTip/Share"));
  EXPECT_TRUE(CanTap("PlantV3HostPanel/Close"));
}

// A run settled but left before its cinematic never showed its evolution: the resumed screen records it, and leaves
// a hybrid's mark to the cinematic.
TEST_F(SettlementScreenTest, AnEvolutionResumedBeforeItsCinematicIsRecordedUnlessItIsAHybrids) {
  for (const bool hybrid : {false, true}) {
    SCOPED_TRACE(hybrid);
    IllustratedSaveGateway::ReplaceData(std::make_shared<IllustratedSaveData>());
    BeginAtSettlement(true, ProtocolType::Natural, true, hybrid);
    ASSERT_EQ(Run().CurrentPhase, PlantV3Phase::Submit);
    ASSERT_TRUE(Run().FinalGlobalEvolution);
    EXPECT_EQ(IllustratedSaveGateway::Data()->EntryMap.Count(), hybrid ? 0 : 1);
    EXPECT_EQ(IllustratedSaveGateway::Data()->HybridAppearanceShownEntryMap.Count(), 0);
    EXPECT_FALSE(_panel->IsAfkBusy());
    UIManager::Instance()->CloseView(UIPanel::PlantV3HostPanel);
    RunSeconds(0.1);
  }
}

// The way into the collection room shows once the room is unlocked. The plant goes in with the look it was grown with,
// and counts once; a full cabinet, or a room that cannot be written, refuses it with a banner, and the run stays
// settled on this screen with nothing counted.
TEST_F(SettlementScreenTest, TheCollectionButtonShowsOnceTheRoomIsOpenKeepsThePlantAndARefusalKeepsTheRun) {
  BeginAtSettlement(false);
  RunUntilSettled();
  WaitUntilIdle();
  RunSeconds(1);
  EXPECT_TRUE(CanTap("Actions/Assess"));
  EXPECT_FALSE(CanTap("Actions/Collect"));
  FeatureUnlockFlow::CompleteFeatureIntro(FeatureUnlockFlow::CollectionRoom);
  UIManager::Instance()->CloseView(UIPanel::PlantV3HostPanel);
  RunSeconds(0.1);
  Open();
  RunSeconds(0.5);
  ASSERT_TRUE(CanTap("Actions/Collect"));
  Shot("settlement-collection");
  const auto log = std::make_shared<BannerLog>();
  EventManager::Instance()->BindEvent(GameEventCode::PropTip, {log.get(), &BannerLog::OnBanner});
  std::vector<std::string>& banners = log->Texts;
  const auto kept = [] {
    return AchievementMgr::Instance()->GetAchieveCount(AchievementCode::PutPlantToCollectionRoom);
  };
  const int64_t saved = kept();
  const std::shared_ptr<PlantSkinData> grown = Saved().CultivateData->PlantSkinData;
  const std::filesystem::path roomFile = CollectionRoomMessagePackStorage::GetFilePath(Account::Instance()->LocalId());

  // A folder where the room's file goes: the room cannot be written.
  ASSERT_TRUE(CollectionRoomSaveGateway::MainData()->PlantSlots.empty());
  std::filesystem::create_directories(roomFile);
  ExpectError("[CollectionRoomMessagePackStorage] 保存失败");
  Do("tap Actions/Collect");
  RunSeconds(0.5);
  EXPECT_EQ(banners, std::vector<std::string>{"当前植物放入收藏室失败"});
  EXPECT_TRUE(UIManager::Instance()->IsOpenedView(UIPanel::PlantV3HostPanel));
  EXPECT_EQ(Run().CurrentPhase, PlantV3Phase::Submit);
  EXPECT_EQ(Saved().CultivateData->PlantSkinData, grown);
  EXPECT_TRUE(CollectionRoomSaveGateway::MainData()->PlantSlots.empty());
  EXPECT_NE(QuestManager::Instance()->GetQuestVar("Main_10080_SavePlant"), 1);
  EXPECT_EQ(kept(), saved);
  EXPECT_TRUE(CanTap("Actions/Assess"));

  // Once it can, the plant goes in, and the screen closes.
  std::filesystem::remove(roomFile);
  banners.clear();
  Do("tap Actions/Collect");
  RunSeconds(0.5);
  EXPECT_TRUE(banners.empty());
  EXPECT_FALSE(UIManager::Instance()->IsOpenedView(UIPanel::PlantV3HostPanel));
  EXPECT_FALSE(Saved().CultivateData);
  ASSERT_EQ(CollectionRoomSaveGateway::MainData()->PlantSlots.size(), 1u);
  EXPECT_EQ(CollectionRoomSaveGateway::MainData()->PlantSlots[0]->PlantData->Skin, grown);
  EXPECT_EQ(QuestManager::Instance()->GetQuestVar("Main_10080_SavePlant"), 1);
  EXPECT_EQ(kept(), saved + 1);

  // The next plant finds the one place taken.
  BeginAtSettlement(false);
  RunUntilSettled();
  WaitUntilIdle();
  RunSeconds(1);
  ASSERT_TRUE(CanTap("Actions/Collect"));
  Do("tap Actions/Collect");
  RunSeconds(0.5);
  EXPECT_EQ(banners, std::vector<std::string>{"当前展柜已满"});
  EXPECT_TRUE(UIManager::Instance()->IsOpenedView(UIPanel::PlantV3HostPanel));
  EXPECT_EQ(Run().CurrentPhase, PlantV3Phase::Submit);
  EXPECT_EQ(kept(), saved + 1);
  EXPECT_EQ(CollectionRoomSaveGateway::MainData()->PlantSlots.size(), 1u);

  // An hour later the room shows the very plant that was grown, its freshness an hour shorter and running.
  const std::vector<PlantNodeData> grownNodes = grown->Nodes();
  const float freshness = CollectionRoomSaveGateway::MainData()->PlantSlots[0]->PlantData->BaseFreshDurationSeconds;
  Do("quit");
  Launch({}, {540, 960}, 2, DateTime(2026, 3, 2, 11));
  RunToHome();
  UIManager::Instance()->OpenView(UIPanel::BagPanel);
  RunSeconds(1);
  Shot("room-after-restart");
  const Ref<BagPanel> room = UIManager::Instance()->GetViewModule<BagPanel>(UIPanel::BagPanel);
  ASSERT_TRUE(room && room->CurrentSelection());
  const std::shared_ptr<PlantInventoryData> shown = room->CurrentSelection()->PlantData();
  ASSERT_TRUE(shown && shown->Skin);
  EXPECT_EQ(shown->Skin->Nodes(), grownNodes);
  EXPECT_NEAR(shown->ExpirationHandler->RemainingTime(), freshness - 3600, 120);
  const std::optional<std::string> left = TextAt("ItemTime");
  ASSERT_TRUE(left);
  RunSeconds(2);
  EXPECT_NE(TextAt("ItemTime"), left) << "the countdown runs";
  EXPECT_EQ(kept(), saved + 1);
}

// The first time a look evolves globally at rank S, the capsule plays and the catalogue records the look; the same look
// a second time shows neither.
TEST_F(SettlementScreenTest, OnlyTheFirstRankSEvolutionOfALookPlaysTheCapsuleAndIsRecorded) {
  IllustratedSaveGateway::ReplaceData(std::make_shared<IllustratedSaveData>());
  for (const bool first : {true, false}) {
    SCOPED_TRACE(first);
    BeginAtSettlement(true);
    RunUntilSettled();
    bool capsule = false;
    for (int frame = 0; frame < 60 * 30 && _panel->IsAfkBusy(); ++frame) {
      RunSeconds(1.0 / 60);
      capsule |= UIManager::Instance()->IsOpenedView(UIPanel::CultivateLoadingPanel);
    }
    ASSERT_FALSE(_panel->IsAfkBusy());
    ASSERT_TRUE(Run().FinalGlobalEvolution);
    ASSERT_EQ(Run().FinalPlantRank, PlantV3Rank::S);
    EXPECT_EQ(capsule, first);
    EXPECT_EQ(IllustratedSaveGateway::Data()->EntryMap.Count(), 1);
    UIManager::Instance()->CloseView(UIPanel::PlantV3HostPanel);
    RunSeconds(0.1);
  }
}

// ---- Quitting anywhere ----

// A settlement broken off by a quit at any half second ends, after a restart, with the same gold, research points,
// achievements and catalogue as one that was watched to its end. Each begins from a new player, as the first did.
TEST_F(SettlementScreenTest, AQuitAtAnyHalfSecondOfASettlementLosesAndRepeatsNothing) {
  BeginAtSettlement(true, ProtocolType::Precision);
  ASSERT_EQ(Measure().CatalogueEntries, 0u);
  const Outcome start = Measure();
  RunUntilSettled();
  WaitUntilIdle();
  RunSeconds(3);
  const Outcome unbroken = Measure();
  ASSERT_EQ(unbroken.CatalogueEntries, 1u);
  ASSERT_GT(unbroken.Points, start.Points);
  // The bar's counters end on the account's figures.
  EXPECT_EQ(TopBar()->MoneyDynamicData().TotalValue, 0);
  EXPECT_EQ(TopBar()->PointDynamicData().TotalValue, 0);

  const double length = 12;
  for (double quitAt = 0; quitAt <= length && !HasFailure(); quitAt += 0.5) {
    SCOPED_TRACE(quitAt);
    Do("quit");
    std::filesystem::remove_all(DataFolder().Path());
    std::filesystem::create_directories(DataFolder().Path());
    LaunchPastTheOpening({540, 960});
    BeginAtSettlement(true, ProtocolType::Precision);
    ASSERT_EQ(Measure(), start);
    RunSeconds(quitAt);
    Restart();
    RunUntilSettled();
    WaitUntilIdle();
    RunSeconds(3);
    EXPECT_EQ(Measure(), unbroken);
    EXPECT_EQ(Run().CurrentPhase, PlantV3Phase::Submit);
  }
}

// ---- Resuming ----

TEST_F(SettlementScreenTest, ASettledRunResumesOnItsFinalScoreWithNoPresentation) {
  BeginAtSettlement(false);
  RunUntilSettled();
  WaitUntilIdle();
  UIManager::Instance()->CloseView(UIPanel::PlantV3HostPanel);
  RunSeconds(0.1);
  Open();
  const Ref<SettlementView> view =
      _panel->GetNode().FindDescendant("Settlement")->GetComponentInChildren<SettlementView>();
  EXPECT_TRUE(view->HasFinalSummaryShown());
  EXPECT_FALSE(_panel->IsAfkBusy());
  EXPECT_TRUE(_panel->CanAfkOpenAssessment());
}

// The desk of the protocol stays behind the settled screen: the final score's card covers it down to its foot, leaving
// no more of it beneath than beside the card, and stays clear of the buttons under it.
TEST_F(SettlementScreenTest, TheFinalScoreCardLeavesNoStripOfTheDeskBeneathIt) {
  BeginAtSettlement(false);
  RunUntilSettled();
  WaitUntilIdle();
  RunSeconds(1);
  const Ref<Node> settlement = _panel->GetNode().FindDescendant("Settlement");
  const Rect card = ScreenBounds(*settlement->FindDescendant("Final"));
  const Ref<Node> stage = _panel->GetNode().FindDescendant("Stage");
  ASSERT_TRUE(stage && stage->IsActiveInHierarchy());
  const Rect desk = ScreenBounds(*stage->Find("Desk"));
  const float beside = card.Min.x - desk.Min.x;
  const float beneath = card.Min.y - desk.Min.y;
  EXPECT_GE(beneath, 0);
  EXPECT_LE(beneath, beside + 1);
  const Rect assess = ScreenBounds(*settlement->FindDescendant("Assess"));
  EXPECT_TRUE(card.Intersection(assess).IsEmpty());
}

TEST_F(SettlementScreenTest, ARunLeftInItsSettlementSettlesByItselfOnReopening) {
  BeginAtSettlement(false);
  // The screen opened on a run in Settlement and starts it without a press.
  RunUntilSettled();
  EXPECT_TRUE(_panel->IsSettlementResolveRunning());
  WaitUntilIdle();
  EXPECT_TRUE(_panel->CanAfkOpenAssessment());
}

}  // namespace
}  // namespace sprout
