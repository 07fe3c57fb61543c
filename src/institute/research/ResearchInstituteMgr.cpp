#include "institute/research/ResearchInstituteMgr.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

InstituteDisplayInfo ResearchInstituteMgr::GetInfo() {
  NotBuilt();
  return {};
}

bool ResearchInstituteMgr::IsNewsAndAdUnlocked() const {
  NotBuilt();
  return false;
}

bool ResearchInstituteMgr::HasPendingSeedUnlock() const {
  NotBuilt();
  return false;
}

int ResearchInstituteMgr::ConsumeNextPendingSeedUnlock() {
  NotBuilt();
  return -1;
}

}  // namespace sprout
