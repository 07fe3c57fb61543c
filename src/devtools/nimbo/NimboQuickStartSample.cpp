/*
 * Runs a console for trying out the Nimbo client: buttons start coroutine flows that call one
 * module, store the answers in fields and often reload what they changed. Flows started by
 * RunAction run one at a time through RunActionInternal, which alone turns their exceptions into
 * status, error and log text. The page follows both the flows and the client's events, which are
 * subscribed to only while the component is enabled. Input fields are strings, parsed when a flow
 * needs them, and flows also write server values back into them, such as versions and scores.
 */
#include "devtools/nimbo/NimboQuickStartSample.h"

#include <algorithm>

#include <cxxabi.h>

#include "engine/core/NumberText.h"
#include "engine/core/Strings.h"
#include "engine/core/Utf.h"
#include "engine/render/DeveloperGui.h"
#include "engine/system/Clock.h"
#include "framework/settings/GameGlobalConfig.h"
#include "server/Nimbo.h"
#include "server/core/NimboErrors.h"
#include "server/modules/NimboAnnouncementsModule.h"
#include "server/modules/NimboArchiveModule.h"
#include "server/modules/NimboAuthModule.h"
#include "server/modules/NimboLeaderboardModule.h"
#include "server/modules/NimboPlayerModule.h"
#include "server/modules/NimboSpaceModule.h"

namespace sprout {
namespace {

constexpr size_t MostLogLines = 80;
// Depths 0 to 5 are printed; anything nested deeper becomes a single "..." line.
constexpr int MostDepth = 5;
constexpr int OwnLikesShown = 10;
constexpr std::string_view SmokeRun = "自动冒烟";
constexpr const char* DemoBaseUrl = "http://127.0.0.1:8080";
constexpr const char* DemoGameKey = "sproutlab-demo";

std::string ClassNameOf(const std::exception& error) {
  // Nimbo's exceptions carry their own class names; others fall back on the runtime type, with its
  // namespace cut off, so std::invalid_argument shows as "invalid_argument".
  if (const auto* nimbo = dynamic_cast<const NimboException*>(&error)) return std::string(nimbo->ClassName());
  if (const auto* argument = dynamic_cast<const NimboArgumentException*>(&error)) {
    return std::string(argument->ClassName());
  }
  int status = 0;
  // The demangler allocates its result with malloc, so it must be released with free. If it fails,
  // the raw type name is used.
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(typeid(error).name(), nullptr, nullptr, &status), &std::free);
  std::string text = status == 0 && name ? name.get() : typeid(error).name();
  const size_t colons = text.rfind("::");
  return colons == std::string::npos ? text : text.substr(colons + 2);
}

// An exception_ptr can only be inspected by rethrowing it. The pointer must not be null here.
std::string MessageOf(std::exception_ptr error) {
  try {
    std::rethrow_exception(std::move(error));
  } catch (const std::exception& caught) {
    return caught.what();
  } catch (...) {
    return "未知错误";
  }
}

// Appends lines that each end in a newline, recursing two spaces further in per level: {"a": [7]}
// becomes "a:", then "[0]" indented by 2, then "7" indented by 4. An empty map or list adds
// nothing.
void AppendValue(std::string& text, const NimboValue& value, int indent, int depth) {
  const std::string pad(size_t(indent), ' ');
  if (depth > MostDepth) {
    text += pad + "...\n";
    return;
  }
  if (value.IsNull()) {
    text += pad + "null\n";
  } else if (const std::string* string = value.AsString()) {
    text += pad + *string + "\n";
  } else if (const bool* flag = value.AsBool()) {
    text += pad + std::string(BoolToText(*flag)) + "\n";
  } else if (const NimboMap object = value.AsObject()) {
    for (const auto& [key, entry] : *object) {
      text += pad + key + ":\n";
      AppendValue(text, entry, indent + 2, depth + 1);
    }
  } else if (const NimboListPtr list = value.AsList()) {
    for (size_t index = 0; index < list->size(); ++index) {
      text += fmt::format("{}[{}]\n", pad, index);
      AppendValue(text, (*list)[index], indent + 2, depth + 1);
    }
  } else {
    // What is left, such as a number, is written as JSON.
    text += pad + NimboJson::Serialize(value) + "\n";
  }
}

// Each reads a 32-bit decimal integer, with a sign and blanks around it.
std::optional<int32_t> ParseNullableInt(std::string_view text) {
  return IsBlank(text) ? std::nullopt : ParseInt(text);
}

int32_t ParseOrDefault(std::string_view text, int32_t fallback) {
  return ParseInt(text).value_or(fallback);
}

int32_t ParseRequiredInt(std::string_view text, std::string_view fieldName) {
  const std::optional<int32_t> number = ParseInt(text);
  // Thrown while the arguments are still being prepared, so no request goes out; RunActionInternal
  // displays the message as the failure.
  if (!number) throw std::invalid_argument(fmt::format("{} 必须是合法整数。", fieldName));
  return *number;
}

}  // namespace

// The console.

void NimboQuickStartSample::OnEnable() {
  // Every subscription here needs its counterpart in OnDisable, or it would outlast the disabling
  // and be added twice on the next enabling.
  Nimbo::OnInitialized().Add(this, &NimboQuickStartSample::HandleInitialized);
  Nimbo::OnLoggedIn().Add(this, &NimboQuickStartSample::HandleLoggedIn);
  Nimbo::OnLoggedOut().Add(this, &NimboQuickStartSample::HandleLoggedOut);
  Nimbo::OnAuthExpired().Add(this, &NimboQuickStartSample::HandleAuthExpired);
  Nimbo::OnBlockingError().Add(this, &NimboQuickStartSample::HandleBlockingError);
  DeveloperGui::Get().Draw.Add(this, &NimboQuickStartSample::DrawGui);
}

void NimboQuickStartSample::OnDisable() {
  Nimbo::OnInitialized().RemoveOwnedBy(this);
  Nimbo::OnLoggedIn().RemoveOwnedBy(this);
  Nimbo::OnLoggedOut().RemoveOwnedBy(this);
  Nimbo::OnAuthExpired().RemoveOwnedBy(this);
  Nimbo::OnBlockingError().RemoveOwnedBy(this);
  DeveloperGui::Get().Draw.RemoveOwnedBy(this);
}

void NimboQuickStartSample::Start() {
  const std::shared_ptr<GameGlobalConfig> settings = GameGlobalConfig::Instance();
  // A value already set on the component wins, then the global settings, then the demo value. The
  // settings object may be null.
  if (IsBlank(BaseUrl)) BaseUrl = settings && !IsBlank(settings->NimboBaseUrl) ? settings->NimboBaseUrl : DemoBaseUrl;
  if (IsBlank(GameKey)) GameKey = settings && !IsBlank(settings->NimboGameKey) ? settings->NimboGameKey : DemoGameKey;
  // The client's state is global and may be initialised or logged in before this component starts.
  SyncPageBySdkState();
  if (AutoRunOnStart && !_isBusy) RunAction(std::string(SmokeRun), [this] { return RunSmokeFlowAsync(); });
}

bool NimboQuickStartSample::Press(std::string_view label) {
  // Plain actions are tried first and run at once, even while a flow is busy. Only the first flow
  // button with the label counts, and it is refused when disabled or busy; true means the press
  // was accepted, not that the flow succeeded.
  for (const auto& [plainLabel, action] : _drawnPlain) {
    if (plainLabel == label) {
      action();
      return true;
    }
  }
  for (const ButtonSpec& button : _drawn) {
    if (button.Label != label) continue;
    if (!button.Enabled || _isBusy) return false;
    RunAction(button.Label, button.Action);
    return true;
  }
  return false;
}

void NimboQuickStartSample::Log(std::string message) {
  _logs.push_back(fmt::format("[{}] {}", Clock::Now().Format("HH:mm:ss"), message));
  // One message is added per call, so dropping one is enough to hold the limit: the 81st pushes
  // out the first.
  if (_logs.size() > MostLogLines) _logs.pop_front();
}

void NimboQuickStartSample::RunAction(std::string name, std::function<Task<>()> action) {
  // A request made during another flow is dropped, not queued.
  if (_isBusy) return;
  RunActionInternal(std::move(name), std::move(action));
}

// Takes both parameters by value: the coroutine needs them after it suspends, when the button they
// came from may have been redrawn.
Task<> NimboQuickStartSample::RunActionInternal(std::string name, std::function<Task<>()> action) {
  // Set before the first suspension, so that no second flow can slip in while this one waits.
  _isBusy = true;
  _busyAction = name;
  _statusText = "执行中: " + name;
  _errorText.clear();
  Log("开始执行: " + name);
  std::exception_ptr failure;
  try {
    co_await action();
  } catch (...) {
    // Keeping the exception until after the catch block lets success and failure share the
    // clean-up at the end, without which the console would stay busy.
    failure = std::current_exception();
  }
  if (failure) {
    _statusText = "执行失败: " + name;
    // The panel gets the whole chain of errors, the log only the outermost message.
    _errorText = FormatException(failure);
    const std::string message = MessageOf(failure);
    Log(fmt::format("执行失败: {} | {}", name, message));
    ::sprout::Log::Error("[NimboQuickStartSample] {} 失败：{}", name, message);
  } else {
    _statusText = "执行成功: " + name;
    Log("执行成功: " + name);
  }
  _busyAction.clear();
  _isBusy = false;
}

// Follows the chain from the outside in. Only a NimboException supplies an inner error, so any
// other type ends the loop: one wrapping a std::runtime_error gives two lines, the second starting
// with "runtime_error: ".
std::string NimboQuickStartSample::FormatException(std::exception_ptr error) {
  if (!error) return "未知错误";
  std::vector<std::string> lines;
  while (error) {
    std::exception_ptr inner;
    try {
      // The NimboException handler must come first, because the std::exception handler would catch
      // it too and lose the inner error.
      std::rethrow_exception(error);
    } catch (const NimboException& caught) {
      lines.push_back(fmt::format("{}: {}", caught.ClassName(), caught.what()));
      inner = caught.Inner();
    } catch (const std::exception& caught) {
      lines.push_back(fmt::format("{}: {}", ClassNameOf(caught), caught.what()));
    } catch (...) {
      lines.emplace_back("未知错误");
    }
    error = inner;
  }
  return std::string(TrimEnd(Join(lines, "\n")));
}

std::string NimboQuickStartSample::FormatValue(const NimboValue& value) {
  std::string text;
  AppendValue(text, value, 0, 0);
  const std::string_view trimmed = TrimEnd(text);
  // An empty string, map or list leaves nothing after trimming and shows as "-", whereas a null
  // value shows as "null".
  return trimmed.empty() ? "-" : std::string(trimmed);
}

void NimboQuickStartSample::SyncPageBySdkState() {
  // Initialisation is checked before login. A logged-in client leads to Home from whichever page
  // was open.
  if (!Nimbo::IsInitialized()) {
    _page = SamplePage::Initialize;
  } else if (Nimbo::IsLoggedIn()) {
    _page = SamplePage::Home;
  } else {
    _page = SamplePage::Login;
  }
}

void NimboQuickStartSample::HandleInitialized() {
  SyncPageBySdkState();
  Log("事件: 初始化完成");
}

void NimboQuickStartSample::HandleLoggedIn() {
  SyncPageBySdkState();
  Log("事件: 登录完成");
}

void NimboQuickStartSample::HandleLoggedOut() {
  SyncPageBySdkState();
  Log("事件: 登出完成");
}

void NimboQuickStartSample::HandleAuthExpired(const NimboAuthExpiredException& error) {
  // Goes to Login directly, without depending on what the client reports about its session at this
  // moment.
  _page = SamplePage::Login;
  Log(fmt::format("事件: 登录态失效 | {}", error.what()));
}

void NimboQuickStartSample::HandleBlockingError(const NimboBlockingException& error) {
  Log(fmt::format("事件: 阻断错误 | {}", error.what()));
}

void NimboQuickStartSample::HandleExitRequested() {
  // The client's exit handler: the request is only logged and the console keeps running.
  Log("Nimbo 请求退出。");
}

// The flows.

Task<> NimboQuickStartSample::InitializeFlowAsync() {
  NimboOptions options;
  options.BaseUrl = BaseUrl;
  options.GameKey = GameKey;
  options.ClientVersion = ClientVersion;
  options.DeviceId = DeviceId;
  options.ValidateSessionOnInitialize = ValidateSessionOnInitialize;
  options.ExitHandler = {this, &NimboQuickStartSample::HandleExitRequested};
  co_await Nimbo::InitializeAsync(std::move(options));
  // The page is chosen before the refresh, so a failing refresh still leaves the right page open.
  _page = Nimbo::IsLoggedIn() ? SamplePage::Home : SamplePage::Login;
  if (Nimbo::IsLoggedIn()) co_await RefreshHomeAsync();
}

Task<> NimboQuickStartSample::LoginFlowAsync() {
  // A login code takes precedence; the user id is used only when the code is blank.
  if (IsBlank(LoginCode)) {
    co_await Nimbo::Auth().LoginWithUserIdAsync(LoginProvider, LoginUserId, CreateProfile());
  } else {
    co_await Nimbo::Auth().LoginWithCodeAsync(LoginProvider, LoginCode, CreateProfile());
  }
  co_await RefreshHomeAsync();
  _page = SamplePage::Home;
}

Task<> NimboQuickStartSample::RefreshHomeAsync() {
  // The requests run one after another, and an exception stops the rest, leaving later fields with
  // their earlier values.
  _me = std::make_shared<NimboPlayerMe>(co_await Nimbo::Player().GetMeAsync());
  _config = std::make_shared<NimboConfigCurrent>(co_await Nimbo::Config().GetCurrentAsync());
  ApplyIdentity(_me->PlayerId, _me->LoginProvider, _me->LoginUserId);
  co_await LoadMySpaceAsync();
}

Task<> NimboQuickStartSample::LogoutFlowAsync() {
  co_await Nimbo::Auth().LogoutAsync();
  _page = SamplePage::Login;
}

Task<> NimboQuickStartSample::LoadAnnouncementsAsync() {
  _announcements = co_await Nimbo::Announcements().GetListAsync();
  // An empty list leaves the id as it was.
  if (!_announcements.empty()) AnnouncementId = std::to_string(_announcements.front().Id);
}

Task<> NimboQuickStartSample::MarkSelectedAnnouncementAsync() {
  // With nothing selected the flow ends normally, so it is reported as a success.
  if (!_selectedAnnouncement) co_return;
  co_await Nimbo::Announcements().MarkReadAsync(_selectedAnnouncement->Id);
  // The selection is a copy of the list's item, so it is marked separately, and only once the
  // server has accepted. The modal closes last and stays open if either request fails.
  _selectedAnnouncement->IsRead = true;
  co_await LoadAnnouncementsAsync();
  _showAnnouncementModal = false;
}

Task<> NimboQuickStartSample::CloseAnnouncementModalAsync() {
  _showAnnouncementModal = false;
  // Nothing is awaited; co_return makes this a coroutine, giving it the Task type that button
  // actions must have.
  co_return;
}

Task<> NimboQuickStartSample::RefreshLeaderboardAsync() {
  _leaderboardMe = co_await Nimbo::Leaderboard().GetMeAsync(RankKey);
  // Overwrites the score field with the server's value, or "0" when the player has no rank.
  SubmitScoreValue = _leaderboardMe ? std::to_string(_leaderboardMe->Score) : "0";
  if (_viewAroundMe) {
    // A range that does not parse falls back to 5, and a limit below to 10.
    _leaderboardEntries = co_await Nimbo::Leaderboard().GetAroundMeAsync(RankKey, ParseOrDefault(AroundMeRange, 5));
  } else {
    _leaderboardEntries = co_await Nimbo::Leaderboard().GetTopAsync(RankKey, ParseOrDefault(LeaderboardLimit, 10));
  }
}

Task<> NimboQuickStartSample::ToggleLeaderboardModeAsync() {
  // Flipped before the request, so the new mode stays even if the refresh fails.
  _viewAroundMe = !_viewAroundMe;
  co_await RefreshLeaderboardAsync();
}

Task<> NimboQuickStartSample::IncreaseAndSubmitScoreAsync() {
  // Scores are 64-bit on the server, so a large one must not wrap here.
  const std::optional<int64_t> current = ParseLong(SubmitScoreValue);
  // "41" gives 42. Text that is no number, and the largest 64-bit value, give 1; comparing before
  // adding avoids signed overflow.
  const int64_t next = current && *current < INT64_MAX ? *current + 1 : 1;
  SubmitScoreValue = std::to_string(next);
  co_await Nimbo::Leaderboard().SubmitScoreAsync(RankKey, next);
  co_await RefreshLeaderboardAsync();
}

Task<> NimboQuickStartSample::GetArchiveSlotsAsync() {
  _archiveSlots = co_await Nimbo::Archive().GetSlotsAsync();
}

Task<> NimboQuickStartSample::GetArchiveMetaAsync() {
  _archiveMeta = co_await Nimbo::Archive().GetMetaAsync(ParseRequiredInt(ArchiveSlotNo, "ArchiveSlotNo"));
  // Without metadata the base version stays unchanged.
  if (_archiveMeta) ArchiveBaseVersion = std::to_string(_archiveMeta->Version);
}

Task<> NimboQuickStartSample::DownloadArchiveAsync() {
  const NimboArchiveDownloadResult download =
      co_await Nimbo::Archive().DownloadAsync(ParseRequiredInt(ArchiveSlotNo, "ArchiveSlotNo"));
  // The next upload is then based on the version just fetched.
  ArchiveBaseVersion = std::to_string(download.Version);
  ArchiveContent = co_await Nimbo::Archive().DownloadTextAsync(ParseRequiredInt(ArchiveSlotNo, "ArchiveSlotNo"));
  co_await GetArchiveMetaAsync();
}

Task<> NimboQuickStartSample::UploadArchiveAsync() {
  // The inputs are parsed before the first suspension. A blank base version is sent as no version
  // at all.
  const std::optional<int32_t> baseVersion = ParseNullableInt(ArchiveBaseVersion);
  const int32_t slot = ParseRequiredInt(ArchiveSlotNo, "ArchiveSlotNo");
  const std::shared_ptr<NimboArchiveUploadResult> upload =
      co_await Nimbo::Archive().UploadTextAsync(slot, ArchiveContent, baseVersion, std::nullopt);
  // Taking over the new version lets another upload follow without a manual download.
  if (upload) ArchiveBaseVersion = std::to_string(upload->Version);
  co_await GetArchiveSlotsAsync();
  co_await GetArchiveMetaAsync();
}

Task<std::string> NimboQuickStartSample::DownloadSpaceTextAsync(std::shared_ptr<NimboSpaceView> view,
                                                                std::string playerId) {
  // Without content no request is made and the text is empty. The id is a by-value copy, so it
  // stays the same across the suspension even if the input field is edited.
  if (!view || !view->ContentExists) co_return std::string();
  const NimboSpaceContentDownloadResult download = co_await Nimbo::Space().DownloadContentByPlayerIdAsync(playerId);
  // Bytes that are no UTF-8 show as replacement characters rather than break the text field.
  co_return ToValidUtf8(download.Bytes);
}

Task<> NimboQuickStartSample::LoadMySpaceAsync() {
  const NimboText playerId = Nimbo::PlayerId();
  // Without a player id nothing is loaded and the earlier data stays.
  if (!playerId || IsBlank(*playerId)) co_return;
  _mySpaceView = co_await Nimbo::Space().GetByPlayerIdAsync(*playerId);
  _mySpaceStats = co_await Nimbo::Space().GetStatsByPlayerIdAsync(*playerId);
  _mySpaceLikes = co_await Nimbo::Space().GetLikesByPlayerIdAsync(*playerId, OwnLikesShown, false);
  // Replaces whatever stands in the payload field with the server's text.
  SpacePayloadText = co_await DownloadSpaceTextAsync(_mySpaceView, *playerId);
}

Task<> NimboQuickStartSample::UpdateMySpaceAsync() {
  // The update names the version it builds on: 3 if version 3 was loaded last, 0 if no content
  // exists yet. Reloading afterwards supplies the base for the next update.
  const int64_t baseVersion = _mySpaceView && _mySpaceView->ContentExists ? _mySpaceView->ContentVersion : 0;
  co_await Nimbo::Space().UpdateMyAsync(NimboValue(SpacePayloadText), baseVersion, std::string("text/plain"),
                                        std::nullopt);
  co_await LoadMySpaceAsync();
}

Task<> NimboQuickStartSample::VisitTargetSpaceAsync() {
  co_await LoadTargetSpaceAsync();
  // Set only after loading succeeds, so a failed visit keeps the player's own space on view.
  _viewingTargetSpace = true;
}

Task<> NimboQuickStartSample::LoadTargetSpaceAsync() {
  _targetSpaceView = co_await Nimbo::Space().GetByPlayerIdAsync(SpacePlayerId);
  _targetSpaceStats = co_await Nimbo::Space().GetStatsByPlayerIdAsync(SpacePlayerId);
  _targetSpaceContentText = co_await DownloadSpaceTextAsync(_targetSpaceView, SpacePlayerId);
}

Task<> NimboQuickStartSample::LikeTargetSpaceAsync() {
  co_await Nimbo::Space().LikeByPlayerIdAsync(SpacePlayerId);
  // Reloading takes the new statistics from the server instead of adjusting them locally.
  co_await LoadTargetSpaceAsync();
}

Task<> NimboQuickStartSample::UnlikeTargetSpaceAsync() {
  co_await Nimbo::Space().UnlikeByPlayerIdAsync(SpacePlayerId);
  co_await LoadTargetSpaceAsync();
}

Task<> NimboQuickStartSample::RefreshSpacePageAsync() {
  if (_viewingTargetSpace) {
    co_await LoadTargetSpaceAsync();
  } else {
    co_await LoadMySpaceAsync();
  }
}

Task<> NimboQuickStartSample::ResetTransientStatusAsync() {
  _statusText = "等待开始";
  _errorText.clear();
  co_return;
}

Task<> NimboQuickStartSample::ShowHomeLogsAsync() {
  // RunActionInternal clears this text before the action and leaves it alone on success, so the
  // log remains visible until the next flow starts, oldest message first.
  _errorText = Join(std::vector<std::string>(_logs.begin(), _logs.end()), "\n");
  co_return;
}

Task<> NimboQuickStartSample::RunSmokeFlowAsync() {
  co_await InitializeFlowAsync();
  // A session restored during initialisation makes the login unnecessary, and the home data is
  // then already loaded.
  if (!Nimbo::IsLoggedIn()) co_await LoginFlowAsync();
}

void NimboQuickStartSample::ApplyIdentity(const NimboText& playerId, const NimboText& loginProvider,
                                          const NimboText& loginUserId) {
  // Absent or blank values never erase an input. The provider and user id go to both the login
  // fields and the space fields, keeping the two pairs alike.
  if (playerId && !IsBlank(*playerId)) SpacePlayerId = *playerId;
  if (loginProvider && !IsBlank(*loginProvider)) SpaceLoginProvider = LoginProvider = *loginProvider;
  if (loginUserId && !IsBlank(*loginUserId)) SpaceLoginUserId = LoginUserId = *loginUserId;
}

std::shared_ptr<const NimboProfile> NimboQuickStartSample::CreateProfile() const {
  auto profile = std::make_shared<NimboProfile>();
  profile->Nickname = Nickname;
  profile->AvatarUrl = AvatarUrl;
  return profile;
}

void NimboQuickStartSample::LeaveTargetSpace() {
  // Dropping the cached data keeps this player's space from showing up in a later visit;
  // SpacePlayerId is kept for returning.
  _viewingTargetSpace = false;
  _targetSpaceView = nullptr;
  _targetSpaceStats = nullptr;
  _targetSpaceContentText.clear();
}

}  // namespace sprout
