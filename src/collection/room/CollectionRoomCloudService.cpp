/*
 * Keeps a public snapshot of the player's collection room in a Nimbo space, and reads other
 * players' rooms, counters and likes from theirs. A change in the room marks it dirty and starts
 * an upload loop unless one is running; the loop sends snapshots until the mark stays down.
 * Uploads, visits and likes first pass through the same session step, which binds the player's id,
 * name and avatar, reuses a matching session or logs in, and learns the version of the stored
 * content. The binding, that version and the dirty mark are members shared by all these
 * coroutines, and each can change while one of them is suspended. Hence the copies taken before a
 * wait and the checks made after it.
 */
#include "collection/room/CollectionRoomCloudService.h"

#include <algorithm>
#include <exception>

#include "collection/room/CollectionRoomService.h"
#include "collection/room/CollectionRoomSnapshot.h"
#include "engine/core/Log.h"
#include "framework/json/QJsonUtility.h"
#include "framework/settings/GameGlobalConfig.h"
#include "game/startup/account/Account.h"
#include "game/startup/account/AccountSaveCrashReporter.h"
#include "home/achievements/AchievementMgr.h"
#include "server/Nimbo.h"
#include "server/NimboBootstrap.h"
#include "server/core/NimboErrors.h"
#include "server/core/NimboSession.h"
#include "server/modules/NimboAuthModule.h"
#include "server/modules/NimboSpaceModule.h"

namespace sprout {
namespace {

// Goes back with the SelfTarget status, before any like request is made.
constexpr std::string_view SelfLikeMessage = "不能给自己的收藏室点赞";
// HTTP statuses from here on are the server's own failures.
constexpr int ServerFaultStatus = 500;

// Login, identity check and space requests must all name the same provider, or a player's space
// would not be found under the id it was made with.
std::string Provider() {
  return std::string(CollectionRoomCloudService::TapLoginProvider);
}

// Login ids name players to the store; the log keeps only enough of one to tell it from others.
std::string Masked(const std::string& id) {
  return AccountSaveCrashReporter::MaskToken(id);
}

// Missing settings count as another channel, which keeps the session step and the uploads off.
bool IsTapChannel() {
  const std::shared_ptr<GameGlobalConfig> settings = GameGlobalConfig::Instance();
  return settings && settings->Channel == GameChannel::Taptap;
}

// The error must not be null, as rethrowing an empty pointer is undefined; callers come here after
// testing it or from a handler that has just filled it.
std::string MessageOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& caught) {
    return caught.what();
  } catch (...) {
    return "unknown error";
  }
}

// Tells an expired session from other failures by type. The difference matters because an expiry
// has also cleared the binding, while after other failures the session stays in use.
bool IsAuthExpiry(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const NimboAuthExpiredException&) {
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

void CollectionRoomCloudService::OnCreateMge() {
  BindCollectionEvents();
  BindNimboEvents();
}

void CollectionRoomCloudService::BindCollectionEvents() {
  // The flag keeps a second call from adding the handlers twice, which would handle each change
  // twice.
  if (_hasBoundCollectionEvents) return;
  const Ref<CollectionRoomService> room = CollectionRoomService::Instance();
  // Returning before the flag is set lets a later call bind once the room service exists.
  if (!room) return;
  room->OnCollectionChanged.Add(this, &CollectionRoomCloudService::HandleCollectionChanged);
  room->OnCabinetCapacityChanged.Add(this, &CollectionRoomCloudService::HandleCollectionChanged);
  _hasBoundCollectionEvents = true;
}

void CollectionRoomCloudService::BindNimboEvents() {
  if (_hasBoundNimboEvents) return;
  Nimbo::OnAuthExpired().Add(this, &CollectionRoomCloudService::HandleNimboAuthExpired);
  Nimbo::OnLoggedOut().Add(this, &CollectionRoomCloudService::HandleNimboLoggedOut);
  _hasBoundNimboEvents = true;
}

// Both room events end here, so a change of contents and one of cabinet capacity are published the
// same way.
void CollectionRoomCloudService::HandleCollectionChanged() {
  PublishMyPublicSnapshotInBackground();
}

// Runs while other coroutines may be suspended in a request. Whatever they need from the binding
// or the dirty mark afterwards must have been copied before their wait.
void CollectionRoomCloudService::HandleNimboAuthExpired(const NimboAuthExpiredException& error) {
  Log::Warning("[CollectionRoomCloudService] Nimbo 登录态已失效：{}", error.what());
  ClearCurrentPlayerBinding();
}

void CollectionRoomCloudService::HandleNimboLoggedOut() {
  ClearCurrentPlayerBinding();
}

bool CollectionRoomCloudService::IsFeatureConfigured() const {
  const std::shared_ptr<GameGlobalConfig> settings = GameGlobalConfig::Instance();
  return settings && settings->HasNimboConfig();
}

// Also true while the loop is still in its session step, before anything is sent.
bool CollectionRoomCloudService::IsPublishing() const {
  return _uploadTask && _uploadTask->IsPending();
}

// Being logged in is not enough: the session could belong to another id, as after a change of
// account. Provider and id must both agree.
bool CollectionRoomCloudService::IsCurrentIdentityMatched(const std::string& loginUserId) {
  if (!Nimbo::IsLoggedIn()) return false;
  const std::shared_ptr<const NimboIdentity> identity = Nimbo::Identity();
  return identity && identity->LoginProvider == Provider() && identity->LoginUserId == loginUserId;
}

// Looks at the account and the binding, not at the Nimbo session. An empty bound id means that the
// session has expired or been logged out, or that no player was bound yet.
bool CollectionRoomCloudService::CanPublishCurrentSnapshot() const {
  return IsTapChannel() && Account::Instance()->IsLogin && !_currentLoginUserId.empty();
}

// The version and the dirty mark go with the player, so that the next one bound does not upload
// against another's version. A caller that wants the mark kept has to raise it again itself.
void CollectionRoomCloudService::ClearCurrentPlayerBinding() {
  _currentLoginUserId.clear();
  _currentPlayerName.clear();
  _currentAvatarUrl.clear();
  _currentContentVersion = UnknownSpaceVersion;
  _isSnapshotDirty = false;
}

Task<bool> CollectionRoomCloudService::EnsureNimboInitializedAsync() {
  co_return co_await NimboBootstrap::EnsureInitializedAsync();
}

// The usual way in for uploads, visits and likes. It takes the player from the local account
// afresh each time, so a change of account is noticed at the next call.
Task<bool> CollectionRoomCloudService::EnsureCurrentPlayerCloudSessionAsync() {
  const Ref<Account> account = Account::Instance();
  if (!IsTapChannel() || !account->IsLogin) co_return false;
  const std::string loginUserId = account->UserID();
  if (loginUserId.empty()) co_return false;
  co_return co_await EnsureNimboLoggedInAsync(loginUserId, account->UserName, account->UserAvatar);
}

// Leaves the version and the dirty mark as they are: binding the same player again must not lose a
// pending upload.
void CollectionRoomCloudService::Bind(const std::string& loginUserId, const std::string& playerName,
                                      const std::string& avatarUrl) {
  _currentLoginUserId = loginUserId;
  _currentPlayerName = playerName;
  _currentAvatarUrl = avatarUrl;
}

// Called after a session has been confirmed. Both marks are needed: a room that is dirty because
// an upload failed for another reason waits for the next change instead.
void CollectionRoomCloudService::PublishIfLeftDirty() {
  // Every loop lowers the mark as it starts, so its own session step, which comes here too, starts nothing.
  if (_isPublishWaitingForSession && _isSnapshotDirty) PublishMyPublicSnapshotInBackground();
}

// Asks the local account, not the binding, since the binding may just have been cleared by an
// expiry while the player is still there.
bool CollectionRoomCloudService::IsStillThePlayer(const std::string& loginUserId) {
  const Ref<Account> account = Account::Instance();
  return account && account->IsLogin && account->UserID() == loginUserId;
}

// The strings are taken by value because the coroutine outlives its call; references could dangle
// after the first wait. True means that a session for this very id is held at the end.
Task<bool> CollectionRoomCloudService::EnsureNimboLoggedInAsync(std::string loginUserId, std::string playerName,
                                                                std::string avatarUrl) {
  if (loginUserId.empty()) co_return false;
  if (!co_await EnsureNimboInitializedAsync()) co_return false;
  // A renewal under way clears the binding and then logs in: this caller binds after it, and finds its session.
  co_await Nimbo::AwaitRenewalAsync();
  // Must come before the version is refreshed or a login starts: the refresh looks up the bound
  // id, and with none it would leave the version unknown.
  Bind(loginUserId, playerName, avatarUrl);
  if (IsCurrentIdentityMatched(loginUserId)) {
    // Copied before the wait, since an expiry during it lowers the mark through
    // ClearCurrentPlayerBinding.
    const bool wasDirty = _isSnapshotDirty;
    bool held = co_await RefreshMySpaceVersionAsync();
    if (!held) {
      // The server no longer knew the session, and its expiry cleared the binding. The same player, while still the
      // one logged in, is bound again with the room as dirty as it was, and logged in again below unless the client
      // has done so by itself meanwhile. A binding that a local login or another player made meanwhile stays theirs.
      if (_currentLoginUserId.empty() && IsStillThePlayer(loginUserId)) Bind(loginUserId, playerName, avatarUrl);
      // Someone else is bound now, or nobody because the player has left. Going on would log in an
      // id that is no longer the current one.
      if (_currentLoginUserId != loginUserId) co_return false;
      // Either mark counts: a change that came during the wait has raised the member, an earlier
      // one is known only from the copy.
      _isSnapshotDirty = _isSnapshotDirty || wasDirty;
      if (IsCurrentIdentityMatched(loginUserId)) held = co_await RefreshMySpaceVersionAsync();
    }
    if (held) {
      PublishIfLeftDirty();
      co_return true;
    }
  }
  // Callers that arrive during a login share it instead of starting a second one. A finished task
  // is replaced, so a failed login is tried again by the next caller.
  if (!_loginTask || _loginTask->IsDone()) {
    _loginTask.emplace(LoginInternalAsync(loginUserId, _currentPlayerName, _currentAvatarUrl));
  }
  // A copy is awaited because another caller may put a new task into the member before this one
  // resumes.
  const Task<bool> login = *_loginTask;
  // A login that a caller of another id started is not this one's, however it ends.
  bool loggedIn = co_await login;
  // If the shared login was for id A and this caller asked for B, the login yields true but the
  // identity is A's, so B gets false.
  loggedIn = loggedIn && IsCurrentIdentityMatched(loginUserId);
  if (loggedIn) PublishIfLeftDirty();
  co_return loggedIn;
}

// Turns errors into false and a log line, so those who share the task see no exception from the
// login request.
Task<bool> CollectionRoomCloudService::LoginInternalAsync(std::string loginUserId, std::string playerName,
                                                          std::string avatarUrl) {
  std::exception_ptr failure;
  try {
    auto profile = std::make_shared<NimboProfile>();
    profile->Nickname = playerName;
    profile->AvatarUrl = avatarUrl;
    co_await Nimbo::Auth().LoginWithUserIdAsync(Provider(), loginUserId, std::move(profile));
    // The old version may be from an earlier session. Resetting it first means that a refresh
    // ended by an expiry leaves it unknown instead of stale.
    _currentContentVersion = UnknownSpaceVersion;
    co_await RefreshMySpaceVersionAsync();
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    Log::Warning("[CollectionRoomCloudService] Nimbo 登录失败：{}", MessageOf(failure));
    co_return false;
  }
  // The refresh's own answer is not used; what counts is whether the session is this id's after
  // both waits.
  co_return IsCurrentIdentityMatched(loginUserId);
}

// False means just one thing, that the session has expired. Without a session or a bound player
// there is nothing to ask, which counts as true.
Task<bool> CollectionRoomCloudService::RefreshMySpaceVersionAsync() {
  if (!Nimbo::IsLoggedIn() || _currentLoginUserId.empty()) {
    _currentContentVersion = UnknownSpaceVersion;
    co_return true;
  }
  std::exception_ptr failure;
  try {
    const std::shared_ptr<NimboSpaceView> view =
        co_await Nimbo::Space().GetByLoginIdentityAsync(Provider(), _currentLoginUserId);
    // A space without content has version 0, and a negative number is raised to it: 7 stays 7, -1
    // becomes 0.
    _currentContentVersion = view && view->ContentExists ? std::max<int64_t>(0, view->ContentVersion) : 0;
  } catch (...) {
    failure = std::current_exception();
  }
  if (!failure) co_return true;
  Log::Warning("[CollectionRoomCloudService] 刷新我的 Space 版本失败：{}", MessageOf(failure));
  // An expiry has cleared the binding, and its version stays unknown until the next login.
  if (IsAuthExpiry(failure)) co_return false;
  // The session still holds after such a failure, so the caller goes on, with the version that
  // stands for no content.
  _currentContentVersion = 0;
  co_return true;
}

// The mark is raised even while a loop runs, and that loop sees it when its present upload ends.
// Ten changes during one upload therefore cost one more upload, not ten.
void CollectionRoomCloudService::PublishMyPublicSnapshotInBackground() {
  _isSnapshotDirty = true;
  if (!_uploadTask || _uploadTask->IsDone()) _uploadTask.emplace(PublishDirtySnapshotLoopAsync());
}

// Joins the loop that is running or has just been started, and waits for all its rounds. The task
// is copied because the member may be replaced during the wait.
Task<bool> CollectionRoomCloudService::PublishMyPublicSnapshotAsync() {
  PublishMyPublicSnapshotInBackground();
  const Task<bool> upload = *_uploadTask;
  co_return co_await upload;
}

// Yields true once an upload round ends with the mark down, and false when there is no session, no
// bound player or an error.
Task<bool> CollectionRoomCloudService::PublishDirtySnapshotLoopAsync() {
  // An error of the session step ends the loop without a word; the room stays dirty, and goes out at the next change
  // or as soon as any caller's login works.
  _isPublishWaitingForSession = false;
  bool hasSession = false;
  try {
    hasSession = co_await EnsureCurrentPlayerCloudSessionAsync();
  } catch (...) {
    hasSession = false;
  }
  if (!hasSession) {
    // Lets PublishIfLeftDirty start a new loop after the next login that works, without waiting
    // for another change in the room.
    _isPublishWaitingForSession = true;
    co_return false;
  }

  std::exception_ptr failure;
  try {
    while (_isSnapshotDirty) {
      // Tested in each round, since the player may have logged out during the last upload. The
      // mark is left up here.
      if (!CanPublishCurrentSnapshot()) co_return false;
      // Copies, so that the snapshot and the check after the upload speak of one player even if
      // the binding changes meanwhile.
      const std::string id = _currentLoginUserId;
      const std::string name = _currentPlayerName;
      const std::string avatar = _currentAvatarUrl;
      // Lowered before the snapshot is built, not after the upload. A change during the wait
      // raises it again and brings another round; lowering it afterwards would wipe out that
      // change.
      _isSnapshotDirty = false;
      const std::string json =
          QJsonUtility::ToJson(CollectionRoomSnapshotBuilder::BuildPublicSnapshot(id, name, avatar, nullptr));
      // The version last learned goes along, and the answer's version replaces it for the next
      // round: after sending 7 and getting 8, a second round sends 8. The clamp keeps a negative
      // version from being sent.
      const std::shared_ptr<NimboSpaceContentUpdateResult> result = co_await Nimbo::Space().UpdateMyAsync(
          NimboBytes{json}, std::max<int64_t>(0, _currentContentVersion), std::string(SpaceContentType), std::nullopt);
      // An answer that comes after the binding was cleared or changed belongs to nobody bound now.
      if (result && _currentLoginUserId == id) _currentContentVersion = result->ContentVersion;
    }
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    // The mark was lowered before the attempt, so it has to be raised again for what did not
    // arrive. The loop ends here instead of trying again at once.
    _isSnapshotDirty = true;
    // An upload that met an expired session waits, as one that found none, for the next login that works.
    if (IsAuthExpiry(failure)) _isPublishWaitingForSession = true;
    Log::Warning("[CollectionRoomCloudService] 上传公开快照失败：{}", MessageOf(failure));
    co_return false;
  }
  co_return true;
}

// The checks that need no network come first, and each has its own status, so a caller can tell a
// bad target from missing settings or a missing session.
Task<std::shared_ptr<CollectionRoomCloudLoadResult>> CollectionRoomCloudService::LoadVisitorCollectionAsync(
    std::string targetLoginUserId) {
  using Status = CollectionRoomCloudLoadStatus;
  if (targetLoginUserId.empty()) co_return CollectionRoomCloudLoadResult::Create(Status::InvalidTarget, {});
  if (!IsFeatureConfigured()) co_return CollectionRoomCloudLoadResult::Create(Status::CloudNotConfigured, {});
  if (!co_await EnsureCurrentPlayerCloudSessionAsync()) {
    co_return CollectionRoomCloudLoadResult::Create(Status::AuthUnavailable, {});
  }

  std::exception_ptr failure;
  try {
    const std::shared_ptr<NimboSpaceView> view =
        co_await Nimbo::Space().GetByLoginIdentityAsync(Provider(), targetLoginUserId);
    // A player without a space and one who never uploaded look the same to the visitor. The
    // download is requested only when there is content.
    if (!view || !view->ContentExists) co_return CollectionRoomCloudLoadResult::Create(Status::SnapshotMissing, {});
    const NimboSpaceContentDownloadResult content =
        co_await Nimbo::Space().DownloadContentByLoginIdentityAsync(Provider(), targetLoginUserId);
    if (content.Bytes.empty()) co_return CollectionRoomCloudLoadResult::Create(Status::SnapshotMissing, {});

    std::shared_ptr<CollectionRoomSnapshotData> snapshot;
    // Parse fills the snapshot, which is used only on Parsed. Too much data is logged with its
    // size; to the caller it is as invalid as any other outcome.
    switch (CollectionRoomSnapshotAdapter::Parse(content.Bytes, snapshot)) {
      case CollectionRoomSnapshotAdapter::ParseOutcome::Parsed:
        break;
      case CollectionRoomSnapshotAdapter::ParseOutcome::TooLarge:
        Log::Warning("[CollectionRoomCloudService] 访客收藏室快照超出上限，target = {}，bytes = {}",
                     Masked(targetLoginUserId), content.Bytes.size());
        co_return CollectionRoomCloudLoadResult::Create(Status::SnapshotInvalid, {});
      default:
        co_return CollectionRoomCloudLoadResult::Create(Status::SnapshotInvalid, {});
    }
    auto result = CollectionRoomCloudLoadResult::Create(Status::Success, {});
    result->Snapshot = snapshot;
    result->SaveData = CollectionRoomSnapshotAdapter::RestoreVisitorSaveData(snapshot);
    // The counters come from the view fetched before the download, so they are as old as that
    // first answer.
    result->LikeCount = view->LikeCount;
    result->TodayLikeCount = view->TodayLikeCount;
    result->VisitCount = view->VisitCount;
    result->LikedByMe = view->LikedByMe;
    result->LikeResetAt = view->LikeResetAt.value_or("");
    co_return result;
  } catch (...) {
    failure = std::current_exception();
  }
  const std::string message = MessageOf(failure);
  Log::Warning("[CollectionRoomCloudService] 拉取访客收藏室失败，target = {}，error = {}", Masked(targetLoginUserId),
               message);
  co_return CollectionRoomCloudLoadResult::Create(Status::Failed, message);
}

// Fetches the counters and the latest likes without the room itself. Unlike a visit it does not
// ask whether content exists, and a missing view is a failure.
Task<std::shared_ptr<CollectionRoomCloudVisitorSocialResult>> CollectionRoomCloudService::LoadVisitorSocialSummaryAsync(
    std::string targetLoginUserId, int recentLikeLimit) {
  using Status = CollectionRoomCloudSocialStatus;
  using Result = CollectionRoomCloudVisitorSocialResult;
  if (targetLoginUserId.empty()) co_return Result::Create(Status::InvalidTarget, {});
  if (!IsFeatureConfigured()) co_return Result::Create(Status::CloudNotConfigured, {});
  if (!co_await EnsureCurrentPlayerCloudSessionAsync()) co_return Result::Create(Status::AuthUnavailable, {});

  std::exception_ptr failure;
  try {
    // A limit of 0 or less becomes 1, so the request always asks for at least one like.
    const int limit = std::max(1, recentLikeLimit);
    const std::shared_ptr<NimboSpaceView> view =
        co_await Nimbo::Space().GetByLoginIdentityAsync(Provider(), targetLoginUserId);
    if (!view) co_return Result::Create(Status::Failed, {});
    // Both requests must succeed: if this one throws, the counters already fetched are dropped too
    // and the result is Failed.
    const std::vector<NimboSpaceLikeItem> likes =
        co_await Nimbo::Space().GetLikesByLoginIdentityAsync(Provider(), targetLoginUserId, limit, false);
    auto result = Result::Create(Status::Success, {});
    result->LikeCount = view->LikeCount;
    result->TodayLikeCount = view->TodayLikeCount;
    result->VisitCount = view->VisitCount;
    result->LikedByMe = view->LikedByMe;
    result->LikeResetAt = view->LikeResetAt.value_or("");
    result->RecentLikes = BuildLikeUserDataList(likes);
    co_return result;
  } catch (...) {
    failure = std::current_exception();
  }
  const std::string message = MessageOf(failure);
  Log::Warning("[CollectionRoomCloudService] 拉取访客收藏室社交摘要失败，target = {}，error = {}",
               Masked(targetLoginUserId), message);
  co_return Result::Create(Status::Failed, message);
}

// The player's own summary needs no target: after the session step the bound id serves as one. Its
// counters come from the space's statistics.
Task<std::shared_ptr<CollectionRoomCloudSocialResult>> CollectionRoomCloudService::LoadMySocialSummaryAsync(
    int recentLikeLimit) {
  using Status = CollectionRoomCloudSocialStatus;
  using Result = CollectionRoomCloudSocialResult;
  if (!IsFeatureConfigured()) co_return Result::Create(Status::CloudNotConfigured, {});
  if (!co_await EnsureCurrentPlayerCloudSessionAsync()) co_return Result::Create(Status::AuthUnavailable, {});

  std::exception_ptr failure;
  try {
    const int limit = std::max(1, recentLikeLimit);
    // Copied so that both requests ask for the same player, even if the binding is cleared between
    // them.
    const std::string self = _currentLoginUserId;
    const std::shared_ptr<NimboSpaceStats> stats =
        co_await Nimbo::Space().GetStatsByLoginIdentityAsync(Provider(), self);
    const std::vector<NimboSpaceLikeItem> likes =
        co_await Nimbo::Space().GetLikesByLoginIdentityAsync(Provider(), self, limit, false);
    auto result = Result::Create(Status::Success, {});
    // Without statistics the result is still a success; its counters stay as Create left them and
    // the likes are filled in.
    if (stats) {
      result->LikeCount = stats->LikeCount;
      result->TodayLikeCount = stats->TodayLikeCount;
      result->VisitCount = stats->VisitCount;
      result->LikeResetAt = stats->LikeResetAt.value_or("");
    }
    result->RecentLikes = BuildLikeUserDataList(likes);
    co_return result;
  } catch (...) {
    failure = std::current_exception();
  }
  const std::string message = MessageOf(failure);
  Log::Warning("[CollectionRoomCloudService] 拉取自己的收藏室社交摘要失败：{}", message);
  co_return Result::Create(Status::Failed, message);
}

// Likes or unlikes, then reads the recent likes again for display. The outcome depends on the
// first request alone.
Task<std::shared_ptr<CollectionRoomCloudLikeActionResult>> CollectionRoomCloudService::SetVisitorLikeAsync(
    std::string targetLoginUserId, bool liked, int recentLikeLimit) {
  using Status = CollectionRoomCloudSocialStatus;
  using Result = CollectionRoomCloudLikeActionResult;
  if (targetLoginUserId.empty()) co_return Result::Create(Status::InvalidTarget, {});
  if (!IsFeatureConfigured()) co_return Result::Create(Status::CloudNotConfigured, {});
  if (!co_await EnsureCurrentPlayerCloudSessionAsync()) co_return Result::Create(Status::AuthUnavailable, {});
  // Stands after the session step because that step sets the bound id; before it the id could be
  // empty or an earlier player's.
  if (_currentLoginUserId == targetLoginUserId)
    co_return Result::Create(Status::SelfTarget, std::string(SelfLikeMessage));

  std::shared_ptr<NimboSpaceLikeResult> answer;
  std::exception_ptr failure;
  try {
    answer = liked ? co_await Nimbo::Space().LikeByLoginIdentityAsync(Provider(), targetLoginUserId)
                   : co_await Nimbo::Space().UnlikeByLoginIdentityAsync(Provider(), targetLoginUserId);
    // Progress is pushed only when the answer confirms the like, so an unlike or a refused request
    // adds nothing.
    if (liked && answer && answer->LikedByMe) {
      AchievementMgr::Instance()->Push(AchievementCode::LikeOtherCollectionRoomCount, 1);
    }
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    // Thrown again to sort it by type. Handlers are tried in order, so the API error, which
    // carries a status and the server's words, must stand before the general one.
    try {
      std::rethrow_exception(failure);
    } catch (const NimboApiException& error) {
      Log::Warning(
          "[CollectionRoomCloudService] 更新收藏室点赞状态失败，target = {0}，liked = {1}，httpStatus = {2}，code = "
          "{3}，error = {4}",
          Masked(targetLoginUserId), liked, error.HttpStatus, error.Code, error.ServerMessage);
      // A server that fails has refused nothing: its words are for the log, and the room says its own.
      if (error.HttpStatus >= ServerFaultStatus) co_return Result::Create(Status::Failed, {});
      // With status 404 and code X, a message M gives \"M（code:X）\", and an empty one gives the
      // general text with the same code. A status of 503 has already returned with no text.
      co_return Result::Create(Status::Failed, error.ServerMessage.empty()
                                                   ? fmt::format("空间点赞接口调用失败（code:{0}）", error.Code)
                                                   : fmt::format("{0}（code:{1}）", error.ServerMessage, error.Code));
    } catch (const std::exception& error) {
      Log::Warning("[CollectionRoomCloudService] 更新收藏室点赞状态失败，target = {0}，liked = {1}，error = {2}",
                   Masked(targetLoginUserId), liked, error.what());
      // No answer came, so the words are the client's own and only the log keeps them: the room says its own.
      co_return Result::Create(Status::Failed, {});
    }
  }

  // Comes after the action, so that the list can include its effect.
  std::vector<CollectionRoomCloudLikeUserData> recent =
      co_await LoadRecentLikesAfterActionAsync(targetLoginUserId, recentLikeLimit);
  auto result = Result::Create(Status::Success, {});
  if (answer) {
    // Both fields report the server's state, which need not be what the caller asked for.
    result->Liked = answer->LikedByMe;
    result->LikedByMe = answer->LikedByMe;
    result->Created = answer->Created;
    result->LikeCount = answer->LikeCount;
    result->TodayLikeCount = answer->TodayLikeCount;
    result->LikeResetAt = answer->LikeResetAt.value_or("");
  }
  result->RecentLikes = std::move(recent);
  co_return result;
}

// A failure here is logged and gives an empty list. Thrown on, it would make a like that has
// already been stored look as if it had failed.
Task<std::vector<CollectionRoomCloudLikeUserData>> CollectionRoomCloudService::LoadRecentLikesAfterActionAsync(
    std::string target, int limit) {
  std::exception_ptr failure;
  try {
    const std::vector<NimboSpaceLikeItem> likes =
        co_await Nimbo::Space().GetLikesByLoginIdentityAsync(Provider(), target, std::max(1, limit), false);
    co_return BuildLikeUserDataList(likes);
  } catch (...) {
    failure = std::current_exception();
  }
  Log::Warning("[CollectionRoomCloudService] 刷新访客收藏室最近点赞列表失败，target = {}，error = {}", Masked(target),
               MessageOf(failure));
  co_return {};
}

// Keeps the server's order, and turns absent fields into empty texts so that a like without a
// nickname or avatar still has its entry.
std::vector<CollectionRoomCloudLikeUserData> CollectionRoomCloudService::BuildLikeUserDataList(
    const std::vector<NimboSpaceLikeItem>& items) {
  std::vector<CollectionRoomCloudLikeUserData> likes;
  likes.reserve(items.size());
  for (const NimboSpaceLikeItem& item : items) {
    likes.push_back({.PlayerId = item.PlayerId.value_or(""),
                     .PlayerName = item.Nickname.value_or(""),
                     .AvatarUrl = item.AvatarUrl.value_or(""),
                     .CreatedAt = item.CreatedAt.value_or("")});
  }
  return likes;
}

}  // namespace sprout
