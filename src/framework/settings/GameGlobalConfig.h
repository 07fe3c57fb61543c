#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/fields/Fields.h"

namespace sprout {

enum class GameChannel { Private, Taptap, Kuaibao, Momoyu, Ios, Ohayoo, Douyin, Weixin };
ENUM_NAMES(GameChannel, Private, Taptap, Kuaibao, Momoyu, Ios, Ohayoo, Douyin, Weixin)

// The table with which save files are scrambled.
using ScrambleTable = std::array<uint8_t, 13>;

// Says which build this is.
class GameVersionConfig : public Asset {
 public:
  int ClientBuildID = 0;

  FIELDS(GameVersionConfig, ClientBuildID)
};

// How this build is distributed, and which services it talks to: the resource "GameSettings".
class GameGlobalConfig : public GameVersionConfig {
 public:
  // Null while there is no such resource.
  static std::shared_ptr<GameGlobalConfig> Instance();

  bool HasNimboConfig() const;
  // Throws std::runtime_error unless EncryptMaps has exactly that many bytes.
  ScrambleTable GetScrambleTable() const;
  void OnLoaded() override { GetScrambleTable(); }

  GameChannel Channel = GameChannel::Private;
  bool IsNativeAssets = false;
  // Whether a failed check for new assets stops the start-up.
  bool IsMandatory = false;
  // Whether the start-up asks AssetRemotePath for new assets.
  bool IsCheckNetAsset = false;
  std::string AssetRemotePath;
  std::string TapClientId;
  // The token, the public key and the game key are secrets: they are never logged or shown.
  std::string TapToken;
  std::string TapPublicKey;
  std::string TapUrl;
  std::string TapAppUrl;
  // The game's ids in the stores; empty where it is not listed.
  std::string TaptapAppID;
  // The game's national, monthly and high-score boards on the store's leaderboard service.
  std::string TapNationalLeaderboardId;
  std::string TapMonthlyLeaderboardId;
  std::string TapHighScoreLeaderboardId;
  std::string IOSAppID;
  std::string KuaibaoAppID;
  // The key of the players' QQ group, used when the game server names none; empty where the game has no group.
  std::string QQGroupKey;
  // The maker's home page and its two agreement pages. Each may be empty: the settings then show the game's own
  // agreement pages, and the maker's page opens nothing.
  std::string HomePageUrl;
  std::string PrivacyAgreementUrl;
  std::string UserAgreementUrl;
  std::string NimboBaseUrl;
  std::string NimboGameKey;
  bool NimboValidateSessionOnInitialize = true;
  // The addresses that are asked for the time, in this order: the game server's "/api/client/time", a service that
  // answers with milliseconds in "data"."t", and one that answers with local time in "sysTime2". Each may be blank.
  std::string TargetAPI4;
  std::string TargetAPI;
  std::string TargetAPI2;
  int EveryDayAdLimit = 99;
  int EveryDayPowerAdLimit = 2;
  // In minutes.
  int PowerAdCD = 60;
  // A save can be read only with the table that wrote it, so this never changes once a build has shipped.
  std::vector<uint8_t> EncryptMaps;

  FIELDS_DERIVED(GameGlobalConfig, GameVersionConfig, Channel, IsNativeAssets, IsMandatory, IsCheckNetAsset,
                 AssetRemotePath, TapClientId, TapToken, TapPublicKey, TapUrl, TapAppUrl, TaptapAppID,
                 TapNationalLeaderboardId, TapMonthlyLeaderboardId, TapHighScoreLeaderboardId, IOSAppID, KuaibaoAppID,
                 QQGroupKey, HomePageUrl, PrivacyAgreementUrl, UserAgreementUrl, NimboBaseUrl, NimboGameKey,
                 NimboValidateSessionOnInitialize, TargetAPI4, TargetAPI, TargetAPI2, EveryDayAdLimit,
                 EveryDayPowerAdLimit, PowerAdCD, EncryptMaps)
};

}  // namespace sprout
