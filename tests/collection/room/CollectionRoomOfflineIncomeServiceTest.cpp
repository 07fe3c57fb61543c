/*
 * Sets up plants and pending amounts in the room's saves, settles absences of chosen lengths, and
 * checks what becomes pending, what a claim pays and what reaches the disk. The time that each
 * plant was fresh during an absence turns into gold and points, these join the pending record, and
 * a claim moves them into the account. The accessors reach the same saves that the service
 * changes, so a test can lay a starting state in memory and read the result there. Pending income
 * and account lie in separate documents, so the later tests refuse writes or restart the engine
 * between the two.
 */
#include <filesystem>
#include <functional>
#include <stdexcept>

#include "collection/room/CollectionRoomOfflineIncomeService.h"
#include "collection/room/CollectionRoomPendingIncomeData.h"
#include "collection/room/CollectionRoomSaveData.h"
#include "collection/room/CollectionRoomSaveGateway.h"
#include "engine/system/Clock.h"
#include "engine/system/Files.h"
#include "framework/saves/SaveManager.h"
#include "framework/text/TimeDateExp.h"
#include "game/startup/clock/OfflineMgr.h"
#include "home/heat/HeatEngineConfig.h"
#include "support/Accounts.h"
#include "support/DiskFailure.h"
#include "support/EngineTest.h"
#include "support/LogCheck.h"
#include "ui/view/UIManager.h"
#include "ui/view/events/EventManager.h"

namespace sprout {
namespace {

using Service = CollectionRoomOfflineIncomeService;

constexpr double Hour = 3600;

class CollectionRoomOfflineIncomeServiceTest : public EngineTest {
 protected:
  CollectionRoomOfflineIncomeServiceTest() { LoadAccountAndStartClock(); }

  static int64_t NowStamp() { return TimeDateExp::ToTimeStamp13(OfflineMgr::LivedNow()); }

  // A plant that became fresh `agoSeconds` ago and stays fresh for `freshSeconds`.
  static void Keep(int rarity, double agoSeconds, double freshSeconds) {
    auto slot = std::make_shared<InventorySlot>();
    slot->Index = int(Room().PlantSlots.size());
    auto plant = std::make_shared<PlantInventoryData>();
    // The start stamp is in milliseconds and the duration in seconds, hence the factor of 1000 on
    // one of them only. Freshness left now is `freshSeconds - agoSeconds`: ten hours ago with
    // twenty hours to run leaves ten, and six hours ago with four to run ended two hours ago.
    plant->ExpirationHandler =
        std::make_shared<OfflineTimeHandler>(NowStamp() - int64_t(agoSeconds * 1000), float(freshSeconds));
    slot->Set(3000, 1, "", rarity, plant);
    // This changes the room in memory only. A test that restarts the engine has to save the room
    // first, or the plant is gone at the next start.
    Room().PlantSlots.push_back(slot);
  }

  // Fetched anew at each call and not kept in the fixture, so that the tests read the current data
  // after a Reload or a Restart.
  static CollectionRoomSaveData& Room() { return *CollectionRoomSaveGateway::MainData(); }
  static CollectionRoomPendingIncomeData& Pending() { return *CollectionRoomSaveGateway::PendingIncomeData(); }
  static Service& Income() { return *Service::Instance(); }
  static int64_t Gold() { return Account::Instance()->AccountGameData->GoldCurrency(); }
  static int64_t Points() { return Account::Instance()->AccountGameData->PointCurrency(); }
  static double Ug() { return HeatEngineConfig::DynamicUg(); }
  static double Ur() { return HeatEngineConfig::DynamicUr(); }

  // Codes recorded this way share one list in the order of arrival, so a test can check the order
  // between different events as well as the absence of one. The handler holds a pointer to the
  // fixture.
  void Record(int code) {
    EventManager::Instance()->BindEvent(
        code, UIEventHandler([this, code](const EventArg& event) { Events.emplace_back(code, event); }));
  }

  std::vector<std::pair<int, EventArg>> Events;
};

TEST_F(CollectionRoomOfflineIncomeServiceTest, EachRarityEarnsItsShareOfTheUnitsPerFourFreshHours) {
  // With a unit of zero, each expected amount below would be zero too, and the table would prove
  // nothing.
  ASSERT_GT(Ug(), 0);
  ASSERT_GT(Ur(), 0);
  // The amounts are shares of a unit for one full cycle. Points start at rarity 3, and values
  // outside 1 to 5, here 0 and 9, earn the same as rarity 1.
  const struct {
    int Rarity;
    double Gold;
    double Points;
  } cases[] = {{5, 2.5, 1.5}, {4, 2, 1}, {3, 1.5, 0.5}, {2, 1, 0}, {1, 0.5, 0}, {0, 0.5, 0}, {9, 0.5, 0}};
  for (const auto& item : cases) {
    const auto income = Service::CalculateLinearIncome(item.Rarity, 240);
    EXPECT_EQ(income.GoldAmount, RoundToLong(item.Gold * Ug())) << item.Rarity;
    EXPECT_EQ(income.RpAmount, RoundToLong(item.Points * Ur())) << item.Rarity;
    EXPECT_EQ(income.CycleCount, 1) << item.Rarity;
  }
}

TEST_F(CollectionRoomOfflineIncomeServiceTest, AnAbsenceIsPaidForTheTimeEachPlantWasFreshInIt) {
  Keep(5, 10 * Hour, 20 * Hour);  // fresh the whole four hours
  Keep(2, 6 * Hour, 4 * Hour);    // fresh for the first two of them
  Keep(4, 30 * Hour, 20 * Hour);  // gone off before the absence began
  const auto income = Income().SettleOfflineIncome(TimeSpan::FromHours(4));
  // Gold is rounded for each plant and then added, so 3.4 and 0.4 would make 3, not the 4 of their
  // rounded sum. The second plant was fresh for two of the four hours, half a cycle, which halves
  // its one unit.
  EXPECT_EQ(income.GoldAmount, RoundToLong(2.5 * Ug()) + RoundToLong(0.5 * Ug()));
  EXPECT_EQ(income.RpAmount, RoundToLong(1.5 * Ur()));
  EXPECT_EQ(income.CycleCount, 1);
  // The whole absence is reported, not the hours in which a given plant was fresh.
  EXPECT_EQ(income.OfflineSeconds, 4 * Hour);
  EXPECT_EQ(Pending().PendingOfflineGold, income.GoldAmount);
  EXPECT_EQ(Pending().PendingOfflineSeconds, 4 * Hour);

  // Written at once: a fresh read of the files finds it.
  CollectionRoomSaveGateway::Reload();
  EXPECT_EQ(Pending().PendingOfflineGold, income.GoldAmount);
  EXPECT_EQ(Pending().PendingOfflineCycles, 1);
}

TEST_F(CollectionRoomOfflineIncomeServiceTest, AmountsRoundThroughAFloatHalfToEven) {
  // A C plant earns one unit of gold per cycle, so these are the minutes for half-units.
  for (const auto [units, expected] : {std::pair{2.5, 2}, {3.5, 4}}) {
    // The cycle's formula turned round: with `units / Ug()` cycles, a plant that earns one unit
    // per cycle comes to exactly `units` of gold. Of the two cases, 2.5 giving 2 rules out
    // rounding halves up, and 3.5 giving 4 rules out cutting the fraction off.
    const double minutes = units / Ug() * Service::IncomeCycleMinutes;
    EXPECT_EQ(Service::CalculateLinearIncome(2, minutes).GoldAmount, expected) << units;
  }
}

TEST_F(CollectionRoomOfflineIncomeServiceTest, OnlyTheLatestPartOfAnAbsenceCountsUpToTwoDays) {
  Keep(2, 60 * Hour, 100 * Hour);
  // Forty-seven of the forty-eight hours are used up, so one hour of the ten still counts. That is
  // a quarter of a four-hour cycle, and so a quarter of the unit.
  Pending().PendingOfflineSeconds = 47 * Hour;
  Pending().PendingOfflineGold = 10;
  const auto income = Income().SettleOfflineIncome(TimeSpan::FromHours(10));
  EXPECT_EQ(income.OfflineSeconds, Hour);
  EXPECT_EQ(income.GoldAmount, RoundToLong(Ug() / 4));
  EXPECT_EQ(Pending().PendingOfflineSeconds, 48 * Hour);

  const auto full = Income().SettleOfflineIncome(TimeSpan::FromHours(5));
  // With no time left to fill, the call answers with all that is pending, while the call before it
  // answered with just what it had added.
  EXPECT_EQ(full.GoldAmount, 10 + income.GoldAmount);
  EXPECT_EQ(Pending().PendingOfflineGold, 10 + income.GoldAmount);
  EXPECT_EQ(Pending().PendingOfflineSeconds, 48 * Hour);
}

TEST_F(CollectionRoomOfflineIncomeServiceTest, AnAbsenceThatEarnedNothingIsNotCounted) {
  // This plant went stale 49 hours ago, well before the three-hour absence began.
  Keep(5, 50 * Hour, Hour);
  Pending().PendingOfflineSeconds = 100;
  EXPECT_FALSE(Income().SettleOfflineIncome(TimeSpan::FromHours(3)).HasReward());
  EXPECT_FALSE(Income().SettleOfflineIncome(TimeSpan::FromSeconds(-5)).HasReward());
  // Had the three hours been counted, this would be 10,900. Time that earned nothing must not use
  // up the two days that later absences can fill.
  EXPECT_EQ(Pending().PendingOfflineSeconds, 100);
}

TEST_F(CollectionRoomOfflineIncomeServiceTest, MoreThanTwoDaysPendingShrinksInProportionAndIsWrittenBack) {
  // Twice the limit gives a factor of one half: 1000 gold becomes 500 and 7 cycles become 3.5,
  // rounded to 4. The negative points do not become -2 but are raised to 0.
  Pending().PendingOfflineSeconds = 2 * Service::MaxPendingOfflineSeconds;
  Pending().PendingOfflineGold = 1000;
  Pending().PendingOfflineRp = -4;
  Pending().PendingOfflineCycles = 7;
  // Asking for the pending income is not a mere read: it also brings the stored record within the
  // limit and saves it, which the Reload below confirms.
  const auto pending = Income().GetPendingIncome();
  EXPECT_EQ(pending.OfflineSeconds, Service::MaxPendingOfflineSeconds);
  EXPECT_EQ(pending.GoldAmount, 500);
  EXPECT_EQ(pending.RpAmount, 0);
  EXPECT_EQ(pending.CycleCount, 4);
  CollectionRoomSaveGateway::Reload();
  EXPECT_EQ(Pending().PendingOfflineGold, 500);
  EXPECT_EQ(Pending().PendingOfflineSeconds, Service::MaxPendingOfflineSeconds);
}

TEST_F(CollectionRoomOfflineIncomeServiceTest, ClaimingNothingChangesNothing) {
  Record(GameEventCode::Update_Price);
  Record(GameEventCode::AddGoldByAnim);
  Income().RequestShowOfflineTipOnNextHomeFocus();
  const auto claimed = Income().ClaimPendingIncome(true, Vec2(10, 20));
  EXPECT_FALSE(claimed.HasReward());
  EXPECT_TRUE(Events.empty());
  EXPECT_FALSE(Account::Instance()->IsDirty(SaveData::Game));
  // A claim of nothing leaves the requested tip standing. The first call takes the request away,
  // so the second finds none.
  EXPECT_TRUE(Income().TryConsumeOfflineTipOnNextHomeFocus());
  EXPECT_FALSE(Income().TryConsumeOfflineTipOnNextHomeFocus());
}

TEST_F(CollectionRoomOfflineIncomeServiceTest, AClaimFromAPlacePaysAtOnceAndOnlyFliesTheRewardsIn) {
  for (const int code : {GameEventCode::AddGoldByAnim, GameEventCode::AddRpByAnim, GameEventCode::Update_Price}) {
    Record(code);
  }
  const int64_t gold = Gold();
  // More than an int can hold. The account gets the full amount, while the event, which carries an
  // int, gets the largest int instead of a wrapped number.
  Pending().PendingOfflineGold = int64_t(3'000'000'000);
  Pending().PendingOfflineRp = 12;
  Pending().PendingOfflineSeconds = 500;
  const auto claimed = Income().ClaimPendingIncome(false, Vec2(10, 20));
  EXPECT_EQ(claimed.GoldAmount, 3'000'000'000);
  EXPECT_EQ(Gold(), gold + 3'000'000'000);
  // Update_Price is recorded too, so a count of two also shows that a claim from a place does not
  // raise it.
  ASSERT_EQ(Events.size(), 2u);
  EXPECT_EQ(Events[0].first, GameEventCode::AddGoldByAnim);
  EXPECT_EQ(Events[0].second.GetValue<int>(0), 2147483647);
  EXPECT_EQ(Events[0].second.GetValue<Vec2>(1), Vec2(10, 20));
  EXPECT_FALSE(Events[0].second.GetValue<bool>(2));
  EXPECT_TRUE(Events[0].second.GetValue<bool>(3));
  EXPECT_EQ(Events[1].first, GameEventCode::AddRpByAnim);
  EXPECT_EQ(Events[1].second.GetValue<int>(0), 12);

  // Cleared, and on the disk.
  CollectionRoomSaveGateway::Reload();
  EXPECT_FALSE(Pending().HasReward());
  EXPECT_EQ(Pending().PendingOfflineSeconds, 0);
  EXPECT_FALSE(Account::Instance()->IsDirty(SaveData::Game));
}

TEST_F(CollectionRoomOfflineIncomeServiceTest, AClaimFromNowhereRefreshesThePricesAndMayShowABannerForEach) {
  Record(GameEventCode::Update_Price);
  Record(GameEventCode::AddGoldByAnim);
  // With no views, each banner is a warning that its panel is missing.
  constexpr std::string_view Banner = "未找到指定table --- PropTipPanel";
  ExpectWarning(std::string(Banner));
  for (const bool showTip : {false, true}) {
    Events.clear();
    // Banners are counted as a difference, since the log keeps those of earlier passes. Gold and
    // points are both pending, which makes two banners when tips are wanted.
    const int banners = CountLogged(Banner);
    Pending().PendingOfflineGold = 40;
    Pending().PendingOfflineRp = 3;
    Income().ClaimPendingIncome(showTip, std::nullopt);
    ASSERT_EQ(Events.size(), 1u);
    EXPECT_EQ(Events[0].first, GameEventCode::Update_Price);
    EXPECT_EQ(CountLogged(Banner) - banners, showTip ? 2 : 0);
  }
}

TEST_F(CollectionRoomOfflineIncomeServiceTest, AListenerThatFailsCannotHaveTheIncomePaidTwice) {
  EventManager::Instance()->BindEvent(GameEventCode::AddGoldByAnim,
                                      UIEventHandler([](const EventArg&) { throw std::runtime_error("no top bar"); }));
  const int64_t gold = Gold();
  Pending().PendingOfflineGold = 70;
  // The exception reaches the caller, but by then the gold is paid and the pending amount cleared.
  // If the event went out before the clearing, the second claim would pay another 70.
  EXPECT_THROW(Income().ClaimPendingIncome(false, Vec2(1, 1)), std::runtime_error);
  EXPECT_EQ(Gold(), gold + 70);
  EXPECT_FALSE(Income().ClaimPendingIncome(false, Vec2(1, 1)).HasReward());
  EXPECT_EQ(Gold(), gold + 70);
}

// What the pending income's file holds, whatever the gateway holds in memory.
int64_t GoldPendingOnTheDisk() {
  // A separate record reads the file, so the gateway's data in memory stays untouched, which a
  // Reload would not allow. A file without data counts as zero.
  CollectionRoomPendingIncomePersistentData record;
  record.Load();
  return record.PendingIncomeData ? record.PendingIncomeData->PendingOfflineGold : 0;
}

// The room's documents' folder takes nothing, as on a disk that is full.
// As a disk full for the large game document but not for the small pending income.
void RefuseTheGameDocument() {
  // The refusal lasts until the gate is reset or the engine goes, so a caller that wants the disk
  // back in the same run has to clear `Allows` itself.
  RefuseChangesTo(SaveManager::Instance()->PathOf(SaveData::Game, Account::Instance()->LocalId()));
}

// The cleared income follows the claim's pay to the disk. While the game document cannot be written, the disk still
// offers the income; after the next write of the game document that works, it is cleared there too.
TEST_F(CollectionRoomOfflineIncomeServiceTest, AClaimWhoseGameDocumentIsNotWrittenLeavesTheIncomeOfferedOnTheDisk) {
  const std::filesystem::path documents = DataFolder() / "system";
  const struct {
    const char* what;
    std::function<void()> claim;
  } failures[] = {
      {"the game document refused",
       [&] {
         RefuseTheGameDocument();
         Income().ClaimPendingIncome(false, Vec2(1, 1));
         Singletons::Get<DiskGate>().Allows = nullptr;
       }},
      {"one operation failing once",
       [&] {
         // Just the first operation under the documents' folder fails and later ones succeed. So
         // the claim must itself hold back the cleared income; the disk would take it.
         const DiskFailure failure(1, DiskFailure::Once, documents);
         Income().ClaimPendingIncome(false, Vec2(1, 1));
         EXPECT_TRUE(failure.HasStruck());
       }},
  };
  ExpectError("写入存档失败");
  for (const auto& failure : failures) {
    SCOPED_TRACE(failure.what);
    Pending().PendingOfflineGold = 500;
    // Both documents are written first, so that the disk offers exactly 500 and the account is not
    // dirty before the claim.
    ASSERT_TRUE(CollectionRoomSaveGateway::SavePendingIncomeData());
    ASSERT_TRUE(Account::Instance()->ForceSave(SaveData::Game));
    const int64_t gold = Gold();
    failure.claim();
    EXPECT_EQ(Gold(), gold + 500);
    EXPECT_TRUE(Account::Instance()->IsDirty(SaveData::Game));
    EXPECT_EQ(GoldPendingOnTheDisk(), 500) << "lost, were the game ended now";

    // This write puts the paid gold on the disk, and the cleared income goes after it. The restart
    // then has to find the gold raised by 500 once, with nothing left to claim.
    EXPECT_TRUE(Account::Instance()->FlushIfDirty());
    EXPECT_EQ(GoldPendingOnTheDisk(), 0);
    Restart();
    LoadAccountAndStartClock();
    EXPECT_EQ(Gold(), gold + 500);
    EXPECT_FALSE(Income().GetPendingIncome().HasReward());
  }
}

// A game that quits while the game document is still refused comes back with the income unclaimed and offered again.
TEST_F(CollectionRoomOfflineIncomeServiceTest, AQuitWhileTheClaimCannotBeWrittenOffersTheIncomeAgain) {
  Pending().PendingOfflineGold = 500;
  ASSERT_TRUE(CollectionRoomSaveGateway::SavePendingIncomeData());
  ASSERT_TRUE(Account::Instance()->ForceSave(SaveData::Game));
  const int64_t gold = Gold();
  ExpectError("写入存档失败");
  RefuseTheGameDocument();
  Income().ClaimPendingIncome(false, Vec2(1, 1));
  // The quit's writes meet the same refusal; the gate goes with the engine.
  Restart();
  LoadAccountAndStartClock();
  // The pay existed in memory alone and went with the engine. Old gold together with 500 still
  // pending means that the income is neither lost nor doubled.
  EXPECT_EQ(Gold(), gold);
  EXPECT_EQ(Income().GetPendingIncome().GoldAmount, 500);
}

TEST_F(CollectionRoomOfflineIncomeServiceTest, AStartAfterAnAbsenceSettlesItOnceEvenWhenTheGameIsKilledBeforeTheClaim) {
  Keep(3, 0, 24 * Hour);
  CollectionRoomSaveGateway::SaveMainData();
  Account::Instance()->ForceSave(SaveData::Game);
  Restart();
  // The clock moves between the restart and the load, because the load is what settles the
  // absence.
  Clock::StartVirtual(Clock::Now().AddHours(8));
  LoadAccountAndStartClock();
  const auto first = Income().GetPendingIncome();
  // The expected figure rounds one cycle and doubles it: 4.4 per cycle would make 8, where
  // rounding the 8.8 of both would make 9.
  EXPECT_EQ(first.GoldAmount, RoundToLong(1.5 * Ug()) * 2);
  EXPECT_NEAR(first.OfflineSeconds, 8 * Hour, 1);
  EXPECT_EQ(first.CycleCount, 2);
  EXPECT_TRUE(Income().TryConsumeOfflineTipOnNextHomeFocus());

  // Killed: nothing more is written. The next start sees no new absence, but still shows what is waiting.
  Restart();
  LoadAccountAndStartClock();
  // The same amount as before shows that the first start had already written its settlement, and
  // that the second did not add the eight hours again.
  EXPECT_EQ(Income().GetPendingIncome().GoldAmount, first.GoldAmount);
  EXPECT_TRUE(Income().TryConsumeOfflineTipOnNextHomeFocus());

  const int64_t gold = Gold();
  Income().ClaimPendingIncome(false, std::nullopt);
  EXPECT_EQ(Gold(), gold + first.GoldAmount);
  Restart();
  LoadAccountAndStartClock();
  EXPECT_FALSE(Income().HasPendingIncome());
  EXPECT_EQ(Gold(), gold + first.GoldAmount);
}

}  // namespace
}  // namespace sprout
