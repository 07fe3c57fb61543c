#include "institute/research/ResearchInstituteMgr.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

InstituteDisplayInfo ResearchInstituteMgr::GetInfo() {
  NotBuilt();
  return {};
}

}  // namespace sprout
