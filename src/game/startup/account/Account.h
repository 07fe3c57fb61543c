#pragma once

#include <memory>

#include "framework/singletons/MgrBase.h"
#include "game/startup/account/AccountGameData.h"

namespace sprout {

// Owns everything that the player has. Its documents are replaced at login, so nobody keeps a pointer into them.
class Account : public MgrBase<Account> {
 public:
  std::shared_ptr<sprout::AccountGameData> AccountGameData = std::make_shared<sprout::AccountGameData>();

 protected:
  void OnCreateMge() override;
};

}  // namespace sprout
