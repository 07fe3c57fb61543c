#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fields/Fields.h"
#include "engine/flow/Task.h"
#include "engine/scene/Component.h"
#include "server/core/NimboModels.h"

struct ImDrawListSplitter;
struct ImVec2;

namespace sprout {

class NimboAuthExpiredException;
class NimboBlockingException;

enum class SamplePage { Initialize, Login, Home, Announcements, Leaderboard, Archive, Space };
ENUM_NAMES(SamplePage, Initialize, Login, Home, Announcements, Leaderboard, Archive, Space)

// The developer scene `nimbo`: a console in the developer GUI that initialises the game server's client, logs in and
// calls every one of its modules, one action at a time.
class NimboQuickStartSample : public Component {
 public:
  static constexpr float DesignWidth = 720;
  static constexpr float DesignHeight = 1280;

  // 初始化. Blank ones are taken from the global settings, or else from placeholders of a demo project.
  std::string BaseUrl;
  std::string GameKey;
  std::string ClientVersion = "1.0.0";
  std::string DeviceId = "editor-device";
  bool ValidateSessionOnInitialize = true;
  // 登录.
  std::string LoginProvider = "tap";
  std::string LoginUserId = "tap_user_10001";
  std::string LoginCode;
  std::string Nickname = "萌芽研究员";
  std::string AvatarUrl;
  // 排行榜.
  std::string RankKey = "season-score";
  std::string SubmitScoreValue = "0";
  std::string LeaderboardLimit = "10";
  std::string AroundMeRange = "5";
  // 云存档.
  std::string ArchiveSlotNo = "1";
  std::string ArchiveBaseVersion;
  std::string ArchiveContent =
      "{\n  \"save\": 1,\n  \"coins\": 128,\n  \"hero\": \"mage\",\n  \"title\": \"中文测试存档\"\n}";
  // 公告.
  std::string AnnouncementId;
  // 玩家空间.
  std::string SpacePlayerId;
  std::string SpaceLoginProvider = "tap";
  std::string SpaceLoginUserId = "tap_user_10001";
  std::string SpacePayloadText = "这里是我的实验室空间。\n\n今天培育了一株会发光的向日葵，欢迎来点赞。";
  // 演示: the smoke run.
  bool AutoRunOnStart = false;

 public:
  // What a developer sees and does, for tests: the page, the two status lines and the log; Press clicks the button
  // with that label on the current page, as the GUI would.
  SamplePage Page() const { return _page; }
  const std::string& StatusText() const { return _statusText; }
  const std::string& ErrorText() const { return _errorText; }
  const std::deque<std::string>& Logs() const { return _logs; }
  bool IsBusy() const { return _isBusy; }
  bool Press(std::string_view label);

  // The texts of the console: "未知错误", or one "Class: message" line per error of the chain.
  static std::string FormatException(std::exception_ptr error);
  // Values, lists, maps and records, one indented line each.
  static std::string FormatValue(const NimboValue& value);
  template <class Record>
  static std::string FormatRecord(const Record* record) {
    return record ? FormatValue(NimboJson::FromRecord(*record)) : FormatValue(NimboValue());
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  struct NavSpec {
    std::string Label;
    SamplePage Page;
  };
  struct ButtonSpec {
    std::string Label;
    std::function<Task<>()> Action;
    bool Primary = false;
    bool Enabled = true;
  };

  void Log(std::string message);
  void RunAction(std::string name, std::function<Task<>()> action);
  Task<> RunActionInternal(std::string name, std::function<Task<>()> action);
  void SyncPageBySdkState();
  void HandleInitialized();
  void HandleLoggedIn();
  void HandleLoggedOut();
  void HandleAuthExpired(const NimboAuthExpiredException& error);
  void HandleBlockingError(const NimboBlockingException& error);
  void HandleExitRequested();

  Task<> InitializeFlowAsync();
  Task<> LoginFlowAsync();
  Task<> RefreshHomeAsync();
  Task<> LogoutFlowAsync();
  Task<> LoadAnnouncementsAsync();
  Task<> MarkSelectedAnnouncementAsync();
  Task<> CloseAnnouncementModalAsync();
  Task<> RefreshLeaderboardAsync();
  Task<> ToggleLeaderboardModeAsync();
  Task<> IncreaseAndSubmitScoreAsync();
  Task<> GetArchiveSlotsAsync();
  Task<> GetArchiveMetaAsync();
  Task<> DownloadArchiveAsync();
  Task<> UploadArchiveAsync();
  Task<> LoadMySpaceAsync();
  Task<> UpdateMySpaceAsync();
  Task<> VisitTargetSpaceAsync();
  Task<> LoadTargetSpaceAsync();
  Task<> LikeTargetSpaceAsync();
  Task<> UnlikeTargetSpaceAsync();
  Task<> RefreshSpacePageAsync();
  Task<> ResetTransientStatusAsync();
  Task<> ShowHomeLogsAsync();
  Task<> RunSmokeFlowAsync();
  static Task<std::string> DownloadSpaceTextAsync(std::shared_ptr<NimboSpaceView> view, std::string playerId);
  void ApplyIdentity(const NimboText& playerId, const NimboText& loginProvider, const NimboText& loginUserId);
  std::shared_ptr<const NimboProfile> CreateProfile() const;
  void LeaveTargetSpace();

  // The developer GUI, on the 720 by 1280 canvas.
  void DrawGui();
  void DrawPageFrame(const std::string& title, const std::string& backLabel, std::function<void()> backAction,
                     const std::string& rightLabel, std::function<Task<>()> rightAction);
  void DrawPage();
  void DrawInitializePage();
  void DrawLoginPage();
  void DrawHomePage();
  void DrawAnnouncementsPage();
  void DrawLeaderboardPage();
  void DrawArchivePage();
  void DrawSpacePage();
  void DrawAnnouncementModal();
  void DrawBusyOverlay();
  void DrawInlineButtons(std::vector<ButtonSpec> buttons);
  void DrawBottomButtons(std::vector<ButtonSpec> buttons);
  void DrawBottomNav();
  bool DrawButton(const std::string& label, bool primary, bool enabled, float width, float height);
  bool BeginCard(const std::string& title);
  void EndCard();
  void DrawInputRow(const std::string& label, std::string& value);
  void DrawToggleRow(const std::string& label, bool& value);
  void DrawValueRow(const std::string& label, const std::string& value);
  void DrawTextArea(const std::string& id, std::string& value, float height, bool editable);
  void DrawSectionTitle(const std::string& text);
  void DrawBody(const std::string& text, float size, bool bold = false);
  static void DrawBoldStroke(const std::string& text, ImVec2 corner, float fontSize, float wrapWidth);
  void BeginScroll(const char* id, bool aboveBottomBar = false);
  void EndScroll();
  // Canvas units to developer-GUI units.
  float Scaled(float units) const { return units * _scale; }

  SamplePage _page = SamplePage::Initialize;
  bool _isBusy = false;
  std::string _busyAction;
  std::string _statusText = "等待开始";
  std::string _errorText;
  std::deque<std::string> _logs;

  std::shared_ptr<NimboPlayerMe> _me;
  std::shared_ptr<NimboConfigCurrent> _config;
  std::vector<NimboAnnouncementItem> _announcements;
  std::optional<NimboAnnouncementItem> _selectedAnnouncement;
  std::vector<NimboLeaderboardEntry> _leaderboardEntries;
  std::shared_ptr<NimboLeaderboardPlayerRank> _leaderboardMe;
  std::vector<NimboArchiveSlot> _archiveSlots;
  std::shared_ptr<NimboArchiveMeta> _archiveMeta;
  std::shared_ptr<NimboSpaceView> _mySpaceView;
  std::shared_ptr<NimboSpaceStats> _mySpaceStats;
  std::vector<NimboSpaceLikeItem> _mySpaceLikes;
  std::shared_ptr<NimboSpaceView> _targetSpaceView;
  std::shared_ptr<NimboSpaceStats> _targetSpaceStats;
  std::string _targetSpaceContentText;
  bool _viewAroundMe = false;
  bool _showAnnouncementModal = false;
  bool _viewingTargetSpace = false;

  // The buttons drawn in the last pass, for Press.
  std::vector<ButtonSpec> _drawn;
  std::vector<std::pair<std::string, std::function<void()>>> _drawnPlain;
  float _scale = 1;
  // The cards being drawn, the outermost first: each draws its contents above its background, which is known only at
  // its end.
  struct OpenCard {
    std::shared_ptr<ImDrawListSplitter> Layers;
    float Width = 0;
  };
  std::vector<OpenCard> _cards;
  float _originX = 0;
  float _originY = 0;

 public:
  FIELDS_DERIVED(NimboQuickStartSample, Component, BaseUrl, GameKey, ClientVersion, DeviceId,
                 ValidateSessionOnInitialize, LoginProvider, LoginUserId, LoginCode, Nickname, AvatarUrl, RankKey,
                 SubmitScoreValue, LeaderboardLimit, AroundMeRange, ArchiveSlotNo, ArchiveBaseVersion, ArchiveContent,
                 AnnouncementId, SpacePlayerId, SpaceLoginProvider, SpaceLoginUserId, SpacePayloadText, AutoRunOnStart)
};

}  // namespace sprout
