#include "game/startup/account/Account.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

void Account::OnCreateMge() {
  NotBuilt();
}

}  // namespace sprout
