#pragma once

#include "framework/singletons/MgrBase.h"

namespace sprout {

// Runs the daily sign-in.
class SignInManager : public MgrBase<SignInManager> {
 public:
  bool ShouldShowSignInPanel();

 protected:
  void OnCreateMge() override {}
};

}  // namespace sprout
