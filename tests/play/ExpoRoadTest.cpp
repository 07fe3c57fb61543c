#include "framework/text/NumberShowText.h"
#include "game/startup/account/Account.h"
#include "institute/expo/ExpoEntryFlowService.h"
#include "institute/expo/ExpoRewardResolver.h"
#include "institute/research/ResearchInstituteData.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "support/RoadTest.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class ExpoRoadTest : public RoadTest {
 protected:
  // Experience and gold from the quests and runs of many days, up to a few points short of the expo's level.
  static void GrowToTheEveOfTheExpo() {
    GainExperienceTo(ResearchInstituteMgr::UNLOCK_LEVEL_EXPO, 5);
    EventManager::Instance()->SendEvent(GameEventCode::AddGold, 60000);
  }

  // From the home, answers the entry's question with "not this time".
  void DeclineExpo() {
    SettleHome();
    const nlohmann::json question =
        WaitFor([](const nlohmann::json& shown) { return ButtonLabelled(shown, "这届先不去") != nullptr; });
    Think();
    Tap(*ButtonLabelled(question, "这届先不去"));
    SettleHome();
  }

  static const ResearchInstituteData& Institute() { return ResearchInstituteMgr::Data(); }

  // The profile's chart of fans once its bars have grown, opened from the home's top bar: each bar in view as its
  // expo's name and its number.
  std::vector<std::string> ReadFansChart() {
    SettleHome();
    TapWhenReady("UserInfoPanel/Account");
    WaitFor([](const nlohmann::json& shown) { return IsOpen(shown, "UserPanel"); });
    Run(2);
    const nlohmann::json look = Look();
    std::vector<std::string> bars;
    for (int column = 1; column <= 7; ++column) {
      const std::string at = fmt::format("Chart/C{}/", column);
      const std::optional<std::string> name = Text(look, at + "Name");
      const std::optional<std::string> value = Text(look, at + "Bar/Value");
      if (name || value) bars.push_back(name.value_or("") + " " + value.value_or(""));
    }
    TapWhenReady("UserPanel/Window/Close");
    return bars;
  }

  static std::string ChartBarOf(const ExpoHistoryRecord& record) {
    return record.ExpoShortName + " " + std::to_string(std::max(0, record.FansGained.TotalFans()));
  }

  // The gold the account holds. The top bar shows large sums cut to four digits ("16.22万" for 162,296), so sums are
  // checked against the account and the bar only against its own way of showing them.
  static int64_t AccountGold() { return Account::Instance()->AccountGameData->GoldCurrency(); }
  void ExpectTopBarShowsTheAccountsGold() {
    EXPECT_EQ(Text(Look(), "UserInfoPanel/Gold/Amount"), NumberShowText::ShowText(AccountGold()));
  }
};

// The expo unlocks, a run is entered, its ticket paid, its ceremony watched and its result read; a whole cycle of runs
// later the next expo comes. The game is closed at every award of the first ceremony, and the expo is found again
// each time, with one ticket and one payout.
TEST_F(ExpoRoadTest, APlayerEntersTwoExposByTaps) {
  PlayOpening();
  GrowToTheEveOfTheExpo();
  SettleHome();
  Restart();

  // The level opens the expo (the quests of the levels on the way may bring it), whose countdown then waits for one
  // run more.
  for (int runs = 0; runs < 3 && !ResearchInstituteMgr::IsExpoUnlocked(); ++runs) {
    PlayRunFromHome("自然协议");
    SettleHome();
  }
  ASSERT_TRUE(ResearchInstituteMgr::IsExpoUnlocked());
  EXPECT_EQ(Institute().DaysToExpo, 1);
  Restart();

  PlayRunFromHome("自然协议");
  EXPECT_LE(Institute().DaysToExpo, 0);
  const int fee = 3000;
  const int64_t goldBefore = AccountGold();
  const Expo first = PlayExpo(/*restartAtEachAward=*/true);
  ASSERT_EQ(Institute().ExpoHistoryList.size(), 1u);
  const ExpoHistoryRecord& record = *Institute().ExpoHistoryList.front();
  EXPECT_EQ(record.TicketFeePaid, fee);
  EXPECT_EQ(AccountGold(), goldBefore - fee + record.RewardGold) << "one ticket and one payout";
  ExpectTopBarShowsTheAccountsGold();
  EXPECT_EQ(first.Restarts, std::max(int(first.Awards.size()), 1));
  // Kept with the test's result (--gtest_output), to show what the ceremony gave.
  RecordProperty("FirstAwards", fmt::format("{}", fmt::join(first.Awards, " | ")));
  RecordProperty("FirstResult", fmt::format("{}", fmt::join(first.Result, " | ")));
  RecordProperty("FirstGold", fmt::format("{} -> {}", first.GoldBefore, first.GoldAfter));
  EXPECT_THAT(first.Result, Contains(HasSubstr("本次")));
  EXPECT_EQ(Institute().DaysToExpo, ResearchInstituteMgr::Instance()->GetExpoRoundsPerExpo(Institute().CurrentRank));
  ExpectSoundScreen();
  Restart();
  EXPECT_EQ(Institute().ExpoHistoryList.size(), 1u) << "the expo is over";
  // The next cycle has begun, and the profile charts the finished expo.
  EXPECT_THAT(ReadFansChart(), testing::ElementsAre(ChartBarOf(*Institute().ExpoHistoryList.front())));

  // The next cycle, run by run, to the next expo.
  for (int runs = 0; runs < 25 && Institute().DaysToExpo > 0; ++runs) {
    PlayRunFromHome("自然协议");
    SettleHome();
  }
  EXPECT_LE(Institute().DaysToExpo, 0);
  const Expo second = PlayExpo();
  ASSERT_EQ(Institute().ExpoHistoryList.size(), 2u);
  EXPECT_EQ(Institute().ExpoHistoryList.back()->ExpoEdition, 2);
  EXPECT_THAT(second.Result, Not(IsEmpty()));
  EXPECT_THAT(ReadFansChart(), testing::ElementsAre(ChartBarOf(*Institute().ExpoHistoryList.front()),
                                                    ChartBarOf(*Institute().ExpoHistoryList.back())));
  RecordProperty("SecondResult", fmt::format("{}", fmt::join(second.Result, " | ")));
  RecordProperty("PlayedMinutes", fmt::format("{:.1f}", PlayedSeconds() / 60));
}

// A player who spends the gold of many days on the protocol it plays, up to level 9, enters only an S run and declines
// the others. The entry that wins has each of its awards presented with the player's plant, named on the result and
// paid with its first-win bonus; the game is closed at every award, and the ticket and the payout are paid once.
TEST_F(ExpoRoadTest, AnEntryWinsItsAwardsAndIsPaidOnce) {
  PlayOpening();
  GrowToTheEveOfTheExpo();
  SettleHome();
  EXPECT_GE(UpgradeProtocol("自然协议", 9), 9);
  for (int runs = 0; runs < 3 && !ResearchInstituteMgr::IsExpoUnlocked(); ++runs) {
    PlayRunFromHome("自然协议");
    SettleHome();
  }
  ASSERT_TRUE(ResearchInstituteMgr::IsExpoUnlocked());

  // What each S entry came to, for the failure below.
  std::vector<std::string> entered;
  for (int cycle = 0; cycle < 8; ++cycle) {
    // A road that has lost its way goes no further.
    if (HasFailure())
      FAIL() << "stopped at cycle " << cycle
             << "; the S entries came to: " << fmt::format("{}", fmt::join(entered, " | "));
    Assessment entry;
    for (int runs = 0; runs < 25 && Institute().DaysToExpo > 0; ++runs) {
      entry = PlayRunFromHome("自然协议");
      SettleHome();
    }
    ASSERT_LE(Institute().DaysToExpo, 0);
    if (entry.Rank != "S") {
      const size_t entered = Institute().ExpoHistoryList.size();
      DeclineExpo();
      EXPECT_EQ(Institute().ExpoHistoryList.size(), entered) << "a declined expo leaves no record";
      continue;
    }
    const int64_t goldBefore = AccountGold();
    const int claimedBefore = Institute().FirstAwardClaimedIds.Count();
    const Expo expo = PlayExpo(/*restartAtEachAward=*/true);
    const ExpoHistoryRecord& record = *Institute().ExpoHistoryList.back();
    EXPECT_GT(record.TicketFeePaid, 0);
    EXPECT_EQ(record.TicketFeePaid, ExpoEntryFlowService::GetExpoTicketFeeByRank(record.ExpoRankSnapshot));
    EXPECT_EQ(AccountGold(), goldBefore - record.TicketFeePaid + record.RewardGold) << "one ticket and one payout";
    EXPECT_EQ(expo.Restarts, std::max(int(expo.Awards.size()), 1));
    entered.push_back(
        fmt::format("{} ({}): {}", record.PlantName, record.PlantTotalScore, fmt::join(record.WonAwards, ", ")));
    if (!record.WonAnyAward) continue;
    EXPECT_THAT(expo.Awards, Not(IsEmpty())) << "a winning entry's awards are presented";

    // Read after the restarts, which make the game's managers anew.
    const StarExpoConfig& config = ResearchInstituteMgr::Instance()->ExpoConfig();
    const ExpoRankRewardDefine& rewards = ExpoRewardResolver::GetRankRewardDefine(config, record.ExpoRankSnapshot);
    int wonGold = 0;
    int firstWins = 0;
    for (const std::string& name : record.WonAwards) {
      const auto award = std::ranges::find(config.AwardList, name, &ExpoAwardItem::awardName);
      ASSERT_NE(award, config.AwardList.end()) << name;
      const bool first = ExpoRewardResolver::IsFirstAwardRewardEnabled(*award);
      firstWins += first;
      wonGold += ExpoRewardResolver::GetBaseGold(rewards, *award) +
                 (first ? ExpoRewardResolver::GetFirstAwardGold(config, *award) : 0);
      EXPECT_TRUE(!first || Institute().HasClaimedFirstAward(ExpoRewardResolver::GetAwardId(*award))) << name;
      EXPECT_THAT(expo.Awards, Contains(AllOf(HasSubstr(record.PlantName), HasSubstr(name))));
      EXPECT_THAT(expo.Result, Contains(AllOf(HasSubstr("本次获奖："), HasSubstr(name))));
    }
    EXPECT_EQ(record.RewardGold, wonGold) << "each award's gold and its first-win bonus";
    EXPECT_EQ(Institute().FirstAwardClaimedIds.Count(), claimedBefore + firstWins) << "each first win claimed once";
    ExpectTopBarShowsTheAccountsGold();
    RecordProperty("WonAwards", fmt::format("{}", fmt::join(expo.Awards, " | ")));
    RecordProperty("WonGold", fmt::format("{} -> {}", goldBefore, AccountGold()));
    RecordProperty("Cycles", cycle + 1);
    return;
  }
  FAIL() << "no S entry won in eight cycles; the S entries came to: " << fmt::format("{}", fmt::join(entered, " | "));
}

// Off a phone the boards are made up on the device. The player opens them from the home, visits a row's room with its
// 参观 and finds that player's plants in the cabinet, then leaves it for the board again.
TEST_F(ExpoRoadTest, ARowOfTheBoardHandsOverItsRoomByTaps) {
  const auto boardInSight = [](const nlohmann::json& shown) {
    return std::ranges::any_of(shown["texts"], [](const nlohmann::json& text) {
      return text["path"].get<std::string>().find("RankingPanel/") != std::string::npos;
    });
  };
  PlayOpening();
  GrowToTheEveOfTheExpo();
  SettleHome();
  TapWhenReady("/Ranking");
  nlohmann::json look = WaitFor(
      [](const nlohmann::json& shown) { return IsOpen(shown, "RankingPanel") && Button(shown, "/Look") != nullptr; });
  // The row's own button, 参观.
  const nlohmann::json visit = *Button(look, "/Look");
  EXPECT_EQ(visit["text"], "参观");
  Think();
  Tap(visit);
  look = WaitFor([](const nlohmann::json& shown) { return Button(shown, "VisitorCloseBtn") != nullptr; });
  Run(1);
  look = Look();
  // Tapped as soon as the board's rows could be, while it was still arriving: the board has gone from sight all the
  // same, and the room is what the player sees.
  EXPECT_FALSE(boardInSight(look));
  const std::string title = Text(look, "PanelTitle").value_or("");
  EXPECT_TRUE(title.ends_with("的收藏室")) << title;
  EXPECT_NE(title, Account::Instance()->UserName + "的收藏室") << "a room not the player's own";
  const std::string cabinet = Text(look, "CabinetText").value_or("");
  EXPECT_TRUE(cabinet.starts_with("展柜:") && !cabinet.starts_with("展柜:0/")) << "the room keeps plants: " << cabinet;
  RecordProperty("Room", fmt::format("{} {}", title, cabinet));
  TapWhenReady("VisitorCloseBtn");
  look = WaitFor(
      [](const nlohmann::json& shown) { return !IsOpen(shown, "BagPanel") && Button(shown, "/Look") != nullptr; });
  EXPECT_TRUE(boardInSight(look)) << "the board is in sight again";
  EXPECT_TRUE(IsOpen(look, "RankingPanel"));
}

}  // namespace
}  // namespace sprout
