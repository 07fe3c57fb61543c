/*
 * Checks how reward strings such as "smallGold:3" are turned into display text and into changes on
 * the account. A string is wrapped in an ActionParser, GetRewardDisplayText words it, and
 * GrantReward acts on it, with an optional quest supplying the place a reward flies from. The
 * fixture loads an account, activates a SystemScript and then registers the executors of
 * GameRewardExtensions, so these tests read results straight from the account's record. Critical
 * hits are random, which is why several expectations accept two amounts.
 */
#include "framework/random/RandomUtils.h"
#include "game/startup/account/AccountRecords.h"
#include "home/economy/GameRewardExtensions.h"
#include "home/economy/SystemScript.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "story/quests/QuestsPackage.h"
#include "support/Accounts.h"
#include "support/PanelTest.h"
#include "ui/view/events/EventManager.h"

namespace sprout {
namespace {

class RewardTokenUtilTest : public PanelTest {
 protected:
  RewardTokenUtilTest() {
    LoadAccountAndStartClock();
    _script->Active();
    RewardTokenUtil::RegisterFrom<GameRewardExtensions>();
  }

  static AccountGameData& Game() { return *Account::Instance()->AccountGameData; }

  // Grants the action many times; answers the distinct amounts of gold that one grant gave.
  static std::set<int64_t> GoldPerGrant(std::string_view action, int grants = 60) {
    // The balance carries over between grants, so the difference is recorded. The set keeps the
    // amounts distinct and ascending, the order ElementsAre needs.
    std::set<int64_t> amounts;
    const ActionParser parser(action);
    for (int grant = 0; grant < grants; ++grant) {
      const int64_t before = Game().GoldCurrency();
      RewardTokenUtil::GrantReward(nullptr, &parser);
      amounts.insert(Game().GoldCurrency() - before);
    }
    return amounts;
  }

 private:
  std::shared_ptr<SystemScript> _script = std::make_shared<SystemScript>();
};

TEST_F(RewardTokenUtilTest, KeywordsShowTheirUnitsAndCounts) {
  struct Case {
    std::string Action;
    std::string Text;
  };
  // Keywords match in either case, and a count of 1 is left out of the text. For unlockSeed the
  // number is the seed's ID, not a count. An unknown keyword comes back bare, without its number
  // or a line break.
  for (const Case& row :
       {Case{"smallGold", "少量<sprite name=gold>\n"}, Case{"BIGGOLD:3", "大量<sprite name=gold> x3\n"},
        Case{"smallRP:2", "少量<sprite name=point> x2\n"}, Case{"bigExp:1", "大量<sprite name=exp>\n"},
        Case{"unlockSeed:3", "解锁种子ID 3\n"}, Case{"mystery:2", "mystery"}}) {
    const ActionParser parser(row.Action);
    EXPECT_EQ(RewardTokenUtil::GetRewardDisplayText(&parser), row.Text) << row.Action;
  }
  EXPECT_EQ(RewardTokenUtil::GetRewardDisplayText(nullptr), "");
}

TEST_F(RewardTokenUtilTest, AGrantIsItsAmountOrACriticalHalfAgain) {
  // A critical hit multiplies by 1.5, after the count: 3 x 1050 = 3150, or 4725.
  EXPECT_THAT(GoldPerGrant("smallGold"), testing::ElementsAre(1050, 1575));
  EXPECT_THAT(GoldPerGrant("smallGold:3"), testing::ElementsAre(3150, 4725));
}

TEST_F(RewardTokenUtilTest, AnOwnedSeedGrantsItsFallback) {
  // Seed 3 is owned, so the bracketed reward replaces the unlock in both the text and the grant: 2
  // x 2100 = 4200 gold, or 6300 on a critical hit.
  Game().UnlockSeedList = {0, 3};
  const ActionParser owned("unlockSeed:3,[bigGold:2]");
  EXPECT_EQ(RewardTokenUtil::GetRewardDisplayText(&owned), "大量<sprite name=gold> x2\n");
  RewardTokenUtil::GrantReward(nullptr, &owned);
  EXPECT_THAT(Game().GoldCurrency(), testing::AnyOf(4200, 6300));

  const ActionParser fresh("unlockSeed:1,[bigGold:2]");
  RewardTokenUtil::GrantReward(nullptr, &fresh);
  // A seed not yet owned is appended behind the others, and its fallback is not used.
  EXPECT_THAT(Game().UnlockSeedList, testing::ElementsAre(0, 3, 1));
  EXPECT_EQ(ResearchInstituteMgr::Instance()->PendingSeedUnlockId(), 1);
}

TEST_F(RewardTokenUtilTest, ExperienceRewardsReachTheInstitute) {
  const ActionParser parser("smallExp:3");
  RewardTokenUtil::GrantReward(nullptr, &parser);
  // 22.5 on a critical hit, to the even neighbour.
  EXPECT_THAT(Game().ResearchInstituteData->TotalExp, testing::AnyOf(15, 22));
  EXPECT_TRUE(ResearchInstituteMgr::Instance()->HasPendingExpLevelUp());
}

TEST_F(RewardTokenUtilTest, AQuestClaimedWithATapFliesItsRewardFromThere) {
  std::vector<Vec2> flownFrom;
  // Value 1 of the event is the position the reward flies from.
  const UIEventHandler onFlight = [&](const EventArg& event) { flownFrom.push_back(event.GetValue<Vec2>(1)); };
  EventManager::Instance()->BindEvent(GameEventCode::AddRpByAnim, onFlight);

  QuestRuntimeData quest;
  quest.ID = 7;
  quest.SC = SubmitContent{.IsShowEffect = true, .ShowPosition = {120, 340}};
  const ActionParser parser("bigRP");
  RewardTokenUtil::GrantReward(&quest, &parser);
  EXPECT_THAT(flownFrom, testing::ElementsAre(Vec2(120, 340)));
  // A claim without the effect, or none at all, credits at once.
  quest.SC->IsShowEffect = false;
  RewardTokenUtil::GrantReward(&quest, &parser);
  quest.SC.reset();
  RewardTokenUtil::GrantReward(&quest, &parser);
  EXPECT_EQ(flownFrom.size(), 1);
  EXPECT_GE(Game().PointCurrency(), 30);

  // The handler holds a reference to the local flownFrom, so it must be unbound before the test
  // returns.
  EventManager::Instance()->UnBindEvent(GameEventCode::AddRpByAnim, onFlight);
}

TEST_F(RewardTokenUtilTest, AnUnknownKeywordGrantsNothing) {
  ExpectWarning("No Executor Found: mystery");
  const ActionParser parser("mystery:5");
  RewardTokenUtil::GrantReward(nullptr, &parser);
  EXPECT_EQ(Game().GoldCurrency(), 0);
}

TEST_F(RewardTokenUtilTest, TheSignInFormFliesOnlyWhatItKnows) {
  const ActionParser gold("smallRP");
  EXPECT_TRUE(GameRewardExtensions::TryGrantRewardWithCustomPosition(&gold, {100, 200}));
  const ActionParser seed("unlockSeed:4");
  // GrantReward accepts unlockSeed, but this form refuses it by returning false, as it does a null
  // parser.
  EXPECT_FALSE(GameRewardExtensions::TryGrantRewardWithCustomPosition(&seed, {100, 200}));
  EXPECT_FALSE(GameRewardExtensions::TryGrantRewardWithCustomPosition(nullptr, {100, 200}));
}

}  // namespace
}  // namespace sprout
