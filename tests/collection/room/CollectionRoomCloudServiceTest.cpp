#include <gmock/gmock.h>

#include "collection/room/CollectionRoomCloudService.h"
#include "collection/room/CollectionRoomService.h"
#include "collection/room/CollectionRoomSnapshot.h"
#include "collection/room/screens/BagPanel.h"
#include "collection/room/screens/CollectionRoomSocialHeaderView.h"
#include "engine/core/FrameLoop.h"
#include "engine/net/Fetcher.h"
#include "engine/system/Clock.h"
#include "framework/settings/GameGlobalConfig.h"
#include "game/startup/account/Account.h"
#include "institute/ranking/screens/RankingCollectionGateway.h"
#include "server/Nimbo.h"
#include "server/NimboDefaultErrorDialog.h"
#include "server/core/NimboErrors.h"
#include "server/core/NimboHttpClient.h"
#include "support/Accounts.h"
#include "support/Content.h"
#include "support/EngineTest.h"
#include "support/LogCheck.h"
#include "support/NimboStub.h"

namespace sprout {
namespace {

// Players of the store's channel who share their rooms through one stub of the game server.
class CollectionRoomCloudServiceTest : public EngineTest {
 protected:
  CollectionRoomCloudServiceTest() {
    LoadAccount();
    const std::shared_ptr<GameGlobalConfig> settings = GameGlobalConfig::Instance();
    settings->Channel = GameChannel::Taptap;
    settings->NimboBaseUrl = _stub.BaseUrl();
    settings->NimboGameKey = "stub-game-key";
  }
  ~CollectionRoomCloudServiceTest() override { Nimbo::Shutdown(); }

  template <class T>
  static T Await(Task<T> task) {
    RunNetworkUntil([&] { return !task.IsPending(); });
    return task.Result();
  }

  static Ref<CollectionRoomCloudService> Cloud() { return CollectionRoomCloudService::Instance(); }

  // Logged in on the store's channel, and bound as the login state binds.
  void Become(const std::string& id, const std::string& name) {
    const Ref<Account> account = Account::Instance();
    account->SetLogin(id, int(GameChannel::Taptap));
    account->UserName = name;
    account->UserAvatar = "https://example.invalid/" + id + ".png";
    ASSERT_TRUE(Await(Cloud()->EnsureNimboLoggedInAsync(id, name, account->UserAvatar)));
  }

  // The player is tap-a, but the client's start fails once, so a publish finds no session and leaves the room dirty.
  void LeaveTheRoomForWantOfASession() {
    const Ref<Account> account = Account::Instance();
    account->SetLogin("tap-a", int(GameChannel::Taptap));
    account->UserName = "阿甲";
    ExpectWarning("[NimboBootstrap] Nimbo 初始化失败");
    _stub.Inject("/client/bootstrap", NimboStub::Fault::Html, 1);
    EXPECT_FALSE(Await(Cloud()->PublishMyPublicSnapshotAsync()));
  }

  std::vector<StubRequest> Uploads() const {
    std::vector<StubRequest> uploads;
    for (const StubRequest& request : _stub.Server().Requests()) {
      if (request.Method == "PUT") uploads.push_back(request);
    }
    return uploads;
  }

  static std::string BaseVersionOf(const StubRequest& request) {
    for (const FormPart& part : request.Parts) {
      if (part.Name == "base_version") return part.Content;
    }
    return "none";
  }

  void SetContent(const std::string& loginUserId, std::string content) {
    _stub.Inspect([&](NimboStub::State& state) {
      for (auto& [id, player] : state.Players) {
        if (player.LoginUserId != loginUserId) continue;
        state.Spaces[id].Content = content;
        state.Spaces[id].ContentVersion = 1;
      }
      return 0;
    });
  }

  NimboStub _stub;
};

TEST_F(CollectionRoomCloudServiceTest, TwoPlayersOnOneStubVisitAndLikeEachOthersRooms) {
  Become("tap-a", "阿甲");
  EXPECT_TRUE(Await(Cloud()->PublishMyPublicSnapshotAsync()));

  // B finds A on a leaderboard whose row carries no room of its own, so the visit loads A's published one.
  Become("tap-b", "阿乙");
  auto row = std::make_shared<RankingEntryData>();
  row->PlayerId = "tap-a";
  row->CanViewCollection = true;
  auto gateway = std::make_shared<RankingCollectionGateway>(Ref<RankingPanel>());
  const std::shared_ptr<CollectionRoomOpenArgs> visit = Await(gateway->BuildVisitorOpenArgsAsync(row));
  ASSERT_TRUE(visit);
  EXPECT_TRUE(visit->IsVisitorMode());
  EXPECT_EQ(visit->PlayerId, "tap-a");
  EXPECT_EQ(visit->PlayerName, "阿甲");
  EXPECT_TRUE(visit->HasSocialData);
  EXPECT_EQ(visit->VisitCount, 1);
  EXPECT_FALSE(visit->LikedByMe);
  ASSERT_TRUE(visit->TargetSaveData);
  EXPECT_EQ(visit->TargetSaveData->CabinetCapacity, 1);

  const auto liked = Await(Cloud()->SetVisitorLikeAsync("tap-a", true, 3));
  ASSERT_EQ(liked->Status, CollectionRoomCloudSocialStatus::Success) << liked->ErrorMessage;
  EXPECT_TRUE(liked->Liked);
  EXPECT_TRUE(liked->Created);
  EXPECT_EQ(liked->LikeCount, 1);
  ASSERT_EQ(liked->RecentLikes.size(), 1u);
  EXPECT_EQ(liked->RecentLikes[0].PlayerName, "阿乙");
  const auto seen = Await(Cloud()->LoadVisitorSocialSummaryAsync("tap-a", 0));
  EXPECT_TRUE(seen->LikedByMe);

  Become("tap-a", "阿甲");
  const auto mine = Await(Cloud()->LoadMySocialSummaryAsync(3));
  ASSERT_EQ(mine->Status, CollectionRoomCloudSocialStatus::Success) << mine->ErrorMessage;
  EXPECT_EQ(mine->LikeCount, 1);
  EXPECT_EQ(mine->VisitCount, 2);
  ASSERT_EQ(mine->RecentLikes.size(), 1u);
  EXPECT_EQ(mine->RecentLikes[0].AvatarUrl, "https://example.invalid/tap-b.png");

  // A's own header floats B up in its carousel.
  const Ref<Node> header = BuildNodes(R"(
    <Canvas>
      <Node name="Header">
        <CollectionRoomSocialHeaderView SocialRoot="@Social" Selfzan="@Social/Self" Visitzan="@Social/Visit"
            SelfVisitText="@Social/Self/Visits" SelfLikeText="@Social/Self/Likes" CarouselRoot="@Social/Carousel"
            CarouselSpawnAnchor="@Social/Carousel/Spawn">
          <CarouselSlots><Item Root="@Social/Carousel/Slot0" Avatar="@Social/Carousel/Slot0/Avatar"
              NameText="@Social/Carousel/Slot0/Name"/></CarouselSlots>
        </CollectionRoomSocialHeaderView>
        <Node name="Social">
          <Node name="Self"><Label name="Visits"><TextNumber/></Label><Label name="Likes"><TextNumber/></Label></Node>
          <Node name="Visit"/>
          <Node name="Carousel">
            <Node name="Spawn" at="0,-20"/>
            <Node name="Slot0"><Image name="Avatar" size="64"/><Label name="Name" literal="true"/></Node>
          </Node>
        </Node>
      </Node>
    </Canvas>)");
  const Ref<CollectionRoomSocialHeaderView> view = header->GetComponentInChildren<CollectionRoomSocialHeaderView>();
  ASSERT_TRUE(view);
  view->ShowSelfSocial(mine->VisitCount, mine->LikeCount, mine->RecentLikes);
  RunFrames(2);
  EXPECT_THAT(view->ActiveLikeKeys(), testing::ElementsAre(mine->RecentLikes[0].PlayerId));
  const Ref<Label> name = header->GetComponentsInChildren<Label>(Search::IncludeInactive).back();
  EXPECT_EQ(name->Text(), "阿乙 点赞了你");
}

TEST_F(CollectionRoomCloudServiceTest, RoomChangesDuringAnUploadFoldIntoTheRunningLoop) {
  Become("tap-a", "阿甲");
  const Ref<CollectionRoomService> room = CollectionRoomService::Instance();
  // The first upload is held, with the answer of a server that names no version.
  _stub.Inject("/spaces/me/content", NimboStub::Fault::Stall, 1);
  room->OnCollectionChanged.Emit();
  RunNetworkUntil([&] { return Uploads().size() == 1; });
  EXPECT_TRUE(Cloud()->IsPublishing());
  room->OnCabinetCapacityChanged.Emit();
  room->OnCollectionChanged.Emit();
  _stub.Release();
  RunNetworkUntil([] { return !Cloud()->IsPublishing(); });
  EXPECT_FALSE(Cloud()->IsSnapshotDirty());

  // A space without content yet is published on base version 0; the next upload sends what the server answered.
  const std::vector<StubRequest> uploads = Uploads();
  ASSERT_EQ(uploads.size(), 2u);
  EXPECT_EQ(BaseVersionOf(uploads[0]), "0");
  EXPECT_EQ(BaseVersionOf(uploads[1]), "0");
  EXPECT_EQ(Cloud()->CurrentContentVersion(), 1);
  EXPECT_TRUE(Await(Cloud()->PublishMyPublicSnapshotAsync()));
  EXPECT_EQ(BaseVersionOf(Uploads().back()), "1");
  EXPECT_EQ(Cloud()->CurrentContentVersion(), 2);
}

TEST_F(CollectionRoomCloudServiceTest, AFailedUploadLeavesTheRoomDirtyForTheNextChange) {
  Become("tap-a", "阿甲");
  ExpectWarning("[CollectionRoomCloudService] 上传公开快照失败：");
  _stub.FailWith("/spaces/me/content", 500, 50000, "disk full", 1);
  EXPECT_FALSE(Await(Cloud()->PublishMyPublicSnapshotAsync()));
  EXPECT_TRUE(Cloud()->IsSnapshotDirty());
  CollectionRoomService::Instance()->OnCollectionChanged.Emit();
  RunNetworkUntil([] { return !Cloud()->IsPublishing(); });
  EXPECT_FALSE(Cloud()->IsSnapshotDirty());
  EXPECT_EQ(Uploads().size(), 2u);
}

TEST_F(CollectionRoomCloudServiceTest, StatusesComeBeforeAnyCall) {
  Become("tap-a", "阿甲");
  const auto self = Await(Cloud()->SetVisitorLikeAsync("tap-a", true, 3));
  EXPECT_EQ(self->Status, CollectionRoomCloudSocialStatus::SelfTarget);
  EXPECT_EQ(self->ErrorMessage, "不能给自己的收藏室点赞");
  EXPECT_EQ(Await(Cloud()->LoadVisitorCollectionAsync(""))->Status, CollectionRoomCloudLoadStatus::InvalidTarget);
  for (const StubRequest& request : _stub.Server().Requests()) {
    EXPECT_THAT(request.Path, testing::Not(testing::EndsWith("/like")));
  }

  GameGlobalConfig::Instance()->Channel = GameChannel::Private;
  EXPECT_EQ(Await(Cloud()->LoadVisitorCollectionAsync("tap-b"))->Status,
            CollectionRoomCloudLoadStatus::AuthUnavailable);
  EXPECT_FALSE(Await(Cloud()->PublishMyPublicSnapshotAsync()));
  EXPECT_TRUE(Cloud()->IsSnapshotDirty());
  GameGlobalConfig::Instance()->NimboGameKey = " ";
  EXPECT_EQ(Await(Cloud()->LoadMySocialSummaryAsync(3))->Status, CollectionRoomCloudSocialStatus::CloudNotConfigured);
}

TEST_F(CollectionRoomCloudServiceTest, ContentThatIsNoSnapshotIsReportedAsSuch) {
  Become("tap-b", "阿乙");
  Become("tap-a", "阿甲");
  SetContent("tap-b", "");
  EXPECT_EQ(Await(Cloud()->LoadVisitorCollectionAsync("tap-b"))->Status,
            CollectionRoomCloudLoadStatus::SnapshotMissing);

  ExpectWarning("[CollectionRoomCloudService] 拉取访客收藏室失败，target = ");
  SetContent("tap-b", "<html>");
  const auto broken = Await(Cloud()->LoadVisitorCollectionAsync("tap-b"));
  EXPECT_EQ(broken->Status, CollectionRoomCloudLoadStatus::Failed);
  EXPECT_FALSE(broken->ErrorMessage.empty());

  ExpectWarning("[CollectionRoomCloudService] 访客收藏室快照超出上限");
  SetContent("tap-b", std::string(CollectionRoomSnapshotAdapter::MaxSnapshotBytes + 1, ' '));
  EXPECT_EQ(Await(Cloud()->LoadVisitorCollectionAsync("tap-b"))->Status,
            CollectionRoomCloudLoadStatus::SnapshotInvalid);
  SetContent("tap-b", "{}");
  EXPECT_EQ(Await(Cloud()->LoadVisitorCollectionAsync("tap-b"))->Status,
            CollectionRoomCloudLoadStatus::SnapshotInvalid);
}

TEST_F(CollectionRoomCloudServiceTest, ARefusedLikeSaysTheServersWordsAndCode) {
  Become("tap-b", "阿乙");
  Become("tap-a", "阿甲");
  ExpectWarning("[CollectionRoomCloudService] 更新收藏室点赞状态失败，target = ");
  _stub.FailWith("/spaces/by-login/like", 403, 10030, "", 1);
  EXPECT_EQ(Await(Cloud()->SetVisitorLikeAsync("tap-b", true, 3))->ErrorMessage, "空间点赞接口调用失败（code:10030）");
  _stub.FailWith("/spaces/by-login/like", 403, 10031, "今日点赞已满", 1);
  EXPECT_EQ(Await(Cloud()->SetVisitorLikeAsync("tap-b", true, 3))->ErrorMessage, "今日点赞已满（code:10031）");
}

// The client's own words for a like that no answer ended are for the log; the room's banner says the game's.
TEST_F(CollectionRoomCloudServiceTest, ALikeThatTheDeadlineCutOffLeavesTheBannerToTheRoom) {
  Become("tap-b", "阿乙");
  Become("tap-a", "阿甲");
  ExpectWarning("[CollectionRoomCloudService] 更新收藏室点赞状态失败，target = ");
  _stub.Inject("/spaces/by-login/like", NimboStub::Fault::Trickle, 1);
  Task<std::shared_ptr<CollectionRoomCloudLikeActionResult>> like = Cloud()->SetVisitorLikeAsync("tap-b", true, 3);
  // Each frame counts for a second of the client's clock, so the deadline comes in a few frames.
  const double start = Clock::RealSeconds();
  while (like.IsPending() && Clock::RealSeconds() - start < 2 * NimboHttpClient::DeadlineSeconds) {
    Fetcher::WaitForNetwork(0.05);
    Clock::Jump(1 - FrameLoop::LongestFrame);
    FrameLoop::Get().RunFrame(1);
  }
  ASSERT_FALSE(like.IsPending());
  EXPECT_EQ(like.Result()->Status, CollectionRoomCloudSocialStatus::Failed);
  EXPECT_EQ(CountLogged("did not answer within"), 1);
  EXPECT_EQ(BagPanel::LikeFailureText(int(like.Result()->Status), like.Result()->ErrorMessage),
            BagPanel::LikeFailedText);
}

// A server that fails has refused nothing: the room's banner says the game's words, never the server's.
TEST_F(CollectionRoomCloudServiceTest, ALikeThatTheServerFailedLeavesTheBannerToTheRoom) {
  Become("tap-b", "阿乙");
  Become("tap-a", "阿甲");
  ExpectWarning("[CollectionRoomCloudService] 更新收藏室点赞状态失败，target = ");
  const struct {
    std::function<void(NimboStub&)> Fault;
    std::string_view Name;
  } cases[] = {
      {[](NimboStub& stub) { stub.FailWith("/spaces/by-login/like", 500, 50000, "internal error", 1); }, "500"},
      {[](NimboStub& stub) { stub.FailWith("/spaces/by-login/like", 503, 0, "upstream unavailable", 1); }, "503"},
      {[](NimboStub& stub) { stub.Inject("/spaces/by-login/like", NimboStub::Fault::Html, 1); }, "a page of HTML"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.Name);
    row.Fault(_stub);
    const auto failed = Await(Cloud()->SetVisitorLikeAsync("tap-b", true, 3));
    EXPECT_EQ(failed->Status, CollectionRoomCloudSocialStatus::Failed);
    EXPECT_EQ(failed->ErrorMessage, "");
    EXPECT_EQ(BagPanel::LikeFailureText(int(failed->Status), failed->ErrorMessage), BagPanel::LikeFailedText);
  }
}

// The room that a loop could not publish for want of a session goes out once another caller logs in.
TEST_F(CollectionRoomCloudServiceTest, ARoomLeftDirtyWithoutASessionIsPublishedOnceALoginWorks) {
  LeaveTheRoomForWantOfASession();
  EXPECT_TRUE(Cloud()->IsSnapshotDirty());
  EXPECT_TRUE(Uploads().empty());

  // The server is back, and the room screen asks for the counts.
  const auto mine = Await(Cloud()->LoadMySocialSummaryAsync(3));
  ASSERT_EQ(mine->Status, CollectionRoomCloudSocialStatus::Success) << mine->ErrorMessage;
  RunNetworkUntil([] { return !Cloud()->IsPublishing(); });
  EXPECT_EQ(Uploads().size(), 1u);
  EXPECT_FALSE(Cloud()->IsSnapshotDirty());
}

// The session of an earlier launch, whose check at the start went unanswered, turns out unknown to the server behind
// the home. The game logs in again by itself, so no dialog says that the login has expired, and the room that was
// waiting for a session is published.
TEST_F(CollectionRoomCloudServiceTest, AStoredSessionThatTheServerForgotIsRenewedWithoutADialog) {
  Become("tap-a", "阿甲");
  Nimbo::Shutdown();
  _stub.Inspect([](NimboStub::State& state) {
    state.Tokens.clear();
    return 0;
  });
  ExpectWarning("[NimboBootstrap] Nimbo 初始化失败");
  _stub.Inject("/player/me", NimboStub::Fault::CutShort, 1);
  EXPECT_FALSE(Await(Cloud()->PublishMyPublicSnapshotAsync()));
  ASSERT_TRUE(Nimbo::IsLoggedIn());
  EXPECT_TRUE(Cloud()->IsSnapshotDirty());

  ExpectWarning("[CollectionRoomCloudService] Nimbo 登录态已失效：token invalid");
  ExpectWarning("[CollectionRoomCloudService] 刷新我的 Space 版本失败：token invalid");
  const auto mine = Await(Cloud()->LoadMySocialSummaryAsync(3));
  ASSERT_EQ(mine->Status, CollectionRoomCloudSocialStatus::Success) << mine->ErrorMessage;
  EXPECT_FALSE(NimboDefaultErrorDialog::IsVisible());
  EXPECT_EQ(Cloud()->CurrentLoginUserId(), "tap-a");
  RunNetworkUntil([] { return !Cloud()->IsPublishing(); });
  EXPECT_EQ(Uploads().size(), 1u);
  EXPECT_FALSE(Cloud()->IsSnapshotDirty());
  EXPECT_FALSE(NimboDefaultErrorDialog::IsVisible());
}

// The server forgets the session of a login made in this launch. The client logs in again by itself, once however many
// callers meet the expiry together, so no dialog asks the player to, and the room screen gets its counts.
TEST_F(CollectionRoomCloudServiceTest, ASessionThatTheServerForgotIsRenewedOnceWithoutADialog) {
  Become("tap-b", "阿乙");
  ExpectWarning("[CollectionRoomCloudService] Nimbo 登录态已失效：token invalid");
  ExpectWarning("[CollectionRoomCloudService] 刷新我的 Space 版本失败：token invalid");
  // No second caller; a visit asked for together with the room; a visit asked for while the client logs in again.
  enum class Visit { None, Together, DuringTheRenewal };
  for (const Visit visiting : {Visit::None, Visit::Together, Visit::DuringTheRenewal}) {
    SCOPED_TRACE(int(visiting));
    Become("tap-a", "阿甲");
    _stub.Inspect([](NimboStub::State& state) {
      state.Tokens.clear();
      return 0;
    });
    const size_t asked = _stub.Server().Requests().size();
    std::optional<Task<std::shared_ptr<CollectionRoomCloudVisitorSocialResult>>> visit;
    const Callback<const NimboAuthExpiredException&> visitNow = [&](const NimboAuthExpiredException&) {
      if (visiting == Visit::DuringTheRenewal && !visit)
        visit.emplace(Cloud()->LoadVisitorSocialSummaryAsync("tap-b", 3));
    };
    Nimbo::OnAuthExpired().Add(visitNow);
    const Task<std::shared_ptr<CollectionRoomCloudSocialResult>> mine = Cloud()->LoadMySocialSummaryAsync(3);
    if (visiting == Visit::Together) visit.emplace(Cloud()->LoadVisitorSocialSummaryAsync("tap-b", 3));
    RunNetworkUntil([&] { return !mine.IsPending() && (visiting == Visit::None || (visit && !visit->IsPending())); });
    Nimbo::OnAuthExpired().Remove(visitNow);
    EXPECT_EQ(mine.Result()->Status, CollectionRoomCloudSocialStatus::Success) << mine.Result()->ErrorMessage;
    if (visit) {
      EXPECT_EQ(visit->Result()->Status, CollectionRoomCloudSocialStatus::Success) << visit->Result()->ErrorMessage;
    }
    EXPECT_FALSE(NimboDefaultErrorDialog::IsVisible());
    const std::vector<StubRequest> requests = _stub.Server().Requests();
    EXPECT_EQ(std::count_if(requests.begin() + ptrdiff_t(asked), requests.end(),
                            [](const StubRequest& request) { return request.Path == "/api/auth/login/exchange"; }),
              1);
    EXPECT_TRUE(Nimbo::IsLoggedIn());
    EXPECT_EQ(Cloud()->CurrentLoginUserId(), "tap-a");
  }
}

// The player leaves for a local login while the client logs in again behind a forgotten session: the room is not
// bound to them again, and nothing is published for them.
TEST_F(CollectionRoomCloudServiceTest, ALocalLoginDuringARenewalKeepsTheBindingCleared) {
  Become("tap-a", "阿甲");
  _stub.Inspect([](NimboStub::State& state) {
    state.Tokens.clear();
    return 0;
  });
  ExpectWarning("[CollectionRoomCloudService] Nimbo 登录态已失效：token invalid");
  ExpectWarning("[CollectionRoomCloudService] 刷新我的 Space 版本失败：token invalid");
  Cloud()->PublishMyPublicSnapshotInBackground();
  const Callback<> leave = [] {
    Account::Instance()->SetLogout();
    Cloud()->ClearCurrentPlayerBinding();
  };
  Nimbo::OnLoggedIn().Add(leave);
  const auto mine = Await(Cloud()->LoadMySocialSummaryAsync(3));
  Nimbo::OnLoggedIn().Remove(leave);
  RunNetworkUntil([] { return !Cloud()->IsPublishing(); });
  EXPECT_EQ(mine->Status, CollectionRoomCloudSocialStatus::AuthUnavailable);
  EXPECT_EQ(Cloud()->CurrentLoginUserId(), "");
  EXPECT_FALSE(Cloud()->IsSnapshotDirty());
  EXPECT_TRUE(Uploads().empty());
}

// Only a room left for want of a session goes out at the next login: one whose upload failed waits for the next
// change, even after a room was once left so.
TEST_F(CollectionRoomCloudServiceTest, AFailedUploadWaitsForTheNextChangeAndNotForALogin) {
  LeaveTheRoomForWantOfASession();
  ASSERT_EQ(Await(Cloud()->LoadMySocialSummaryAsync(3))->Status, CollectionRoomCloudSocialStatus::Success);
  RunNetworkUntil([] { return !Cloud()->IsPublishing(); });
  ASSERT_EQ(Uploads().size(), 1u);

  ExpectWarning("[CollectionRoomCloudService] 上传公开快照失败：internal error");
  _stub.FailWith("/spaces/me/content", 500, 50000, "internal error", 1);
  EXPECT_FALSE(Await(Cloud()->PublishMyPublicSnapshotAsync()));
  EXPECT_EQ(Uploads().size(), 2u);
  EXPECT_TRUE(Cloud()->IsSnapshotDirty());
  ASSERT_EQ(Await(Cloud()->LoadMySocialSummaryAsync(3))->Status, CollectionRoomCloudSocialStatus::Success);
  RunNetworkUntil([] { return !Cloud()->IsPublishing(); });
  EXPECT_EQ(Uploads().size(), 2u);
  EXPECT_TRUE(Cloud()->IsSnapshotDirty());

  EXPECT_TRUE(Await(Cloud()->PublishMyPublicSnapshotAsync()));
  EXPECT_EQ(Uploads().size(), 3u);
}

// An upload that met an expired session waits, as one that found none, for the next login that works: the client logs
// in again by itself, and the next caller's look at the session sends the room.
TEST_F(CollectionRoomCloudServiceTest, AnUploadThatMetAnExpiredSessionGoesOutAtTheNextLogin) {
  Become("tap-a", "阿甲");
  ExpectWarning("[CollectionRoomCloudService] 上传公开快照失败：token invalid");
  ExpectWarning("[CollectionRoomCloudService] Nimbo 登录态已失效：token invalid");
  _stub.FailWith("/spaces/me/content", 401, 10001, "token invalid", 1);
  EXPECT_FALSE(Await(Cloud()->PublishMyPublicSnapshotAsync()));
  EXPECT_TRUE(Cloud()->IsSnapshotDirty());
  const size_t uploads = Uploads().size();
  ASSERT_EQ(Await(Cloud()->LoadMySocialSummaryAsync(3))->Status, CollectionRoomCloudSocialStatus::Success);
  RunNetworkUntil([] { return !Cloud()->IsPublishing(); });
  EXPECT_EQ(Uploads().size(), uploads + 1);
  EXPECT_FALSE(Cloud()->IsSnapshotDirty());
  EXPECT_FALSE(NimboDefaultErrorDialog::IsVisible());
}

TEST_F(CollectionRoomCloudServiceTest, AnExpiredSessionForgetsTheBinding) {
  Become("tap-a", "阿甲");
  EXPECT_EQ(Cloud()->CurrentLoginUserId(), "tap-a");
  ExpectWarning("[CollectionRoomCloudService] Nimbo 登录态已失效：expired");
  Nimbo::NotifyAuthExpired(NimboAuthExpiredException("expired", 10001), false);
  EXPECT_EQ(Cloud()->CurrentLoginUserId(), "");
  EXPECT_EQ(Cloud()->CurrentContentVersion(), CollectionRoomCloudService::UnknownSpaceVersion);
}

TEST_F(CollectionRoomCloudServiceTest, AnUploadThatAnswersAfterTheBindingWasClearedLeavesNoVersion) {
  Become("tap-a", "阿甲");
  _stub.Inject("/spaces/me/content", NimboStub::Fault::Stall, 1);
  CollectionRoomService::Instance()->OnCollectionChanged.Emit();
  RunNetworkUntil([&] { return Uploads().size() == 1; });
  Cloud()->ClearCurrentPlayerBinding();
  _stub.Release();
  RunNetworkUntil([] { return !Cloud()->IsPublishing(); });
  EXPECT_EQ(Cloud()->CurrentContentVersion(), CollectionRoomCloudService::UnknownSpaceVersion);
}

TEST_F(CollectionRoomCloudServiceTest, ALoginSharedWithAnotherPlayersCallIsNotTheirs) {
  // The second caller comes while the first one's login is on its way, and shares it; being bound by then, its id
  // is the one whose space the login then looks up, and which the server does not know.
  ExpectWarning("[CollectionRoomCloudService] 刷新我的 Space 版本失败：");
  Task<bool> first = Cloud()->EnsureNimboLoggedInAsync("tap-a", "阿甲", "");
  Task<bool> second = Cloud()->EnsureNimboLoggedInAsync("tap-b", "阿乙", "");
  EXPECT_TRUE(Await(first));
  EXPECT_FALSE(Await(second));
  EXPECT_EQ(Nimbo::Identity()->LoginUserId, "tap-a");
}

}  // namespace
}  // namespace sprout
