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

// The system document: the player's settings, what they have been shown, and the age of the account. Its times are
// stamps in milliseconds.
struct AccountSystemData {
  int64_t CurrentTime() const;
  // The earliest date while the time is not known.
  DateTime CreateDateTime() const;
  DateTime CurrentDateTime() const;
  // The day of creation is day 1, as is any day that a clock reads before it; 0 while either time is not known.
  int CreateTotalDays() const;

  void UpdateCurrentTime(int64_t curTime);
  // Only the first call has an effect. Here and below, a time below 1 stands for now.
  void CheckCreateTime(int64_t curTime);
  // Whether a new day has begun.
  bool RefreshDailyState(int64_t curTime);

  int SaveVersion = 0;
  // Volumes, from 0 to 1.
  float BGMValue = 0.25f;
  float BSEValue = 0.75f;
  float SEValue = 0.8f;
  // The ads that are left today. Migration makes it, and a stored document without it is refused.
  std::optional<PeriodicityNumber> AdShowCount;
  // For each weighted pool, how often each of its keys has been drawn.
  LiteDictionary<int, LiteDictionary<int, int>> LocalPoolLog;
  std::shared_ptr<OfflineTimeHandler> PowerAdTimeHandler;
  std::shared_ptr<OfflineTimeHandler> GoldAdTimeHandler;
  std::shared_ptr<OfflineTimeHandler> GoldClaimTimeHandler;
  std::shared_ptr<OfflineTimeHandler> HeatTimeHandler;
  int64_t CreateTime = 0;
  std::vector<std::string> CompleteGuideTable;
  bool HasCompleteInitStory = false;
  bool HasCompleteRename = false;
  std::vector<int> SystemMissionId;
  // The strength of vibration, from 0 to 1.
  float ShakeValue = 0.5f;
  bool HasPlayedCG = false;
  int UserNumber = 0;

  FIELDS(AccountSystemData, SaveVersion, BGMValue, BSEValue, SEValue, AdShowCount, LocalPoolLog, PowerAdTimeHandler,
         (GoldAdTimeHandler, QJsonNotNull), (GoldClaimTimeHandler, QJsonNotNull), (HeatTimeHandler, QJsonNotNull),
         CreateTime, CompleteGuideTable, HasCompleteInitStory, HasCompleteRename, SystemMissionId, ShakeValue,
         HasPlayedCG, UserNumber)
};

// Built in AccountRecords.cpp alone, as the game document's table is.
template <>
struct TypeDescriber<AccountSystemData> {
  static RecordType Describe();
};

}  // namespace sprout
