#include "home/signin/SignInManager.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

bool SignInManager::ShouldShowSignInPanel() {
  NotBuilt();
  return false;
}

void SignInManager::MarkSignInPanelOpened() {
  NotBuilt();
}

}  // namespace sprout
