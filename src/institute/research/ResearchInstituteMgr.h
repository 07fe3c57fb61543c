#pragma once

#include <cstdint>
#include <optional>

#include "framework/singletons/MgrBase.h"

namespace sprout {

// What the screens show of the institute.
struct InstituteDisplayInfo {
  int DisplayLevel = 1;
  int TrueLevel = 1;
  int64_t CurrentExp = 0;
  int64_t ExpToNext = 0;
  int64_t TotalExp = 0;
  int TodaySubmitCount = 0;
  bool IsDailyReportClaimed = false;
  bool IsEveningReportClaimed = false;
  bool CanClaimEveningReport = false;
};

// A change of rank that waits for its pop-up.
struct UpgradeCacheData {
  int OldRank = 0;
  int NewRank = 0;
  int OldLevel = 0;
  int NewLevel = 0;
};

// A rise of the research level that waits for its pop-up.
struct ExpLevelCacheData {
  int OldLevel = 0;
  int NewLevel = 0;
};

// Runs the institute, all of whose state is in the account's ResearchInstituteData.
class ResearchInstituteMgr : public MgrBase<ResearchInstituteMgr> {
 public:
  // Begins a new day first, if one is due.
  InstituteDisplayInfo GetInfo();
  bool IsNewsAndAdUnlocked() const;

  bool HasPendingUpgrade() const { return PendingUpgrade.has_value(); }
  bool HasPendingExpLevelUp() const { return PendingExpLevelUp.has_value(); }
  void ClearPendingExpLevelUp() { PendingExpLevelUp.reset(); }
  bool HasPendingSeedUnlock() const;
  // The next seed to announce, or -1.
  int ConsumeNextPendingSeedUnlock();

  std::optional<UpgradeCacheData> PendingUpgrade;
  std::optional<ExpLevelCacheData> PendingExpLevelUp;

 protected:
  void OnCreateMge() override {}
};

}  // namespace sprout
