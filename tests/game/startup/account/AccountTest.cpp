/*
 * Checks the account's two documents, game and system: what a new account holds, what survives a
 * restart or a login, and in which order the two reach the disk. Changes are made in memory and
 * marked dirty, then written by a flush, at once or behind the frame; the tests read the files
 * back to see what arrived. The central rule is that the system document, which holds the mark of
 * a claim, must not get to the disk ahead of the game document, which holds its pay. DiskGate and
 * DiskFailure break the writes at chosen points to try that rule.
 */
#include <functional>

#include "engine/system/Clock.h"
#include "engine/system/Files.h"
#include "framework/json/QJsonUtility.h"
#include "framework/random/RoomMgr.h"
#include "framework/saves/SaveManager.h"
#include "game/startup/account/AccountRecords.h"
#include "game/startup/assets/GameConstConfig.h"
#include "support/Accounts.h"
#include "support/DiskFailure.h"
#include "support/EngineTest.h"
#include "ui/view/events/EventManager.h"

namespace sprout {
namespace {

using AccountTest = EngineTest;

// Looks the document up at each call, because a restart or a login loads it again and a reference
// kept from before would not show the new one.
AccountGameData& GameDocument() {
  return *Account::Instance()->AccountGameData;
}

TEST_F(AccountTest, AFreshAccountHasEveryRecord) {
  // These two questions come before the load, since the load is what creates the account.
  EXPECT_FALSE(Account::IsLoaded());
  EXPECT_FALSE(Account::HasInstance());
  const Ref<Account> account = LoadAccount();
  EXPECT_TRUE(Account::IsLoaded());
  EXPECT_THAT(account->LocalId(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));

  const AccountGameData& game = GameDocument();
  EXPECT_EQ(game.SaveVersion, 6);
  EXPECT_EQ(game.CurHangUpLevelCount->Read(), GameConstConfig::Instance()->MaxHangUpLevelAdCount);
  ASSERT_TRUE(GameConstConfig::Instance()->AFKRobotConfig);
  EXPECT_EQ(game.ResearchInstituteData->DaysToExpo, 15);
  EXPECT_TRUE(game.HeatEngineData && game.SkillTreeData && game.QuestsPackageData && game.AchievementData);
  EXPECT_TRUE(game.PlayerNewsData && game.SignInData && account->AccountSystemData->GoldClaimTimeHandler);
  // This record is the one that a new account does without; the checks above require the others to
  // be there.
  EXPECT_FALSE(game.CultivateData);
  EXPECT_EQ(account->AccountSystemData->AdShowCount->Read(), 99);

  const std::string json = QJsonUtility::ToJson(game);
  EXPECT_THAT(json, testing::HasSubstr(R"("UnlockSeedList":[0])"));
  EXPECT_THAT(json, testing::HasSubstr(R"("MvpStrategyLevels":{"GREEN":0,"BLUE":0,"RED":0})"));
  EXPECT_THAT(json, testing::HasSubstr(R"("MvpStrategy":{"GREEN":false,"BLUE":false,"RED":false})"));
}

TEST_F(AccountTest, EveryFeaturesRecordComesBackAfterARestart) {
  // The key has its top bit set and is odd, so it would change if it passed through a signed
  // 64-bit integer or were rounded to a double on its way through the file.
  constexpr uint64_t NodeKey = 0xfedc'ba98'7654'3211;
  LoadAccountAndStartClock();
  AccountGameData& game = GameDocument();
  game.CultivateData = std::make_shared<UserCultivateData>();
  game.CultivateData->PlantSkinData->NodeMap.Set(NodeKey, {.Key = NodeKey, .SpriteIndex = 0xffff});
  game.CultivateData->GrowthOptionLog.Set(GrowthOptionConfig::EType::Oxygen, -1);
  game.CultivateData->PhaseContext = std::make_shared<PhaseExecutionContext>();
  game.CultivateData->PhaseContext->StrategyResults["RED"] = std::make_shared<StrategyResult>();
  game.CultivateData->V3RunData = std::make_shared<PlantV3RunData>();
  PlantV3Card& card = game.CultivateData->V3RunData->PrecisionDealerCards.emplace_back();
  card.CardId = 7;
  card.CardDrawState = CardDrawState::Back;
  const auto quest = std::make_shared<QuestRuntimeData>();
  quest->ExpirationTimer = OfflineTimeHandler::CreateHandler(3600);
  quest->ActionContext->Children.Set("playStory", std::make_shared<ExecutionContext>());
  quest->ActionContext->Children["playStory"]->Set("StoryTag", "opening");
  game.QuestsPackageData->AppendQuestIds.push_back(quest);
  game.InventorySlots.push_back(std::make_shared<InventorySlot>());
  game.InventorySlots[0]->PlantData = std::make_shared<PlantInventoryData>();
  game.PlantHistoryDataDict["2"].push_back(std::make_shared<PlantHistoryData>());
  game.SkillTreeData->ProtocolSkillLevels["BLUE"].push_back({3, "眼力", true, 2});
  game.ResearchInstituteData->ExpoHistoryList.push_back(std::make_shared<ExpoHistoryRecord>());
  // Five thousand million does not fit in 32 bits, so a narrower count would come back changed.
  game.AchievementData->AchievementInfos.push_back({AchievementCode::WatchAd, 5'000'000'000});
  const std::string before = QJsonUtility::ToJson(game);

  Restart();
  LoadAccount();
  // Equal texts prove that nothing was lost between writing and reading, but a field that is not
  // written at all would be missing from both. The checks that follow therefore look at single
  // values.
  EXPECT_EQ(QJsonUtility::ToJson(GameDocument()), before);
  const UserCultivateData& plant = *GameDocument().CultivateData;
  EXPECT_EQ(plant.PlantSkinData->NodeMap[NodeKey].Key, NodeKey);
  const PlantV3RunData& run = *plant.V3RunData;
  EXPECT_EQ(run.PrecisionDealerCards.at(0).CardId, 7);
  EXPECT_EQ(run.PrecisionDealerCards.at(0).CardDrawState, CardDrawState::Back);
  // Records that were left null must come back null and not as empty objects.
  EXPECT_FALSE(run.Phase1Result || run.Phase2Result || run.ProtocolResult || run.SettlementCardBasePlantData);
}

TEST_F(AccountTest, ALoginKeepsTheTableAndDropsWhatWasNotWritten) {
  const Ref<Account> account = LoadAccountAndStartClock();
  const std::string localId = account->LocalId();
  GameDocument().OverlyCurrency(300, false);
  EXPECT_TRUE(account->FlushIfDirty());
  GameDocument().OverlyCurrency(50, false);
  RunSeconds(2);

  account->SetLogin("player-1", 1);
  EXPECT_EQ(account->UserID(), "player-1");
  // The login loads the document from the file again: the 300 had been flushed, and the 50 added
  // afterwards is gone. The two seconds online were not written either, so the duration is back
  // near 0.
  EXPECT_EQ(GameDocument().GoldCurrency(), 300);
  EXPECT_NEAR(GameDocument().OnlineAwardDuration->CurDuration(), 0, 0.01);
  account->SetLogout();
  EXPECT_EQ(account->UserID(), localId);
}

TEST_F(AccountTest, ADocumentThatCouldNotBeWrittenIsTriedAgain) {
  const Ref<Account> account = LoadAccount();
  account->AccountSystemData->BGMValue = 0.5f;
  account->Save(SaveData::System);
  ExpectError("写入存档失败");
  // The first disk operation fails and the disk stays down until End. The failed flush must leave
  // the document dirty, or the second flush would have nothing to write.
  DiskFailure failure(1, DiskFailure::Crash);
  EXPECT_FALSE(account->FlushIfDirty());
  failure.End();
  EXPECT_TRUE(account->FlushIfDirty());

  // This failure waits for the first disk operation. With nothing dirty, the flush succeeds
  // without touching the disk, so it does not strike.
  const DiskFailure untouched(1);
  EXPECT_TRUE(account->FlushIfDirty());
  EXPECT_FALSE(untouched.HasStruck());
}

// The document is taken as it was when it was handed over, and reading it waits for the write. One that could not be
// written is dirty, and the next flush writes it.
TEST_F(AccountTest, ADocumentWrittenBehindTheFrameIsTakenAsItWasAndTriedAgainWhenItFails) {
  const Ref<Account> account = LoadAccount();
  GameDocument().OverlyCurrency(300, false);
  account->WriteBehind(SaveData::Game);
  GameDocument().OverlyCurrency(50, false);
  // The load waits for the write that is under way. It finds 300 and not 350, because the document
  // was taken when it was handed over.
  const auto written = SaveManager::Instance()->Load<AccountGameData>(SaveData::Game, account->LocalId());
  ASSERT_TRUE(written);
  EXPECT_EQ(written->GoldCurrency(), 300);

  ExpectError("写入存档失败");
  DiskFailure failure(1, DiskFailure::Crash);
  account->WriteBehind(SaveData::Game);
  // The failure has to show here although the write runs behind the frame. Only a document that is
  // dirty again is picked up by the flush below, which brings the 350 to the disk.
  EXPECT_TRUE(account->IsDirty(SaveData::Game));
  failure.End();
  EXPECT_TRUE(account->FlushIfDirty());
  EXPECT_EQ(SaveManager::Instance()->Load<AccountGameData>(SaveData::Game, account->LocalId())->GoldCurrency(), 350);
}

// What a claim marks in the system document, as a free draw's cooldown, reaches the disk with what it paid, whichever
// way the game document is written at once.
TEST_F(AccountTest, AWriteOfTheGameDocumentTakesTheSystemDocumentsChangesWithIt) {
  const Ref<Account> account = LoadAccount();
  const struct {
    const char* what;
    float volume;
    std::function<void()> write;
  } cases[] = {
      {"at once", 0.5f, [&] { EXPECT_TRUE(account->ForceSave(SaveData::Game)); }},
      {"behind the frame", 0.75f, [&] { account->WriteBehind(SaveData::Game); }},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    // Each case uses another volume, so the second cannot pass on what the first one wrote.
    account->AccountSystemData->BGMValue = test.volume;
    account->Save(SaveData::System);
    test.write();
    EXPECT_FALSE(account->IsDirty(SaveData::System));
    const auto written = SaveManager::Instance()->Load<AccountSystemData>(SaveData::System, account->LocalId());
    ASSERT_TRUE(written);
    EXPECT_EQ(written->BGMValue, test.volume);
  }
}

// The ways in which the game document is written with the system document's changes after it: a write of the system
// document alone takes the game document's changes first.
struct GameWrite {
  const char* What;
  std::function<void(Account&)> Write;
};
// The results of the writes are dropped, because the tests below make some of them fail on purpose
// and judge by the files and the dirty marks.
const GameWrite GameWrites[] = {
    {"at a pause or a quit", [](Account& account) { account.FlushIfDirty(); }},
    {"at once", [](Account& account) { account.ForceSave(SaveData::Game); }},
    {"behind the frame", [](Account& account) { account.WriteBehind(SaveData::Game); }},
    {"the system document at once", [](Account& account) { account.ForceSave(SaveData::System); }},
    {"the system document behind the frame", [](Account& account) { account.WriteBehind(SaveData::System); }},
};

// One value from each document: the gold stands for what a claim pays, the volume for what it
// marks. The same pair also carries the values in memory, so the two can be compared.
struct OnDisk {
  int64_t Gold = 0;
  float Volume = 0;
};

// Both results are used without a check, so the two files must already exist and be readable when
// this is called.
OnDisk Written() {
  const SaveControl<SaveData>& store = *SaveManager::Instance();
  const std::string& table = Account::Instance()->LocalId();
  return {.Gold = store.Load<AccountGameData>(SaveData::Game, table)->GoldCurrency(),
          .Volume = store.Load<AccountSystemData>(SaveData::System, table)->BGMValue};
}

// What a claim pays, in the game document, and what it marks, in the system document.
OnDisk ClaimInMemory(Account& account) {
  // Both values change with each claim, so an old value on the disk cannot pass for the new one.
  // Steps of 0.125 are exact in binary, which lets the tests compare the volumes for equality.
  // Nothing is written here; Save only marks both documents.
  GameDocument().OverlyCurrency(100, false);
  account.AccountSystemData->BGMValue += 0.125f;
  account.Save();
  return {.Gold = GameDocument().GoldCurrency(), .Volume = account.AccountSystemData->BGMValue};
}

// A mark never reaches the disk before what it marks: while the game document cannot be written, the system document
// waits, dirty, and the next write that works takes both.
TEST_F(AccountTest, TheSystemDocumentWaitsWhileTheGameDocumentIsRefused) {
  const Ref<Account> account = LoadAccount();
  const std::string gamePath = SaveManager::Instance()->PathOf(SaveData::Game, account->LocalId());
  ExpectError("写入存档失败");
  for (const GameWrite& write : GameWrites) {
    SCOPED_TRACE(write.What);
    const OnDisk before = Written();
    const OnDisk claimed = ClaimInMemory(*account);
    // Reading stays possible, but other operations on the game file, and on names that begin with
    // its path, are refused. The system file itself could be written, so it is the order of the
    // two writes that must hold it back.
    Singletons::Get<DiskGate>().Allows = [&](DiskOperation operation, const std::filesystem::path& path) {
      return operation == DiskOperation::Read || !path.string().starts_with(gamePath);
    };
    write.Write(*account);
    Singletons::Get<DiskGate>().Allows = nullptr;
    EXPECT_EQ(Written().Volume, before.Volume);
    EXPECT_TRUE(account->IsDirty(SaveData::Game));
    EXPECT_TRUE(account->IsDirty(SaveData::System));

    // With the disk open again, one flush has to bring both halves of the claim, without a new
    // mark from the caller.
    EXPECT_TRUE(account->FlushIfDirty());
    EXPECT_EQ(Written().Gold, claimed.Gold);
    EXPECT_EQ(Written().Volume, claimed.Volume);
  }
}

// Each disk operation of the two writes fails in turn, once: the system document's change is on the disk only with the
// game document's, and the next write has both.
TEST_F(AccountTest, OneFailedDiskOperationNeverLeavesTheSystemDocumentAheadOfTheGame) {
  const Ref<Account> account = LoadAccount();
  // Each failure is logged in its own words, by the operation that failed.
  ExpectError("");
  AllowWarnings();
  for (const GameWrite& write : GameWrites) {
    SCOPED_TRACE(write.What);
    int operations = 0;
    // The pass number chooses the operation that fails, and the first pass in which none fails
    // ends the loop. With four operations, passes one to four are struck and the fifth is not, so
    // the count ends at 5.
    for (bool struck = true; struck; ++operations) {
      SCOPED_TRACE(operations + 1);
      const OnDisk claimed = ClaimInMemory(*account);
      {
        // The failure lives only in this block, so the disk works again before the files are read
        // and flushed. HasStruck must be asked before the block ends.
        const DiskFailure failure(operations + 1, DiskFailure::Once, DataFolder());
        write.Write(*account);
        struck = failure.HasStruck();
      }
      const OnDisk after = Written();
      // The rule runs one way: pay on the disk without its mark is allowed here, but a mark
      // without its pay is not.
      if (after.Volume == claimed.Volume) EXPECT_EQ(after.Gold, claimed.Gold) << "the mark is ahead of the pay";
      EXPECT_TRUE(account->FlushIfDirty());
      EXPECT_EQ(Written().Gold, claimed.Gold);
      EXPECT_EQ(Written().Volume, claimed.Volume);
    }
    // More than 4 means that at least four operations were struck, so a write that hardly touched
    // the disk cannot pass unnoticed.
    EXPECT_GT(operations, 4);
  }
}

TEST_F(AccountTest, AmountsMarkTheDocumentAndTellTheScreensOnlyWhenAsked) {
  const Ref<Account> account = LoadAccount();
  int updates = 0;
  EventManager::Instance()->BindEvent(GameEventCode::Update_Price, [&](const EventArg&) { ++updates; });
  GameDocument().OverlyCurrency(300, false);
  EXPECT_TRUE(account->IsDirty(SaveData::Game));
  EXPECT_EQ(updates, 0);
  // Gold stops at zero: 300 less 500 gives 0 and not -200. Experience has no such floor and goes
  // to -3.
  GameDocument().OverlyCurrency(-500, true);
  GameDocument().AddPoint(4, true);
  GameDocument().AddExp(-3, true);
  EXPECT_EQ(updates, 3);
  EXPECT_EQ(GameDocument().GoldCurrency(), 0);
  EXPECT_EQ(GameDocument().PointCurrency(), 4);
  EXPECT_EQ(GameDocument().ResearchInstituteData->TotalExp, -3);

  GameDocument().CompleteActivity(ActivityType::HeatLotterySurvey);
  account->FlushIfDirty();
  // The activity is already listed, so the second call must neither add it again nor mark the
  // document that was just flushed.
  GameDocument().CompleteActivity(ActivityType::HeatLotterySurvey);
  EXPECT_FALSE(account->IsDirty(SaveData::Game));
  EXPECT_EQ(GameDocument().CompletedActivityIds.size(), 1u);
}

TEST_F(AccountTest, TimeOnlineAddsUpOverIdleLevelsAsFarAsTheCap) {
  LoadAccountAndStartClock();
  Clock::Jump(4 * 60);
  RunFrames();
  // The four minutes so far are logged before the level changes, and the nine that follow add up
  // to 13. A further hour would make 73, but the total stops at 20.
  GameDocument().RefreshOfflineAwardLog();
  GameDocument().HangLevel = 1;
  Clock::Jump(9 * 60);
  RunFrames();
  EXPECT_NEAR(GameDocument().GetCurTotalOnlineDuration(), 13, 0.01);
  Clock::Jump(3600);
  RunFrames();
  EXPECT_EQ(GameDocument().GetCurTotalOnlineDuration(), 20);
  EXPECT_EQ(GameDocument().GetCurTotalOnlineAward(), 0);
}

TEST_F(AccountTest, ThePoolsDrawsAreKeptInTheSystemDocument) {
  LoadAccount();
  RoomMgr::Instance()->PoolPushLog(3, 8);
  Account::Instance()->FlushIfDirty();
  Restart();
  LoadAccount();
  // The draw was logged under the same pair of numbers before the restart, so the count of 1 can
  // only have come from the saved document.
  EXPECT_EQ(RoomMgr::Instance()->GetPoolLog(3, 8), 1);
}

}  // namespace
}  // namespace sprout
