/*
 * Checks the collection room screen, first its static text and date rules and then the opened
 * panel with its dialogs, selection, cabinet and likes. Own-room tests put plants into the save
 * data before opening the panel, then act through the panel, taps or the room service and compare
 * the texts, gold and occupied places. Visitor tests open the panel with arguments that the test
 * keeps a hold of, so that results written into them can be read back. The cloud is replaced by
 * one that answers only when told to, which lets a test deliver answers late or in a different
 * order than they were asked for.
 */
#include <deque>

#include "collection/room/CollectionRoomCloudService.h"
#include "collection/room/CollectionRoomSaveGateway.h"
#include "collection/room/CollectionRoomService.h"
#include "collection/room/screens/BagItem.h"
#include "collection/room/screens/BagPanel.h"
#include "collection/room/screens/InventoryGridView.h"
#include "devtools/plants/Specimen.h"
#include "engine/core/Singletons.h"
#include "engine/system/Clock.h"
#include "framework/tables/RofManagerConfig.h"
#include "game/startup/account/Account.h"
#include "plants/model/UserCultivateData.h"
#include "story/quests/QuestManager.h"
#include "support/Accounts.h"
#include "support/Finger.h"
#include "support/LogCheck.h"
#include "support/PanelTest.h"
#include "ui/view/UIManagerExtend.h"
#include "ui/view/UIPanel.h"

namespace sprout {
namespace {

using testing::Contains;
using testing::Not;

using OwnAnswer = std::shared_ptr<CollectionRoomCloudSocialResult>;
using VisitorAnswer = std::shared_ptr<CollectionRoomCloudVisitorSocialResult>;
using LikeAnswer = std::shared_ptr<CollectionRoomCloudLikeActionResult>;

// Holds every social answer back until the test gives it, and counts what it was asked.
class ScriptedCloud : public CollectionRoomCloudService {
 public:
  Task<OwnAnswer> LoadMySocialSummaryAsync(int /*recentLikeLimit*/) override { return Hold(MyAsks); }
  // The ids are kept apart from the pending answers, so a test can count how often the panel asked
  // without touching the queue.
  Task<VisitorAnswer> LoadVisitorSocialSummaryAsync(std::string playerId, int /*recentLikeLimit*/) override {
    VisitorAsks.push_back(playerId);
    return Hold(VisitorAnswers);
  }
  // Records the wanted state of each request; a single `true` in the list means that one like was
  // sent and no unlike.
  Task<LikeAnswer> SetVisitorLikeAsync(std::string /*playerId*/, bool liked, int /*recentLikeLimit*/) override {
    LikeAsks.push_back(liked);
    return Hold(LikeAnswers);
  }

  // A successful answer of either kind.
  template <class Answer>
  static std::shared_ptr<Answer> Success(int64_t likes, bool likedByMe, std::vector<std::string> likers = {}) {
    auto answer = std::make_shared<Answer>();
    answer->Status = CollectionRoomCloudSocialStatus::Success;
    // The check is made at compile time, so one helper also serves answer types that have no
    // VisitCount member.
    if constexpr (requires { answer->VisitCount; }) answer->VisitCount = 7;
    answer->LikeCount = likes;
    answer->LikedByMe = likedByMe;
    for (std::string& name : likers) {
      // "小红" becomes the id "id-小红" with the name "小红", the same pattern that Visit uses for the
      // room's owner.
      answer->RecentLikes.push_back({.PlayerId = "id-" + name, .PlayerName = name});
    }
    return answer;
  }

  // No test removes an entry, so front() is the oldest request and back() the newest. A deque also
  // leaves earlier sources in place when a further request is added at its end.
  std::deque<CompletionSource<OwnAnswer>> MyAsks;
  std::deque<CompletionSource<VisitorAnswer>> VisitorAnswers;
  std::deque<CompletionSource<LikeAnswer>> LikeAnswers;
  std::vector<std::string> VisitorAsks;
  std::vector<bool> LikeAsks;

 private:
  // Queues a new unfinished source and hands out its task. Whoever awaits it stays suspended until
  // the test calls Complete on that entry.
  template <class Answer>
  static Task<Answer> Hold(std::deque<CompletionSource<Answer>>& queue) {
    queue.emplace_back();
    return queue.back().GetTask();
  }
};

class BagPanelTest : public PanelTest {
 protected:
  // The account is loaded first, then the cloud is registered under its base type, which is how
  // the panel's side and Cloud() both come to find the scripted one.
  BagPanelTest() {
    LoadAccountAndStartClock();
    Singletons::Put<CollectionRoomCloudService>(std::make_shared<ScriptedCloud>());
  }

  // The unchecked cast holds because the constructor has registered a ScriptedCloud for every test
  // of this fixture.
  static ScriptedCloud& Cloud() { return static_cast<ScriptedCloud&>(*CollectionRoomCloudService::Instance()); }

  // A kept plant of that crop, as the room keeps it, with a picture unless `withSkin` is false.
  static std::shared_ptr<InventorySlot> KeptPlant(int cropId, int rarity, bool withSkin = true,
                                                  float freshSeconds = 3600) {
    // The slot needs an item id that belongs to the crop, so the props table is searched for it
    // and the first match is taken. A crop without a row throws, so a test cannot go on with a
    // meaningless slot.
    const RofPropsRow* row = nullptr;
    for (const RofPropsRow& candidate : RofManagerConfig::Instance()->PropsTable()->Rows()) {
      if (candidate.PropType == 3 && candidate.PlantType == cropId) {
        row = &candidate;
        break;
      }
    }
    if (!row) throw std::runtime_error("no props row for the crop");
    auto plant = std::make_shared<PlantInventoryData>();
    plant->PlantId = cropId;
    // The fractions tell cutting off from rounding: 12.9 must show as 12 and 7.99 as 7, where
    // rounding would give 13 and 8.
    plant->BaseData = {.Appearance = 12.9f, .Taste = 40, .Quality = 0.5f, .Storage = 7.99f, .Nutrition = 100};
    if (withSkin) {
      // The picture is raised at grade A whatever `rarity` says; the two are set independently of
      // each other.
      plant->Skin = Specimen{.CropId = cropId, .Grade = EQualityLevel::A}.Raise().PlantSkinData;
    }
    // 09:30 in the tests' zone, which is eight hours ahead of UTC.
    plant->PutInTimestamp = DateTime(2026, 3, 2, 1, 30).UnixSeconds();
    // The base duration and the running countdown start equal, so the plant begins with its full
    // time. A small value such as 2 gives one that expires while the test runs.
    plant->BaseFreshDurationSeconds = freshSeconds;
    plant->ExpirationHandler = OfflineTimeHandler::CreateHandler(freshSeconds);
    auto slot = std::make_shared<InventorySlot>();
    slot->ItemId = row->ID;
    slot->Count = 1;
    slot->RarityId = rarity;
    slot->PlantData = plant;
    return slot;
  }

  static void Keep(std::shared_ptr<InventorySlot> slot) {
    const std::shared_ptr<CollectionRoomSaveData> room = CollectionRoomSaveGateway::MainData();
    // Taken before the push, when the size is still the place the slot will get: 0 for the first
    // plant, 1 for the second.
    slot->Index = int(room->PlantSlots.size());
    room->PlantSlots.push_back(std::move(slot));
  }

  static std::shared_ptr<CollectionRoomOpenArgs> Visit(std::string name,
                                                       std::vector<std::shared_ptr<InventorySlot>> plants) {
    auto args = std::make_shared<CollectionRoomOpenArgs>();
    args->Mode = CollectionRoomMode::Visitor;
    // The id has to be built before the next line moves the name away.
    args->PlayerId = "id-" + name;
    args->PlayerName = std::move(name);
    args->TargetSaveData = std::make_shared<CollectionRoomSaveData>();
    // Four places, however many plants are given, so a visited room with one plant reads 1/4.
    args->TargetSaveData->CabinetCapacity = 4;
    args->TargetSaveData->PlantSlots = std::move(plants);
    return args;
  }

  // Without arguments the player's own room opens. A call while the panel is already open goes
  // through OpenView again and yields the same panel, which the tests of late answers rely on.
  static Ref<BagPanel> Open(std::shared_ptr<CollectionRoomOpenArgs> args = nullptr) {
    if (args) {
      Views().OpenView(UIPanel::BagPanel, SW_ViewData(std::move(args)));
    } else {
      Views().OpenView(UIPanel::BagPanel);
    }
    // Lets the opening motion finish, so that texts and taps meet a settled screen.
    RunSeconds(MotionSeconds);
    return Views().GetViewModule<BagPanel>(UIPanel::BagPanel);
  }

  static std::string Text(std::string_view name) {
    return NodeOf(UIPanel::BagPanel, name).GetComponent<Label>()->Text();
  }
  // Asks for the whole hierarchy: a node that is active itself but sits under a hidden parent
  // counts as not shown.
  static bool Shown(std::string_view name) { return NodeOf(UIPanel::BagPanel, name).IsActiveInHierarchy(); }

  // Cells without data are left out, so the indexes and counts in the tests refer to filled cells
  // only, including the empty-place and the expand cell.
  static std::vector<Ref<BagItem>> Cells() {
    std::vector<Ref<BagItem>> cells;
    for (const Ref<BagItem>& cell : Views().GetView(UIPanel::BagPanel)->GetNode().GetComponentsInChildren<BagItem>()) {
      if (cell->Data()) cells.push_back(cell);
    }
    return cells;
  }
};

TEST(BagPanelRules, DurationTextCountsWholeHoursAndWholeDays) {
  // Days appear only when they come out even: 86400 s is one day, but 90000 s stays at 25 hours.
  // Hours are rounded down, 7199 s giving 1, and never fall below 1, even for 0 s.
  const std::pair<double, std::string> cases[] = {{86400, "1天"}, {90000, "25小时"}, {1800, "1小时"},
                                                  {0, "1小时"},   {172800, "2天"},   {7199, "1小时"}};
  for (const auto& [seconds, text] : cases)
    EXPECT_EQ(BagPanel::DurationText(seconds), text) << seconds;
}

TEST(BagPanelRules, EachRefusedLikeHasItsOwnBanner) {
  // For status 4 the server's message "x" is ignored in favour of the fixed text. Status 5 shows
  // the message if there is one, and otherwise the same general banner that unknown numbers such
  // as 42 and -1 get.
  const std::tuple<int, std::string, std::string> cases[] = {
      {1, "", "当前环境未开启收藏室社交功能"},
      {2, "", "当前云端会话不可用，请稍后重试"},
      {3, "", "当前收藏室缺少有效玩家标识"},
      {4, "x", "不能给自己的收藏室点赞"},
      {5, "服务器忙", "服务器忙"},
      {5, "", "更新点赞状态失败，请稍后重试"},
      {42, "", "更新点赞状态失败，请稍后重试"},
      {-1, "", "更新点赞状态失败，请稍后重试"},
  };
  for (const auto& [status, message, banner] : cases) {
    EXPECT_EQ(BagPanel::LikeFailureText(status, message), banner) << status;
  }
}

TEST(BagPanelRules, TheLikesResetAtTheirMomentOrElseWithTheLocalDay) {
  const DateTime now(2026, 3, 2, 12, 0);
  const int today = BagPanel::DayKeyOf(now);
  EXPECT_EQ(today, 20260302);
  // The moment is written in UTC with a "Z". Noon in a zone eight hours ahead is 04:00 UTC, so one
  // minute earlier reads 2026-03-02T03:59:00Z.
  const std::string before = Clock::ToUtc(now).AddMinutes(-1).Format("yyyy-MM-ddTHH:mm:ss") + "Z";
  const std::string after = Clock::ToUtc(now).AddMinutes(1).Format("yyyy-MM-ddTHH:mm:ss") + "Z";
  // The stored day is today's, so by the day alone nothing would be due; a readable moment that
  // has passed decides on its own.
  EXPECT_TRUE(BagPanel::IsResetMomentCome(before, today, now));
  EXPECT_FALSE(BagPanel::IsResetMomentCome(after, today, now));
  // A moment that is no date, or none, leaves it to the day.
  EXPECT_FALSE(BagPanel::IsResetMomentCome("明天", today, now));
  EXPECT_FALSE(BagPanel::IsResetMomentCome("", today, now));
  // With no moment given, a stored day other than today's is enough. This covers yesterday's key
  // as well as 0, where no day has been stored.
  EXPECT_TRUE(BagPanel::IsResetMomentCome("", 20260301, now));
  EXPECT_TRUE(BagPanel::IsResetMomentCome("", 0, now));
}

TEST_F(BagPanelTest, AnEmptyOwnRoomShowsItsPlaceAndTheWayToExpand) {
  const Ref<BagPanel> panel = Open();
  ASSERT_TRUE(panel);
  EXPECT_EQ(Text("PanelTitle"), "收藏室");
  EXPECT_EQ(Text("CabinetText"), "展柜:0/1");
  EXPECT_TRUE(Shown("Desc"));
  EXPECT_EQ(Text("Desc"), "当前收藏室没有植物");
  EXPECT_FALSE(Shown("MaintenanceBtn"));
  EXPECT_FALSE(Shown("ClearBtn"));
  EXPECT_FALSE(Shown("VisitorCloseBtn"));
  const std::vector<Ref<BagItem>> cells = Cells();
  // The room has one place, and the cell for buying another comes after it without counting
  // towards the 0/1.
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_TRUE(cells[0]->Data()->IsEmptyCell());
  EXPECT_TRUE(cells[1]->Data()->IsExpandCell);
}

TEST_F(BagPanelTest, TheChosenPlantShowsItsNameGradeWholeStatsAndPutInTime) {
  Keep(KeptPlant(1, 4));
  const Ref<BagPanel> panel = Open();
  // Nothing was tapped: opening the room chooses the plant by itself.
  ASSERT_TRUE(panel->CurrentSelection());
  EXPECT_EQ(Text("Level"), "A");
  EXPECT_EQ(Text("Appearance"), "12");
  EXPECT_EQ(Text("Taste"), "40");
  // The quality of 0.5 is cut to 0 and still shown as a number.
  EXPECT_EQ(Text("Quality"), "0");
  EXPECT_EQ(Text("Storage"), "7");
  EXPECT_EQ(Text("Nutrition"), "100");
  // The plant was put in at 01:30 UTC, and the text gives the local time.
  EXPECT_EQ(Text("PutInTimeText"), "收藏时间：2026-03-02 09:30");
  EXPECT_FALSE(Text("Name").empty());
  EXPECT_TRUE(Shown("Time"));
  EXPECT_FALSE(Text("ItemTime").empty());
  EXPECT_TRUE(Shown("MaintenanceBtn"));
  EXPECT_EQ(NodeOf(UIPanel::BagPanel, "MaintenanceBtn").GetComponent<QButton>()->Text(), "保养");
  EXPECT_GT(NodeOf(UIPanel::BagPanel, "PropImage").ChildCount(), 0);
}

TEST_F(BagPanelTest, AKeptPlantShowsTheVeryPlantThatWasGrownOnceReadBackFromItsFile) {
  auto grown = std::make_shared<UserCultivateData>(Specimen{.CropId = 1, .Grade = EQualityLevel::S}.Raise());
  // Counted before saving, to have a number from the grown plant to hold against the one read
  // back.
  const int parts = grown->PlantSkinData->Count();
  Account::Instance()->AccountGameData->CultivateData = grown;
  ASSERT_TRUE(CollectionRoomService::Instance()->SaveCurrentCultivatePlantToCollectionRoom());
  // Forces the room to be read from its file again. Without it the panel could show the very skin
  // object still in memory, and the check would say nothing about saving and loading.
  CollectionRoomSaveGateway::Reload();
  const Ref<BagPanel> panel = Open();
  ASSERT_TRUE(panel->CurrentSelection());
  const std::shared_ptr<PlantInventoryData> kept = panel->CurrentSelection()->PlantData();
  ASSERT_TRUE(kept->Skin);
  EXPECT_NE(kept->Skin, grown->PlantSkinData) << "read back from the file";
  EXPECT_EQ(kept->Skin->Count(), parts);
  EXPECT_GT(NodeOf(UIPanel::BagPanel, "PropImage").ChildCount(), 0);
  const std::string left = Text("ItemTime");
  // Two seconds are enough to change the text, so the countdown is shown finely enough for the
  // player to see it move.
  RunSeconds(2);
  EXPECT_NE(Text("ItemTime"), left) << "the countdown runs";
}

TEST_F(BagPanelTest, APlantWithNoPictureStillShowsItsDetail) {
  Keep(KeptPlant(1, 2, /*withSkin=*/false));
  Open();
  // The letter is there although the plant has no skin, so it follows the slot's rarity: 2 gives
  // C, as 4 gives A elsewhere.
  EXPECT_EQ(Text("Level"), "C");
  EXPECT_TRUE(Shown("Wuwei"));
  EXPECT_EQ(NodeOf(UIPanel::BagPanel, "PropImage").ChildCount(), 0);
  // The glass is not left empty: the crop's icon stands on the plinth.
  EXPECT_TRUE(Shown("StandIn"));
}

TEST_F(BagPanelTest, AGrownPlantStandsInTheCaseAlone) {
  Keep(KeptPlant(1, 4));
  Open();
  EXPECT_GT(NodeOf(UIPanel::BagPanel, "PropImage").ChildCount(), 0);
  EXPECT_FALSE(Shown("StandIn"));
}

TEST_F(BagPanelTest, CancellingTheMaintenanceSpendsNothingAndOnlyAButtonEndsTheDialog) {
  Keep(KeptPlant(1, 3));
  AccountGameData& game = *Account::Instance()->AccountGameData;
  game.OverlyCurrency(20000, false);
  // Read after the currency call, so the later checks compare differences and do not depend on
  // what the account held at first.
  const int64_t gold = game.GoldCurrency();
  const Ref<BagPanel> panel = Open();
  panel->OnClickMaintenance();
  RunSeconds(MotionSeconds);
  ASSERT_TRUE(Views().IsOpenedView(UIPanel::CommonTipPanel));
  EXPECT_TRUE(NodeOf(UIPanel::CommonTipPanel, "Cancel").IsActiveSelf());
  // The offered extension is one day although this plant was kept with only 3600 s, so it does not
  // follow the plant's own duration.
  EXPECT_THAT(ShownTexts(), Contains("保养将花费 5000 金币，并延长 1天 的保鲜时间，是否继续？"));
  Finger::Tap(NodeOf(UIPanel::CommonTipPanel, "Cancel"));
  RunSeconds(MotionSeconds);
  EXPECT_FALSE(Views().IsOpenedView(UIPanel::CommonTipPanel));
  EXPECT_EQ(game.GoldCurrency(), gold);

  // Asking again after the cancel shows that the panel is still usable, and the balance then falls
  // by the price exactly once.
  panel->OnClickMaintenance();
  RunSeconds(MotionSeconds);
  Finger::Tap(NodeOf(UIPanel::CommonTipPanel, "Confirm"));
  RunSeconds(MotionSeconds);
  EXPECT_EQ(game.GoldCurrency(), gold - 5000);
}

TEST_F(BagPanelTest, ACancelledRemovalKeepsThePlantAndAConfirmedOneEmptiesTheRoom) {
  Keep(KeptPlant(1, 3));
  const Ref<BagPanel> panel = Open();
  panel->OnClickClear();
  RunSeconds(MotionSeconds);
  Finger::Tap(NodeOf(UIPanel::CommonTipPanel, "Cancel"));
  RunSeconds(MotionSeconds);
  // Asked of the service and not read from the screen, so a plant that had been removed without a
  // redraw would be noticed.
  EXPECT_EQ(CollectionRoomService::Instance()->GetOccupiedCount(), 1);
  panel->OnClickClear();
  RunSeconds(MotionSeconds);
  Finger::Tap(NodeOf(UIPanel::CommonTipPanel, "Confirm"));
  RunSeconds(MotionSeconds);
  EXPECT_EQ(CollectionRoomService::Instance()->GetOccupiedCount(), 0);
  EXPECT_FALSE(panel->CurrentSelection());
  EXPECT_EQ(Text("Desc"), "当前收藏室没有植物");
  // The removal frees the place but does not take it away: the capacity is still 1.
  EXPECT_EQ(Text("CabinetText"), "展柜:0/1");
}

TEST_F(BagPanelTest, AnExpiredPlantOffersRecoveryWhichMakesItFreshForItsPrice) {
  // Two seconds have to outlast the opening motion, since the cell is first checked as not
  // expired; the three seconds run below then carry it past its end.
  Keep(KeptPlant(1, 3, /*withSkin=*/false, /*freshSeconds=*/2));
  AccountGameData& game = *Account::Instance()->AccountGameData;
  game.OverlyCurrency(1'000'000, false);
  const Ref<BagPanel> panel = Open();
  // The same cell is held throughout, so its marks must change on this very object when time runs
  // out.
  const Ref<BagItem> cell = Cells()[0];
  const auto mark = [&cell](std::string_view name) {
    return cell->GetNode().FindDescendant(name)->IsActiveInHierarchy();
  };
  EXPECT_FALSE(mark("Expired"));
  RunSeconds(3);
  EXPECT_EQ(Text("ItemTime"), "已过期");
  // The cell is marked as the countdown ends, without waiting for the cabinet to be rebuilt.
  EXPECT_TRUE(mark("Expired"));
  EXPECT_FALSE(mark("Fresh"));
  EXPECT_EQ(NodeOf(UIPanel::BagPanel, "MaintenanceBtn").GetComponent<QButton>()->Text(), "恢复");
  // Asked while the plant is still expired, as the confirmation further down makes it fresh again.
  // The price comes from the service, so the test follows whatever the rule yields.
  const int cost = CollectionRoomService::Instance()->GetRecoverCost(panel->CurrentSelection()->PlantData().get());
  const int64_t gold = game.GoldCurrency();
  panel->OnClickMaintenance();
  RunSeconds(MotionSeconds);
  EXPECT_THAT(ShownTexts(),
              Contains(fmt::format("恢复将花费 {} 金币，并把该植物恢复到原始保鲜时长，是否继续？", cost)));
  Finger::Tap(NodeOf(UIPanel::CommonTipPanel, "Confirm"));
  RunSeconds(MotionSeconds);
  EXPECT_EQ(game.GoldCurrency(), gold - cost);
  ASSERT_TRUE(panel->CurrentSelection());
  EXPECT_FALSE(panel->CurrentSelection()->IsExpired());
  EXPECT_EQ(NodeOf(UIPanel::BagPanel, "MaintenanceBtn").GetComponent<QButton>()->Text(), "保养");
}

TEST_F(BagPanelTest, TheExpandCellBuysAPlaceAfterItsConfirmationAndNeverChangesTheSelection) {
  Keep(KeptPlant(1, 3, /*withSkin=*/false));
  AccountGameData& game = *Account::Instance()->AccountGameData;
  game.OverlyCurrency(100'000, false);
  const int64_t gold = game.GoldCurrency();
  const Ref<BagPanel> panel = Open();
  const std::shared_ptr<CollectionRoomCellData> chosen = panel->CurrentSelection();
  const Ref<InventoryGridView> grid = NodeOf(UIPanel::BagPanel, "Cabinet").GetComponent<InventoryGridView>();
  // One plant fills the only place, which leaves the expand cell second.
  ASSERT_EQ(grid->CurrentCells().size(), 2u);
  ASSERT_TRUE(grid->CurrentCells()[1]->IsExpandCell);
  Finger::Tap(Cells()[1]->GetNode());
  RunSeconds(MotionSeconds);
  // Compares the objects themselves: tapping the expand cell must not even replace the selection
  // with an equal one.
  EXPECT_EQ(panel->CurrentSelection(), chosen);
  EXPECT_THAT(ShownTexts(), Contains("扩容将花费 20000 金币，解锁 1 个新的展柜位，是否继续？"));
  Finger::Tap(NodeOf(UIPanel::CommonTipPanel, "Confirm"));
  RunSeconds(MotionSeconds);
  EXPECT_EQ(game.GoldCurrency(), gold - 20000);
  EXPECT_EQ(Text("CabinetText"), "展柜:1/2");
  // After the purchase only the slot index is compared, so the selection may be a new object as
  // long as it means the same place.
  EXPECT_EQ(panel->CurrentSelection()->SlotIndex(), chosen->SlotIndex());
}

TEST_F(BagPanelTest, AVisitedRoomIsReadOnlyAndHasNoFreshnessAndNoExpansion) {
  // The empty name makes the title fall back to "玩家".
  const Ref<BagPanel> panel = Open(Visit("", {KeptPlant(1, 5, /*withSkin=*/false)}));
  EXPECT_EQ(Text("PanelTitle"), "玩家的收藏室");
  EXPECT_EQ(Text("CabinetText"), "展柜:1/4");
  EXPECT_FALSE(Shown("MaintenanceBtn"));
  EXPECT_FALSE(Shown("ClearBtn"));
  EXPECT_TRUE(Shown("VisitorCloseBtn"));
  EXPECT_FALSE(Shown("Time"));
  // Merely opening someone else's room sets the quest variable; no further action is needed.
  EXPECT_EQ(QuestManager::Instance()->GetQuestVar("Main_11080_ViewOtherCollection"), 1);
  const std::vector<Ref<BagItem>> cells = Cells();
  // The visited room has four places but shows one cell: neither its empty places nor an expand
  // cell appear.
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_FALSE(cells[0]->IsUpdaterActive());
  EXPECT_FALSE(NodeOf(UIPanel::BagPanel, "Fresh").IsActiveSelf());
}

TEST_F(BagPanelTest, TwoQuickLikesSendOneRequestAndTheAnswerLightsTheButton) {
  const auto args = Visit("阿土", {});
  args->HasSocialData = true;
  const Ref<BagPanel> panel = Open(args);
  panel->OnClickLike();
  // The first like is still unanswered, so this press must be swallowed. If it went out, LikeAsks
  // would hold a second entry.
  panel->OnClickLike();
  EXPECT_EQ(Cloud().LikeAsks, std::vector<bool>{true});
  EXPECT_TRUE(panel->IsLikeBusy());
  Cloud().LikeAnswers.front().Complete(ScriptedCloud::Success<CollectionRoomCloudLikeActionResult>(3, true, {"小红"}));
  // Completing the source only supplies the answer; running for a moment gives the waiting panel
  // the chance to take it up.
  RunSeconds(0.1);
  EXPECT_FALSE(panel->IsLikeBusy());
  // `args` is the object the panel was opened with, so the result is written where the caller can
  // see it too.
  EXPECT_TRUE(args->LikedByMe);
  EXPECT_EQ(args->LikeCount, 3);
  EXPECT_EQ(QuestManager::Instance()->GetQuestVar("Main_11090_LikeOtherCollection"), 1);
}

TEST_F(BagPanelTest, ALikeThatAnswersAfterTheRoomWasLeftForAnotherChangesNeither) {
  const auto first = Visit("阿土", {});
  first->HasSocialData = true;
  const Ref<BagPanel> panel = Open(first);
  panel->OnClickLike();
  // A second room opened over the first, as a leaderboard row can: the screen is the same, opened anew.
  const auto second = Visit("小红", {});
  second->HasSocialData = true;
  ASSERT_EQ(Open(second), panel);
  // Goes out although the first room's like is unanswered: opening another room must not inherit
  // the busy state, or only one request would be queued.
  panel->OnClickLike();
  ASSERT_EQ(Cloud().LikeAnswers.size(), 2u);

  // The front entry is the first room's like, arriving when its room is no longer on screen.
  Cloud().LikeAnswers.front().Complete(ScriptedCloud::Success<CollectionRoomCloudLikeActionResult>(9, true));
  RunSeconds(0.1);
  EXPECT_FALSE(first->LikedByMe);
  EXPECT_FALSE(second->LikedByMe);
  // The second room's own like is still on its way.
  EXPECT_TRUE(panel->IsLikeBusy());
  // The late answer is dropped without a word; it must not surface as a failure in the second
  // room.
  EXPECT_THAT(ShownTexts(), Not(Contains("更新点赞状态失败，请稍后重试")));
}

TEST_F(BagPanelTest, ARefreshThatAnswersAfterTheRoomWasLeftForAnotherLeavesTheNewOnesFlag) {
  const Ref<BagPanel> panel = Open(Visit("阿土", {}));
  ASSERT_EQ(Cloud().VisitorAnswers.size(), 1u);
  const auto second = Visit("小红", {});
  ASSERT_EQ(Open(second), panel);
  // Each opening of a visited room sends its own refresh, so the second goes out while the first
  // is still pending.
  ASSERT_EQ(Cloud().VisitorAnswers.size(), 2u);
  EXPECT_TRUE(panel->IsVisitorRefreshing());

  Cloud().VisitorAnswers.front().Complete(
      ScriptedCloud::Success<CollectionRoomCloudVisitorSocialResult>(5, false, {"阿土的朋友"}));
  RunSeconds(0.1);
  // The first answer must not clear the flag, because the second room's refresh is still under
  // way.
  EXPECT_TRUE(panel->IsVisitorRefreshing());
  EXPECT_FALSE(second->HasSocialData);
  // The back entry belongs to the room on screen, so now the flag falls and the count of 2 is
  // taken over.
  Cloud().VisitorAnswers.back().Complete(
      ScriptedCloud::Success<CollectionRoomCloudVisitorSocialResult>(2, false, {"小绿"}));
  RunSeconds(0.1);
  EXPECT_FALSE(panel->IsVisitorRefreshing());
  EXPECT_EQ(second->LikeCount, 2);
}

TEST_F(BagPanelTest, RegainingTheFocusDuringTheFirstRefreshKeepsItsAnswer) {
  const auto args = Visit("阿土", {});
  const Ref<BagPanel> panel = Open(args);
  ASSERT_EQ(Cloud().VisitorAsks.size(), 1u);
  // A dialog over the room, and gone again: the room has the focus once more.
  UIManagerExtend::OpenTip("提示", "稍等", {}, {});
  RunSeconds(MotionSeconds);
  Finger::Tap(NodeOf(UIPanel::CommonTipPanel, "Cancel"));
  RunSeconds(MotionSeconds);
  // Regaining the focus sends no second request while the first is pending.
  EXPECT_EQ(Cloud().VisitorAsks.size(), 1u);

  // Had the return of the focus made the pending refresh count as outdated, this answer would be
  // thrown away and the room would stay without social data.
  Cloud().VisitorAnswers.front().Complete(
      ScriptedCloud::Success<CollectionRoomCloudVisitorSocialResult>(4, false, {"小红"}));
  RunSeconds(0.1);
  EXPECT_TRUE(args->HasSocialData);
  ASSERT_EQ(args->RecentLikes.size(), 1u);
  EXPECT_EQ(args->RecentLikes[0].PlayerName, "小红");
}

TEST_F(BagPanelTest, ARefreshAskedBeforeALikeButAnsweredAfterItKeepsTheLike) {
  const auto args = Visit("阿土", {});
  args->HasSocialData = true;
  const Ref<BagPanel> panel = Open(args);
  // Opening the room has already sent the refresh, so it is older than the like pressed next.
  ASSERT_EQ(Cloud().VisitorAnswers.size(), 1u);
  panel->OnClickLike();
  ASSERT_EQ(Cloud().LikeAnswers.size(), 1u);

  // The answers are given in the opposite order to the asking: the like first, then the older
  // refresh that knows nothing of it. Taking the refresh at its word would turn 1 like back into 0
  // and unlight the button.
  Cloud().LikeAnswers.front().Complete(ScriptedCloud::Success<CollectionRoomCloudLikeActionResult>(1, true, {"我"}));
  RunSeconds(0.1);
  // The refresh left before the like reached the server, so it still counts none.
  Cloud().VisitorAnswers.front().Complete(ScriptedCloud::Success<CollectionRoomCloudVisitorSocialResult>(0, false, {}));
  RunSeconds(0.1);
  EXPECT_TRUE(args->LikedByMe);
  EXPECT_EQ(args->LikeCount, 1);
  // Nothing is left waiting: a later refresh still goes out.
  EXPECT_FALSE(panel->IsVisitorRefreshing());
  EXPECT_FALSE(panel->IsLikeBusy());
}

TEST_F(BagPanelTest, WhenTheLastPlantOfTheChosenCropGoesTheFilterFallsBackToAll) {
  Keep(KeptPlant(1, 3, false));
  Keep(KeptPlant(2, 3, false));
  const Ref<BagPanel> panel = Open();
  const Ref<InventoryGridView> grid = NodeOf(UIPanel::BagPanel, "Cabinet").GetComponent<InventoryGridView>();
  // The tab's id is the crop's number as text, which the grid turns into the filter value 2.
  grid->FilterBar()->OnTabClicked("2");
  EXPECT_EQ(grid->CurrentFilterCropId(), 2);
  ASSERT_TRUE(panel->CurrentSelection());
  EXPECT_EQ(panel->CurrentSelection()->CropId(), 2);
  // Removes the plant through the service, without the panel's dialog. No frame runs before the
  // checks, so filter and selection have to follow within this call.
  CollectionRoomService::Instance()->TryRemovePlant(panel->CurrentSelection()->SlotIndex());
  // -1 stands for all crops. Keeping 2 would leave the cabinet filtered to a crop that has no
  // plant left.
  EXPECT_EQ(grid->CurrentFilterCropId(), -1);
  EXPECT_EQ(grid->FilterBar()->SelectedCropId(), -1);
  ASSERT_TRUE(panel->CurrentSelection());
  EXPECT_EQ(panel->CurrentSelection()->CropId(), 1);
  // A tab whose id is no number chooses every crop.
  grid->FilterBar()->OnTabClicked("番茄");
  EXPECT_EQ(grid->CurrentFilterCropId(), -1);
}

}  // namespace
}  // namespace sprout
