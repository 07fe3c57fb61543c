/*
 * Drives the currency events AddGold, AddRP and AddExp and checks what an active SystemScript
 * makes of them: the new balance, the coin achievement count and the banner text. Events carry an
 * amount and an optional flag that asks for a banner. BannerLog listens for PropTip and collects
 * the texts, so a test can tell a silent change from a shown one.
 */
#include "game/startup/account/AccountRecords.h"
#include "home/achievements/AchievementMgr.h"
#include "home/economy/SystemScript.h"
#include "support/Accounts.h"
#include "support/PanelTest.h"
#include "ui/view/events/EventManager.h"

namespace sprout {
namespace {

// What the banner was asked to show.
struct BannerLog : Object {
  // Value 0 of a PropTip event is the finished banner text, markup included.
  void OnBanner(const EventArg& arg) { Texts.push_back(arg.GetValue<std::string>(0)); }

  std::vector<std::string> Texts;
};

class SystemScriptTest : public PanelTest {
 protected:
  SystemScriptTest() {
    LoadAccountAndStartClock();
    _script->Active();
    // The handler is given a raw pointer; the fixture's _banners owns the log while a test runs.
    EventManager::Instance()->BindEvent(GameEventCode::PropTip, {_banners.get(), &BannerLog::OnBanner});
  }

  static AccountGameData& Game() { return *Account::Instance()->AccountGameData; }
  const std::vector<std::string>& Banners() const { return _banners->Texts; }
  static int64_t TotalCoin() { return AchievementMgr::Instance()->GetAchieveCount(AchievementCode::TotalCoin); }

 private:
  std::shared_ptr<SystemScript> _script = std::make_shared<SystemScript>();
  std::shared_ptr<BannerLog> _banners = std::make_shared<BannerLog>();
};

TEST_F(SystemScriptTest, ShownGoldCountsTowardsTheCoinAchievements) {
  EventManager::Instance()->SendEvent(GameEventCode::AddGold, 100);
  EXPECT_EQ(Game().GoldCurrency(), 100);
  EXPECT_EQ(TotalCoin(), 100);
  EXPECT_THAT(Banners(), testing::ElementsAre("金币 <sprite name=gold> <b><color=#00FF00>+100</color></b>"));

  EventManager::Instance()->SendEvent(GameEventCode::AddGold, 100, false);
  // With the flag false the gold is still credited, 100 + 100 = 200, but neither the achievement
  // count nor the banners move.
  EXPECT_EQ(Game().GoldCurrency(), 200);
  EXPECT_EQ(TotalCoin(), 100);
  EXPECT_EQ(Banners().size(), 1u);
}

TEST_F(SystemScriptTest, ASpendStopsAtNothingAndShowsItsLossOnlyWhenAsked) {
  Game().Currency.Write(30);
  EventManager::Instance()->SendEvent(GameEventCode::AddGold, -50, false);
  // 30 - 50 is held at 0 instead of going to -20.
  EXPECT_EQ(Game().GoldCurrency(), 0);
  EXPECT_THAT(Banners(), testing::IsEmpty());

  EventManager::Instance()->SendEvent(GameEventCode::AddRP, -5, true);
  EXPECT_THAT(Banners(), testing::ElementsAre("科技点 <sprite name=point> <b><color=#FF0000>-5</color></b>"));
}

TEST_F(SystemScriptTest, PointsAndExperienceShowNoBannerUnlessAsked) {
  EventManager::Instance()->SendEvent(GameEventCode::AddRP, 5);
  EXPECT_EQ(Game().PointCurrency(), 5);
  EventManager::Instance()->SendEvent(GameEventCode::AddExp, -3, true);
  // Experience has no floor at zero, and a loss shows no banner even when asked for.
  EXPECT_EQ(Game().ResearchInstituteData->TotalExp, -3);
  EXPECT_THAT(Banners(), testing::IsEmpty());
  EventManager::Instance()->SendEvent(GameEventCode::AddExp, 8, true);
  // The banner shows the change, +8, not the resulting total of 5.
  EXPECT_THAT(Banners(), testing::ElementsAre("经验 <sprite name=exp> <b><color=#00FF00>+8</color></b>"));
}

TEST_F(SystemScriptTest, AmountsRoundHalvesToEven) {
  EventManager::Instance()->SendEvent(GameEventCode::AddGold, 2.5, false);
  EXPECT_EQ(Game().GoldCurrency(), 2);
  EventManager::Instance()->SendEvent(GameEventCode::AddGold, 3.5f, false);
  // 2.5 became 2 and 3.5 becomes 4, so the sum is 6; rounding halves up would give 7. Both double
  // and float amounts are accepted.
  EXPECT_EQ(Game().GoldCurrency(), 6);
}

TEST_F(SystemScriptTest, AnEventWithoutItsAmountChangesNothing) {
  ExpectWarning("缺少数额");
  EventManager::Instance()->SendEvent(GameEventCode::AddGold);
  EXPECT_EQ(Game().GoldCurrency(), 0);
}

}  // namespace
}  // namespace sprout
