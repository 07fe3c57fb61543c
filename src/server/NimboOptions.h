#pragma once

#include <memory>
#include <string>

#include "engine/core/Callback.h"

namespace sprout {

class INimboErrorPresenter;
class INimboTokenStore;

// How the game server's client is set up.
struct NimboOptions {
  std::string BaseUrl;
  std::string GameKey;
  std::string ClientVersion;
  std::string DeviceId;
  bool EnableLog = false;
  // Whether a stored session is checked with the server, and replaced by a new login when it has expired.
  bool ValidateSessionOnInitialize = true;
  bool AutoReloginOnInitialize = true;
  // Null stands for the usual one.
  std::shared_ptr<INimboTokenStore> TokenStore;
  std::shared_ptr<INimboErrorPresenter> ErrorPresenter;
  // Run by the button of the dialog for an error that blocks play.
  Callback<> ExitHandler;
};

}  // namespace sprout
