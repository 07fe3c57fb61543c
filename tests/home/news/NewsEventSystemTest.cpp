/*
 * Drives the news through its cycle of trigger, read and wait. TryTriggerNews puts an item among
 * the account's unread ones once enough rounds are played, and ReadNews moves it to the read ones,
 * sets the round for the next and notes any follow-up. An unread item blocks the next trigger, so
 * the tests alternate the two calls. The manager and the helpers all work on the record held by
 * the current account.
 */
#include <map>
#include <set>

#include "framework/tables/RofManagerConfig.h"
#include "game/startup/account/AccountRecords.h"
#include "home/news/NewsEventSystem.h"
#include "home/news/PlayerNewsData.h"
#include "institute/research/ResearchInstituteData.h"
#include "support/Accounts.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

class NewsEventSystemTest : public EngineTest {
 protected:
  // The account must be loaded before any helper runs, since the helpers reach through it to its
  // data.
  NewsEventSystemTest() { LoadAccountAndStartClock(); }

  static Ref<NewsEventSystem> News() { return NewsEventSystem::Instance(); }
  // Fetched anew on each call, not kept, because a test may replace the account's record.
  static PlayerNewsData& Record() { return NewsEventSystem::Record(); }
  static ResearchInstituteData& Institute() { return *Account::Instance()->AccountGameData->ResearchInstituteData; }
  static std::vector<const RofNewsEventRow*> Rows() {
    return RofManagerConfig::Instance()->RofNewsEventTable()->GetAllRow();
  }

  // The item that has just arrived, read at once.
  static int ReadArrived() {
    // Needs a trigger that has just succeeded: back() on an empty list is undefined.
    const int id = Record().UnreadIds().back();
    Record().ReadNews(id);
    return id;
  }
};

TEST_F(NewsEventSystemTest, TheBulletinHasADozenItemsInConsecutiveStagesWithSoundFollowUps) {
  const std::vector<const RofNewsEventRow*> rows = Rows();
  // Fatal, because the begin() and rbegin() reads below need at least one row.
  ASSERT_GE(rows.size(), 12u);
  std::set<int> ids;
  std::set<int> stages;
  std::map<int, int> predecessors;
  for (const RofNewsEventRow* row : rows) {
    ids.insert(row->ID);
    stages.insert(row->stage);
    // A Next_ID of -1 means no follow-up. The others are counted by target, so two rows leading to
    // the same item show up as 2.
    if (row->Next_ID != -1) ++predecessors[row->Next_ID];
    EXPECT_FALSE(row->Title.empty()) << row->ID;
    EXPECT_FALSE(row->Content.empty()) << row->ID;
  }
  EXPECT_EQ(*ids.begin(), 1);
  EXPECT_EQ(*stages.begin(), 0);
  // Holds only without gaps: stages 0, 1, 2 give 2 = 3 - 1, while 0 and 2 alone would give 2
  // against 1.
  EXPECT_EQ(*stages.rbegin(), int(stages.size()) - 1);
  for (const auto& [next, count] : predecessors) {
    EXPECT_TRUE(ids.contains(next)) << next;
    EXPECT_EQ(count, 1) << next;
  }
}

TEST_F(NewsEventSystemTest, TheFirstItemComesAtSevenRoundsAndTheNextSevenToThirteenAfterReading) {
  EXPECT_FALSE(News()->TryTriggerNews(6));
  EXPECT_FALSE(News()->HasUnreadNewsToBroadcast());
  EXPECT_TRUE(News()->TryTriggerNews(7));
  EXPECT_TRUE(News()->HasUnreadNewsToBroadcast());
  // Nothing more while one is unread.
  EXPECT_FALSE(News()->TryTriggerNews(40));
  // The wait is counted from the rounds played at the time of reading, so 12 gives a range from 12
  // + 7 = 19 to 12 + 13 = 25.
  Institute().TotalPlayedRounds = 12;
  ReadArrived();
  EXPECT_FALSE(News()->HasUnreadNewsToBroadcast());
  EXPECT_GE(Record().NextEventRound, 19);
  EXPECT_LE(Record().NextEventRound, 25);
}

TEST_F(NewsEventSystemTest, AFollowUpComesNextAndIsNeverDrawnAtRandom) {
  for (const auto& [stage, pool] : News()->MainPool()) {
    for (const RofNewsEventRow* row : pool) {
      EXPECT_NE(row->ID, 4);
      EXPECT_NE(row->ID, 10);
      EXPECT_NE(row->ID, 11);
    }
  }
  // Set by hand, so the test need not wait for a draw that leads to item 10. Reading 10 then makes
  // 11 pending, and reading 11 ends the chain with -1.
  Record().PendingEventID = 10;
  ASSERT_TRUE(News()->TryTriggerNews(7));
  EXPECT_EQ(ReadArrived(), 10);
  EXPECT_EQ(Record().PendingEventID, 11);
  ASSERT_TRUE(News()->TryTriggerNews(100));
  EXPECT_EQ(ReadArrived(), 11);
  EXPECT_EQ(Record().PendingEventID, -1);
}

TEST_F(NewsEventSystemTest, APendingZeroIsNoFollowUp) {
  // The lowest item ID is 1, so a 0 here must count as nothing pending and leave the choice to the
  // pool.
  Record().PendingEventID = 0;
  ASSERT_TRUE(News()->TryTriggerNews(7));
  EXPECT_NE(Record().UnreadIds().back(), 0);
}

TEST_F(NewsEventSystemTest, AUsedUpStageGivesWayToTheNextAndTheLastEndsTheNews) {
  int rounds = 7;
  std::set<int> seen;
  int lastStage = 0;
  while (News()->TryTriggerNews(rounds)) {
    const int id = ReadArrived();
    // insert reports false for an ID already seen, which catches a repeated item.
    EXPECT_TRUE(seen.insert(id).second) << id;
    const int stage = News()->FindRow(id)->stage;
    EXPECT_GE(stage, lastStage) << id;
    lastStage = stage;
    // Moves straight to the round when the next item is due, so a refusal means that the items
    // have run out.
    rounds = Record().NextEventRound;
  }
  EXPECT_EQ(seen.size(), Rows().size());
  EXPECT_EQ(News()->GetRandomEventFromMainPool(), -1);
  // The extra 100 rounds show that the refusal is not a matter of being too early.
  EXPECT_FALSE(News()->TryTriggerNews(rounds + 100));
}

TEST_F(NewsEventSystemTest, ReadingAnItemThatIsNotUnreadChangesNothing) {
  // Item 42 was not delivered, so neither the read list nor the round of the first item, 7, may
  // change.
  Record().ReadNews(42);
  EXPECT_TRUE(Record().ReadIds().empty());
  EXPECT_EQ(Record().NextEventRound, 7);
  ASSERT_TRUE(News()->TryTriggerNews(7));
  const int id = ReadArrived();
  // A second read of the same item must not list it twice.
  Record().ReadNews(id);
  EXPECT_EQ(Record().ReadIds(), std::vector{id});
  EXPECT_EQ(Record().Length(), 1);
  EXPECT_EQ(Record()[0], id);
}

TEST_F(NewsEventSystemTest, TheManagerFollowsTheAccountsRecord) {
  ASSERT_TRUE(News()->TryTriggerNews(7));
  News()->ResetNews();
  EXPECT_FALSE(News()->HasUnreadNewsToBroadcast());
  EXPECT_EQ(Record().NextEventRound, 7);
  // Swaps the whole record. A manager that held on to the old one would leave the new one without
  // the unread item checked below.
  Account::Instance()->AccountGameData->PlayerNewsData = std::make_shared<PlayerNewsData>();
  EXPECT_TRUE(News()->TryTriggerNews(7));
  EXPECT_TRUE(Account::Instance()->AccountGameData->PlayerNewsData->HasUnreadNews());
}

}  // namespace
}  // namespace sprout
