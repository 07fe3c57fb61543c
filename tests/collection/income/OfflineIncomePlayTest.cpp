#include <cmath>
#include <cstdlib>
#include <optional>

#include <fmt/format.h>

#include "collection/room/CollectionRoomOfflineIncomeService.h"
#include "framework/text/NumberShowText.h"
#include "game/startup/account/Account.h"
#include "home/heat/HeatEngineConfig.h"
#include "support/Accounts.h"
#include "support/BootTest.h"
#include "support/DiskFailure.h"
#include "support/Folders.h"

namespace sprout {
namespace {

using testing::HasSubstr;

class OfflineIncomePlayTest : public BootTest {
 protected:
  static constexpr glm::ivec2 Size{540, 960};

  static int64_t Gold() { return Account::Instance()->AccountGameData->GoldCurrency(); }

  // Past the pop-ups that come before the tip, when there are any.
  void RunToTip() {
    RunUntil([this] {
      if (CanTap("SignPanel/Window/Close")) Do("tap SignPanel/Window/Close");
      return CanTap("OfflineTipPanel/Window/Body/Buttons/Get");
    });
    Do("run 0.5");
  }

  // A plant kept in the room, fresh for a day, and the game closed.
  void KeepAPlantAndQuit() {
    ASSERT_TRUE(KeepAPlantInTheRoom());
    Do("quit");
  }

  // Eight hours after the first launch.
  static DateTime Later() { return DateTime(2026, 3, 2, 10).AddHours(8); }

  // A plant kept in the room and the game closed, that folder copied to `away`, and the income of eight hours away
  // claimed by a game that nothing stopped. Gives the gold then.
  int64_t KeepAwayAndClaim(const TemporaryFolder& away) {
    LaunchPastTheOpening(Size);
    KeepAPlantAndQuit();
    std::filesystem::copy(DataFolder().Path(), away.Path(), std::filesystem::copy_options::recursive);
    const int64_t paid = LaunchAndClaim(Later());
    Do("quit");
    return paid;
  }

  // Launched at that time, to the home, and whatever income is pending claimed. Gives the gold then.
  int64_t LaunchAndClaim(DateTime now) {
    Launch({}, Size, 1, now);
    RunToHome();
    if (CollectionRoomOfflineIncomeService::Instance()->HasPendingIncome()) {
      RunToTip();
      Do("tap OfflineTipPanel/Window/Body/Buttons/Get");
      Do("run 2");
    }
    return Gold();
  }

  // For a look at the screens: SPROUT_INCOME_SHOTS names a folder.
  void Shot(std::string_view name) {
    if (const char* folder = std::getenv("SPROUT_INCOME_SHOTS")) Do(fmt::format("shot {}/{}.png", folder, name));
  }
};

TEST_F(OfflineIncomePlayTest, EightHoursAwayShowTheIncomeWhichIsPaidOnceEvenAfterTheGameWasKilled) {
  LaunchPastTheOpening(Size);
  KeepAPlantAndQuit();

  const DateTime later = Later();
  Launch({}, Size, 1, later);
  RunToHome();
  RunToTip();
  const CollectionRoomOfflineIncomeResult first = CollectionRoomOfflineIncomeService::Instance()->GetPendingIncome();
  EXPECT_NEAR(first.OfflineSeconds, 8 * 3600, 60);
  EXPECT_EQ(first.GoldAmount, 2 * RoundToLong(1.5 * HeatEngineConfig::DynamicUg()));
  EXPECT_EQ(first.CycleCount, 1);
  EXPECT_THAT(TextAt("Income/Content").value_or(""), HasSubstr("+ " + NumberShowText::ShowText(first.GoldAmount)));
  Shot("tip");

  // Killed with the tip showing, and started a minute later: the first absence is still pending, and only once.
  Kill();
  Launch({}, Size, 1, later.AddHours(1.0 / 60));
  RunToHome();
  RunToTip();
  const CollectionRoomOfflineIncomeResult second = CollectionRoomOfflineIncomeService::Instance()->GetPendingIncome();
  EXPECT_GE(second.GoldAmount, first.GoldAmount);
  EXPECT_LT(second.GoldAmount, first.GoldAmount + 10);
  EXPECT_THAT(TextAt("Income/Content").value_or(""), HasSubstr("+ " + NumberShowText::ShowText(second.GoldAmount)));

  const int64_t gold = Gold();
  Do("tap OfflineTipPanel/Window/Body/Buttons/Get");
  Do("run 0.3");
  Shot("claiming");
  Do("run 2");
  Shot("claimed");
  EXPECT_FALSE(CanTap("OfflineTipPanel/Window/Body/Buttons/Get"));
  EXPECT_EQ(Gold(), gold + second.GoldAmount);

  // Killed again after the claim: it stays paid.
  Kill();
  Launch({}, Size, 1, later.AddHours(1.0 / 60));
  RunToHome();
  EXPECT_FALSE(CollectionRoomOfflineIncomeService::Instance()->HasPendingIncome());
  EXPECT_EQ(Gold(), gold + second.GoldAmount);
}

// A launch with the clock set back a day, and one with it right three hours after the first: the tip offers the hours
// that passed, not the day that the clock skipped twice.
TEST_F(OfflineIncomePlayTest, AClockSetBackADayAndThenRightOffersOnlyTheHoursThatPassed) {
  LaunchPastTheOpening(Size);
  KeepAPlantAndQuit();

  Launch({}, Size, 1, LaunchTime().AddDays(-1));
  RunToHome();
  Do("run 5");
  EXPECT_FALSE(CollectionRoomOfflineIncomeService::Instance()->HasPendingIncome())
      << "nothing under the clock set back";
  Do("quit");

  Launch({}, Size, 1, LaunchTime().AddHours(3));
  RunToHome();
  RunToTip();
  const CollectionRoomOfflineIncomeResult pending = CollectionRoomOfflineIncomeService::Instance()->GetPendingIncome();
  // The launches and the opening took some of the three hours.
  EXPECT_LE(pending.OfflineSeconds, 3 * 3600);
  EXPECT_GT(pending.OfflineSeconds, 3 * 3600 - 600);
  EXPECT_THAT(TextAt("Income/Content").value_or(""),
              HasSubstr(NumberShowText::ShowSecondsTime(std::trunc(pending.OfflineSeconds))));
  EXPECT_LT(pending.GoldAmount, RoundToLong(1.5 * HeatEngineConfig::DynamicUg()));
  Shot("tip-after-a-clock-set-back");
}

// The game is killed at each disk operation of its data folder in turn, from the launch that settles an absence (once
// it has loaded the account) to its claim: whenever that was, the next launch pays the absence once, neither twice nor
// not at all.
TEST_F(OfflineIncomePlayTest, AKillAtAnyDiskOperationOfTheSettlementOrTheClaimPaysTheIncomeOnce) {
  const TemporaryFolder saved;
  const int64_t paid = KeepAwayAndClaim(saved);
  const DateTime later = Later();
  ASSERT_GT(paid, 0);

  ExpectError("");
  ExpectWarning("");
  int operations = 0;
  for (bool struck = true; struck; ++operations) {
    SCOPED_TRACE(operations + 1);
    RestoreDataFolder(saved.Path());
    {
      // From the end of the load, which has tests of its own.
      std::optional<DiskFailure> failure;
      try {
        Launch({}, Size, 1, later);
        for (int frame = 0; frame < 600 && !Account::IsLoaded(); ++frame)
          Try("run 0.016");
        failure.emplace(operations + 1, DiskFailure::CrashAtChanges, DataFolder().Path());
        for (int step = 0; step < 40 && !HasQuit(); ++step) {
          Try("run 0.25");
          if (CanTap("SignPanel/Window/Close")) Try("tap SignPanel/Window/Close");
          if (CanTap("OfflineTipPanel/Window/Body/Buttons/Get")) {
            Try("tap OfflineTipPanel/Window/Body/Buttons/Get");
            Try("run 2");
            break;
          }
        }
      } catch (const std::exception& error) {
        // A launch that cannot read its folder may stop; the next one must still find the player whole.
      }
      struck = !failure || failure->HasStruck();
      Kill();
    }
    const int64_t gold = LaunchAndClaim(later.AddHours(1.0 / 60));
    EXPECT_GE(gold, paid) << "lost";
    EXPECT_LT(gold, paid + 10) << "paid twice";
    Do("quit");
  }
  EXPECT_GT(operations, 10);
  std::printf("%d disk operations\n", operations);
}

// Each disk operation of the claim fails in turn, once, and the game goes on and is closed: the income is paid once.
TEST_F(OfflineIncomePlayTest, AFailedDiskOperationDuringTheClaimNeitherLosesNorRepaysTheIncome) {
  const TemporaryFolder saved;
  const int64_t paid = KeepAwayAndClaim(saved);
  const DateTime later = Later();

  // Each failed write is logged, and tried again at the next save.
  ExpectError("");
  int operations = 0;
  for (bool struck = true; struck; ++operations) {
    SCOPED_TRACE(operations + 1);
    RestoreDataFolder(saved.Path());
    Launch({}, Size, 1, later);
    RunToHome();
    RunToTip();
    {
      DiskFailure failure(operations + 1, DiskFailure::Once, DataFolder().Path());
      Do("tap OfflineTipPanel/Window/Body/Buttons/Get");
      Do("run 2");
      struck = failure.HasStruck();
    }
    Do("quit");
    const int64_t gold = LaunchAndClaim(later.AddHours(1.0 / 60));
    EXPECT_GE(gold, paid) << "lost";
    EXPECT_LT(gold, paid + 10) << "paid twice";
    Do("quit");
  }
  EXPECT_GT(operations, 5);
  std::printf("%d disk operations\n", operations);
}

}  // namespace
}  // namespace sprout
