#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/flow/Task.h"

namespace sprout {

enum class StoreRegion { MainlandChina, Overseas };

// What the store's services are started with.
struct StoreOptions {
  std::string ClientId;
  // These two are secrets.
  std::string ClientToken;
  std::string ClientPublicKey;
  StoreRegion Region = StoreRegion::MainlandChina;
  // 0 is upright.
  int ScreenOrientation = 0;
  bool EnableLog = false;
  // For the store's own analytics.
  std::string EventChannel;
  bool EnableEvents = false;
};

// A player, as the store knows them. Both ids are secrets.
struct StoreAccount {
  std::string openId;
  std::string unionId;
  std::string name;
  std::string avatar;
};

// A failure that the store has a code for.
class StoreError : public std::runtime_error {
 public:
  StoreError(int code, const std::string& message) : std::runtime_error(message), Code(code) {}

  int Code;
};

// Signing in to the store that distributes the game.
class StoreLogin : public Object {
 public:
  // The one among the Singletons, or else a LocalStoreLogin.
  static StoreLogin& Get();

  virtual void Initialize(const StoreOptions& options) = 0;
  // Nothing while nobody is signed in. Shows nothing.
  virtual Task<std::optional<StoreAccount>> CurrentAccount() = 0;
  // Throws Cancelled when the player backs out, and StoreError when the store refuses.
  virtual Task<std::optional<StoreAccount>> Login(std::vector<std::string> scopes) = 0;
  virtual void Logout() = 0;
};

}  // namespace sprout
