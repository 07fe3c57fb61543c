#pragma once

#include "framework/singletons/MgrBase.h"

namespace sprout {

// Runs the daily sign-in.
class SignInManager : public MgrBase<SignInManager> {
 public:
  bool ShouldShowSignInPanel();
  // Today's panel has been shown, so it is not offered again today.
  void MarkSignInPanelOpened();

 protected:
  void OnCreateMge() override {}
};

}  // namespace sprout
