#include <cstdlib>

#include <fmt/format.h>

#include "collection/room/CollectionRoomOfflineIncomeService.h"
#include "collection/room/CollectionRoomSaveData.h"
#include "collection/room/CollectionRoomSaveGateway.h"
#include "framework/text/NumberShowText.h"
#include "game/startup/account/Account.h"
#include "game/startup/clock/OfflineMgr.h"
#include "home/heat/HeatEngineConfig.h"
#include "support/BootTest.h"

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

  // For a look at the screens: SPROUT_INCOME_SHOTS names a folder.
  void Shot(std::string_view name) {
    if (const char* folder = std::getenv("SPROUT_INCOME_SHOTS")) Do(fmt::format("shot {}/{}.png", folder, name));
  }
};

TEST_F(OfflineIncomePlayTest, EightHoursAwayShowTheIncomeWhichIsPaidOnceEvenAfterTheGameWasKilled) {
  LaunchPastTheOpening(Size);
  // A B plant kept just now, fresh for a day.
  auto slot = std::make_shared<InventorySlot>();
  auto plant = std::make_shared<PlantInventoryData>();
  plant->ExpirationHandler = OfflineMgr::Instance()->CreateTimeHandler(86400);
  slot->Set(3000, 1, "", 3, plant);
  CollectionRoomSaveGateway::MainData()->PlantSlots.push_back(slot);
  ASSERT_TRUE(CollectionRoomSaveGateway::SaveMainData());
  Do("quit");

  const DateTime later = DateTime(2026, 3, 2, 10).AddHours(8);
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

}  // namespace
}  // namespace sprout
