#pragma once

#include <cstdint>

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

// Runs the institute, all of whose state is in the account's ResearchInstituteData.
class ResearchInstituteMgr : public MgrBase<ResearchInstituteMgr> {
 public:
  // Begins a new day first, if one is due.
  InstituteDisplayInfo GetInfo();

 protected:
  void OnCreateMge() override {}
};

}  // namespace sprout
