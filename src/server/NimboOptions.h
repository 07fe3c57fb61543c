#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"

namespace sprout {

class INimboErrorPresenter;
class INimboTokenStore;

// How the game server's client is set up. The client keeps the object it is given and rewrites its BaseUrl in place.
struct NimboOptions {
  std::string BaseUrl;
  std::string GameKey;
  std::string ClientVersion;
  std::string DeviceId;
  // Carried along; nothing reads it.
  bool EnableLog = false;
  // Whether a stored session is checked with the server, and replaced by a new login when it has expired.
  bool ValidateSessionOnInitialize = true;
  bool AutoReloginOnInitialize = true;
  // Null stands for the usual one.
  std::shared_ptr<INimboTokenStore> TokenStore;
  std::shared_ptr<INimboErrorPresenter> ErrorPresenter;
  // Run by the button of the dialog for an error that blocks play; when empty, that button quits.
  Callback<> ExitHandler;

  // Throws NimboArgumentException, naming the field, for a blank BaseUrl or GameKey; else normalises BaseUrl.
  void Validate();
  // Trimmed, without trailing "/", and ending in "/api".
  static std::string NormalizeBaseUrl(std::string_view baseUrl);
};

}  // namespace sprout
