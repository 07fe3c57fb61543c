/*
 * Plays two accounts in turn on one client against one stub game server: tap-a publishes a room,
 * tap-b reaches it through the leaderboard and likes it, and tap-a then finds that like. Account,
 * settings, services and views are shared instances, so order matters: the fixture sets the
 * configuration before the first login, and each change of player goes through Become. Network
 * work moves on only while the test pumps it, so each step waits for a condition to hold before
 * the next one reads the screen.
 */
#include <gmock/gmock.h>

#include "collection/room/CollectionRoomCloudService.h"
#include "collection/room/CollectionRoomSaveGateway.h"
#include "collection/room/screens/BagPanel.h"
#include "collection/room/screens/CollectionRoomSocialHeaderView.h"
#include "devtools/plants/Specimen.h"
#include "engine/core/Singletons.h"
#include "framework/settings/GameGlobalConfig.h"
#include "framework/tables/RofManagerConfig.h"
#include "game/startup/account/Account.h"
#include "institute/ranking/RankingService.h"
#include "institute/ranking/screens/RankingCollectionGateway.h"
#include "platform/taptap/TapTapLeaderboardService.h"
#include "server/Nimbo.h"
#include "support/Accounts.h"
#include "support/Finger.h"
#include "support/NimboStub.h"
#include "support/PanelTest.h"
#include "ui/view/UIPanel.h"

namespace sprout {
namespace {

// The store's national board on a phone, listing one player.
class OnePlayerBoard : public TapTapLeaderboardService {
 public:
  RuntimePlatform Platform() const override { return RuntimePlatform::Android; }
  Task<> SubmitScoresAsync(std::vector<TapTapLeaderboardScoreItem>) override { co_return; }
  Task<TapTapLeaderboardScores> LoadLeaderboardScoresAsync(std::string, std::string, std::optional<std::string>,
                                                           std::optional<std::string>) override {
    TapTapLeaderboardScores page;
    // Scores is an optional list and has to be given a value before the arrow can push into it.
    page.Scores.emplace();
    // The UnionId is the very id that Become logs in with, which is what ties this row to the room
    // tap-a published.
    page.Scores->push_back(TapTapLeaderboardScore{
        .Rank = 1, .Score = 900, .User = TapTapLeaderboardUser{.UnionId = "tap-a", .Name = "阿甲"}});
    co_return page;
  }
  Task<TapTapLeaderboardOwnScore> LoadCurrentPlayerScoreAsync(std::string, std::string,
                                                              std::optional<std::string>) override {
    co_return TapTapLeaderboardOwnScore{};
  }
};

// Two players of the store's channel on one stub of the game server, taking turns on one device.
class CollectionRoomSharingTest : public PanelTest {
 protected:
  CollectionRoomSharingTest() {
    LoadAccountAndStartClock();
    // The fake board takes the place of the platform service before any test body asks for a
    // ranking.
    Singletons::Put<TapTapLeaderboardService>(std::make_shared<OnePlayerBoard>());
    const std::shared_ptr<GameGlobalConfig> settings = GameGlobalConfig::Instance();
    settings->Channel = GameChannel::Taptap;
    settings->NimboBaseUrl = _stub.BaseUrl();
    settings->NimboGameKey = "stub-game-key";
    settings->TapNationalLeaderboardId = "national";
  }
  // The body of a destructor runs before the members are destroyed, so the client is shut down
  // while _stub still exists.
  ~CollectionRoomSharingTest() override { Nimbo::Shutdown(); }

  template <class T>
  static T Await(Task<T> task) {
    // The task is held by value in this frame, so the reference captured by the condition stays
    // valid for the whole wait.
    RunNetworkUntil([&] { return !task.IsPending(); });
    return task.Result();
  }

  // Changes the account and the server login together under one id. It returns nothing because
  // ASSERT_TRUE can only stand in a void function.
  static void Become(const std::string& id, const std::string& name) {
    const Ref<Account> account = Account::Instance();
    account->SetLogin(id, int(GameChannel::Taptap));
    account->UserName = name;
    ASSERT_TRUE(Await(CollectionRoomCloudService::Instance()->EnsureNimboLoggedInAsync(id, name, "")));
  }

  static Ref<CollectionRoomSocialHeaderView> Header() {
    // Looked up afresh at each call, since the panel is closed and reopened within the test. The
    // result can be null while the panel has no header yet, so the waits check it first.
    return Views().GetView(UIPanel::BagPanel)->GetNode().GetComponentInChildren<CollectionRoomSocialHeaderView>();
  }

  NimboStub _stub;
};

TEST_F(CollectionRoomSharingTest, BFindsAOnTheBoardVisitsAndLikesAndASeesBAmongTheLikers) {
  // A keeps a grown plant and publishes the room.
  Become("tap-a", "阿甲");
  const RofPropsRow* prop = nullptr;
  for (const RofPropsRow& row : RofManagerConfig::Instance()->PropsTable()->Rows()) {
    // The check on prop keeps the first match. PlantType 1 has to agree with the PlantId and
    // CropId of 1 given to the plant below.
    if (!prop && row.PropType == 3 && row.PlantType == 1) prop = &row;
  }
  ASSERT_TRUE(prop);
  auto plant = std::make_shared<PlantInventoryData>();
  plant->PlantId = 1;
  plant->Skin = Specimen{.CropId = 1, .Grade = EQualityLevel::A}.Raise().PlantSkinData;
  // The plant needs freshness left, since an expired one is not put into a public snapshot.
  plant->ExpirationHandler = OfflineTimeHandler::CreateHandler(3600);
  plant->BaseFreshDurationSeconds = 3600;
  auto slot = std::make_shared<InventorySlot>();
  slot->ItemId = prop->ID;
  slot->Count = 1;
  slot->RarityId = 4;
  slot->PlantData = plant;
  CollectionRoomSaveGateway::MainData()->PlantSlots.push_back(slot);
  // Publishing has to come before the next Become, while tap-a is still the one logged in.
  ASSERT_TRUE(Await(CollectionRoomCloudService::Instance()->PublishMyPublicSnapshotAsync()));

  // B finds A on the board and opens A's room from its row.
  Become("tap-b", "阿乙");
  const std::shared_ptr<RankingResult> board = Await(RankingService::Instance()->GetLeaderboardAsync(
      {.BoardType = RankingBoardType::National, .Limit = 10, .IncludeSelf = false}));
  ASSERT_EQ(board->TopEntries.size(), 1u);
  const std::shared_ptr<RankingEntryData> row = board->TopEntries[0];
  EXPECT_EQ(row->PlayerId, "tap-a");
  ASSERT_TRUE(row->CanViewCollection);
  const auto gateway = std::make_shared<RankingCollectionGateway>(Ref<RankingPanel>());
  Task<> opening = gateway->OpenCollectionAsync(row);
  // The finished task is not enough by itself: the panel must also exist before Header can look
  // inside it.
  RunNetworkUntil([&] { return opening.IsDone() && Views().GetView(UIPanel::BagPanel); });
  RunNetworkUntil([] { return Header() && Header()->GetVisitorLikeButton()->IsInteractable(); });
  // The account is tap-b by now, so the title proves that the owner's name is shown and not the
  // visitor's.
  EXPECT_EQ(NodeOf(UIPanel::BagPanel, "PanelTitle").GetComponent<Label>()->Text(), "阿甲的收藏室");
  // The very plant A grew is drawn.
  EXPECT_GT(NodeOf(UIPanel::BagPanel, "PropImage").ChildCount(), 0);

  const Ref<Image> likeImage = NodeOf(UIPanel::BagPanel, "VisitorLikeButtonImage").GetComponent<Image>();
  // Kept from before the tap, to be compared by pointer afterwards.
  const std::shared_ptr<Sprite> unliked = likeImage->GetSprite();
  Finger::Tap(Header()->GetVisitorLikeButton()->GetNode());
  // The button could already be tapped before this tap, so that half alone might hold at once; the
  // count of 1 shows that the like has arrived.
  RunNetworkUntil([] {
    return Header()->GetVisitorLikeButton()->IsInteractable() &&
           Header()->GetVisitorLikeText()->GetNode().GetComponent<Label>()->Text() == "1";
  });
  // The refresh asked at the opening may come in later still; it must not take the like back.
  RunSeconds(0.5);
  EXPECT_EQ(Header()->GetVisitorLikeText()->GetNode().GetComponent<Label>()->Text(), "1");
  EXPECT_NE(likeImage->GetSprite(), unliked);
  Finger::Tap(NodeOf(UIPanel::BagPanel, "VisitorCloseBtn"));
  // Lets the closing run its course before the same panel is opened for the other player.
  RunSeconds(MotionSeconds);

  // Back on A, whose own room floats B up among the likers.
  Become("tap-a", "阿甲");
  Views().OpenView(UIPanel::BagPanel);
  // The tests run left to right: the header must exist, then the list must have an entry, before
  // entry 0 may be read.
  RunNetworkUntil([] {
    const Ref<CollectionRoomSocialHeaderView> header = Header();
    return header && header->IsCarouselRunning() && !header->ActiveLikeKeys().empty() &&
           !header->ActiveLikeKeys()[0].empty();
  });
  RunSeconds(0.5);
  EXPECT_EQ(Header()->GetSelfLikeText()->GetNode().GetComponent<Label>()->Text(), "1");
  // The label may be inactive at this moment, and a plain search could miss it.
  const Ref<Label> line = NodeOf(UIPanel::BagPanel, "Slot0").GetComponentInChildren<Label>(Search::IncludeInactive);
  EXPECT_EQ(line->Text(), "阿乙 点赞了你");
  // A liker's long name shrinks, no smaller than the game's least text size, and then is cut short, to stay on the
  // ribbon.
  line->SetText("一位名字非常非常非常非常非常非常长的植物爱好者 点赞了你");
  EXPECT_LT(line->FittedFontSize(), 30);
  EXPECT_GE(line->FittedFontSize(), 28);
  // Half a unit is allowed for rounding: a node 300 wide accepts text up to 300.5.
  EXPECT_LE(line->TextBounds().Width(), line->GetNode().Size().x + 0.5f);
}

}  // namespace
}  // namespace sprout
