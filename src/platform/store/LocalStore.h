#pragma once

#include "platform/StandIn.h"
#include "platform/store/StoreCompliance.h"
#include "platform/store/StoreLogin.h"

namespace sprout {

// The desktop's store login: one account for each data folder, made at the first login and signed in until Logout.
// Nothing leaves the machine.
class LocalStoreLogin : public StoreLogin {
 public:
  static constexpr int CannotKeepAccount = 1;
  static constexpr int ServiceFailed = 2;

  StandInOutcome Outcome = StandInOutcome::Works;

  // Nothing while signed out.
  static std::optional<StoreAccount> SignedInAccount();

  void Initialize(const StoreOptions& options) override;
  Task<std::optional<StoreAccount>> CurrentAccount() override;
  Task<std::optional<StoreAccount>> Login(std::vector<std::string> scopes) override;
  void Logout() override;
};

// The desktop's check. It asks for no name or age: it passes the local account that is signed in, and no other.
class LocalStoreCompliance : public StoreCompliance {
 public:
  StandInOutcome Outcome = StandInOutcome::Works;

  void SetListener(Listener listener) override { _listener = std::move(listener); }
  void Start(std::string userId) override { Check(std::move(userId)); }

 private:
  Task<> Check(std::string userId);

  Listener _listener;
};

}  // namespace sprout
