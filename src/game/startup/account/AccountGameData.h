#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/json/SavedRecord.h"
#include "framework/numbers/PeriodicityNumber.h"
#include "game/startup/clock/OfflineTimeHandler.h"

namespace sprout {

class PlayerNewsData;
struct AchievementData;
struct HeatEngineData;
struct IllustratedSaveData;
struct InventorySlot;
struct PlantHistoryData;
struct QuestsPackage;
struct ResearchInstituteData;
struct SignInPlayerData;
struct SkillData;
struct UserCultivateData;

// What a player can do only once.
enum class ActivityType { CornSeedUnlock, HeatLotterySurvey };
ENUM_NAMES(ActivityType, CornSeedUnlock, HeatLotterySurvey)

// A stretch of time online that was spent at one idle level.
struct AwardOfflineDuration {
  int GamePart = 0;
  // In minutes.
  double Duration = 0;
  float ExtOffset = 0;

  FIELDS(AwardOfflineDuration, GamePart, Duration, ExtOffset)
};

// The game document: the player's currencies and progress. To use a feature's record, include its header. What is
// marked QJsonNotNull is never null in the account's document.
struct AccountGameData {
  int64_t GoldCurrency() const { return Currency.Read(); }
  int64_t PointCurrency() const { return TechPoint.Read(); }
  // The catalogue, which has a file of its own.
  std::shared_ptr<sprout::IllustratedSaveData> IllustratedSaveData() const;

  // Each marks the document dirty and, with `hasShow`, tells the screens. Spending stops at 0, except of experience.
  void OverlyCurrency(int64_t amount, bool hasShow);
  void AddPoint(int64_t point, bool hasShow);
  void AddExp(int64_t exp, bool hasShow);

  void CompleteActivity(ActivityType type);
  bool IsActivityCompleted(ActivityType type) const;
  // Replaces the plant that is being grown by a new one.
  void UpdateUserGrowthData(int cropId);

  // The times are stamps in milliseconds.
  void UpdateCurrentTime(int64_t curTime);
  // Whether a new day has begun. A time below 1 stands for now.
  bool RefreshDailyState(int64_t curTime);

  // In minutes.
  int64_t GetMaxOnlineDuration() const { return int64_t(HangLevel) * 10 + 10; }
  int64_t GetMaxOfflineDuration() const { return int64_t(HangLevel) * 60 + 60; }
  double GetCurTotalOnlineDuration() const;
  // Closes the stretch of time online at the present idle level, and begins the next.
  void RefreshOfflineAwardLog();
  double GetCurTotalOnlineAward() const;
  // For each minute.
  static double OnlineAwardUnit(int /*level*/) { return 0; }
  static double OfflineAwardUnit() { return 0; }

  int SaveVersion = 0;
  // The latest run of the game: an OfflineMgr::TimeNode as JSON.
  std::string OfflineMgrTime;
  ENumber64 Currency;
  ENumber64 TechPoint;
  // The idle robot's ad grants that are left today. Migration makes it.
  std::optional<PeriodicityNumber> CurHangUpLevelCount;
  PeriodicityNumber DailyQuestTracker;
  std::vector<int> UnlockSeedList{0};
  // By the crop's id as text, oldest first.
  OrderedMap<std::string, std::vector<std::shared_ptr<PlantHistoryData>>> PlantHistoryDataDict;
  // The level of each protocol and whether it is unlocked, by its colour: "GREEN", "BLUE" and "RED".
  OrderedMap<std::string, int> MvpStrategyLevels;
  OrderedMap<std::string, bool> MvpStrategy;
  std::vector<std::shared_ptr<InventorySlot>> InventorySlots;
  std::shared_ptr<sprout::ResearchInstituteData> ResearchInstituteData;
  bool HasPlayedOpeningStory = false;
  float CurrentHeatValue = 0;
  std::shared_ptr<sprout::HeatEngineData> HeatEngineData;
  std::shared_ptr<SkillData> SkillTreeData;
  std::shared_ptr<QuestsPackage> QuestsPackageData;
  int HangLevel = 0;
  std::vector<AwardOfflineDuration> OnlineAwardDurationList;
  // A stopwatch, started anew at each launch.
  std::shared_ptr<OfflineTimeHandler> OnlineAwardDuration;
  float AFKAvailableDurationSeconds = 0;
  bool AFKIsSessionActive = false;
  std::shared_ptr<OfflineTimeHandler> AFKActiveTimer;
  float AFKSessionTotalSeconds = 0;
  int AFKRobotLevel = 1;
  std::shared_ptr<OfflineTimeHandler> PlantV3ProtocolAutoSkipTimer;
  std::shared_ptr<sprout::AchievementData> AchievementData;
  // Null while no plant is being grown.
  std::shared_ptr<UserCultivateData> CultivateData;
  std::shared_ptr<sprout::PlayerNewsData> PlayerNewsData;
  std::vector<ActivityType> CompletedActivityIds;
  std::shared_ptr<SignInPlayerData> SignInData;
  // The `SettledUntil` of the latest room income claimed. The claim writes this document before it clears the pending
  // income's file, and a game killed in between does not pay it again.
  int64_t RoomIncomeClaimedUntil = 0;

  FIELDS(AccountGameData, SaveVersion, OfflineMgrTime, Currency, TechPoint, CurHangUpLevelCount, DailyQuestTracker,
         UnlockSeedList, PlantHistoryDataDict, MvpStrategyLevels, MvpStrategy, InventorySlots,
         (ResearchInstituteData, QJsonNotNull), HasPlayedOpeningStory, CurrentHeatValue, (HeatEngineData, QJsonNotNull),
         (SkillTreeData, QJsonNotNull), (QuestsPackageData, QJsonNotNull), HangLevel, OnlineAwardDurationList,
         OnlineAwardDuration, AFKAvailableDurationSeconds, AFKIsSessionActive, AFKActiveTimer, AFKSessionTotalSeconds,
         AFKRobotLevel, PlantV3ProtocolAutoSkipTimer, (AchievementData, QJsonNotNull), CultivateData,
         (PlayerNewsData, QJsonNotNull), CompletedActivityIds, (SignInData, QJsonNotNull), RoomIncomeClaimedUntil)
};

// The document's table, with those of all the records in it, is built in AccountRecords.cpp alone: the sources that
// read or write the whole document need not include them all nor build them again.
template <>
struct TypeDescriber<AccountGameData> {
  static RecordType Describe();
};

}  // namespace sprout
