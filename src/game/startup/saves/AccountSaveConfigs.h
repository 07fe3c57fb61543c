#pragma once

namespace sprout {

// Gives the game document and the system document their backups. It must come before the account is loaded.
void SetAccountSaveConfigs();

}  // namespace sprout
