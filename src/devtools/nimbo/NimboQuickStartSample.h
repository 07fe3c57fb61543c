#pragma once

#include <string>

#include "engine/fields/Fields.h"
#include "engine/scene/Component.h"

namespace sprout {

// The developer scene `nimbo`: a console in the developer GUI that initialises the game server's client, logs in and
// calls every one of its modules, one action at a time.
class NimboQuickStartSample : public Component {
 public:
  static constexpr float DesignWidth = 720;
  static constexpr float DesignHeight = 1280;

  // Initialisation.
  std::string BaseUrl = "http://127.0.0.1:8080";
  std::string GameKey = "sproutlab-demo";
  std::string ClientVersion = "1.0.0";
  std::string DeviceId = "editor-device";
  bool ValidateSessionOnInitialize = true;
  // Login.
  std::string LoginProvider = "tap";
  std::string LoginUserId = "tap_user_10001";
  std::string LoginCode;
  std::string Nickname = "萌芽研究员";
  std::string AvatarUrl;
  // Leaderboard.
  std::string RankKey = "season-score";
  std::string SubmitScoreValue = "0";
  std::string LeaderboardLimit = "10";
  std::string AroundMeRange = "5";
  // Cloud save slots.
  std::string ArchiveSlotNo = "1";
  std::string ArchiveBaseVersion;
  std::string ArchiveContent =
      "{\n  \"save\": 1,\n  \"coins\": 128,\n  \"hero\": \"mage\",\n  \"title\": \"中文测试存档\"\n}";
  // Announcements.
  std::string AnnouncementId;
  // Player spaces.
  std::string SpacePlayerId;
  std::string SpaceLoginProvider = "tap";
  std::string SpaceLoginUserId = "tap_user_10001";
  std::string SpacePayloadText = "这里是我的实验室空间。\n\n今天培育了一株会发光的向日葵，欢迎来点赞。";
  // Demonstration.
  bool AutoRunOnStart = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 public:
  FIELDS_DERIVED(NimboQuickStartSample, Component, BaseUrl, GameKey, ClientVersion, DeviceId,
                 ValidateSessionOnInitialize, LoginProvider, LoginUserId, LoginCode, Nickname, AvatarUrl, RankKey,
                 SubmitScoreValue, LeaderboardLimit, AroundMeRange, ArchiveSlotNo, ArchiveBaseVersion, ArchiveContent,
                 AnnouncementId, SpacePlayerId, SpaceLoginProvider, SpaceLoginUserId, SpacePayloadText, AutoRunOnStart)
};

}  // namespace sprout
