#pragma once

#include "game/startup/account/Account.h"

namespace sprout {

// For an EngineTest, and again after each Restart: the account, loaded from the test's data folder as the game would
// load it, with the shipped package.
Ref<Account> LoadAccount();
// The same, with the trusted clock started as well, so that countdowns run and days change.
Ref<Account> LoadAccountAndStartClock();
// In a running game: a plant put in the collection room, fresh for a day unless told otherwise, and the room written.
// False when the write failed.
bool KeepAPlantInTheRoom(float freshSeconds = 86400);

}  // namespace sprout
