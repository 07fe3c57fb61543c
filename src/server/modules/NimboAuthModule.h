#pragma once

#include <memory>

#include "server/core/NimboModels.h"
#include "server/core/NimboModuleBase.h"

namespace sprout {

// Turns an identity the game already holds into a session on the game server, and ends it. Reached as Nimbo::Auth().
class NimboAuthModule final : public NimboModuleBase {
 public:
  // The server trusts the provider's user id as it is given. A null profile sends none.
  Task<NimboLoginResult> LoginWithUserIdAsync(std::string loginProvider, std::string loginUserId,
                                              std::shared_ptr<const NimboProfile> profile = nullptr);
  // With a one-time code of the provider instead of its user id.
  Task<NimboLoginResult> LoginWithCodeAsync(std::string loginProvider, std::string code,
                                            std::shared_ptr<const NimboProfile> profile = nullptr);
  // Tells the server when there is a token, then always clears the session and the store and raises OnLoggedOut. A
  // failure of the request is thrown after that.
  Task<> LogoutAsync();

 private:
  static NimboValue CreateLoginBody(const NimboContext& context, const std::string& loginProvider,
                                    const NimboProfile* profile, const NimboText& loginUserId, const NimboText& code);
  static Task<NimboLoginResult> LoginInternalAsync(NimboContextPtr context, NimboValue body,
                                                   std::string requestedLoginProvider, NimboText requestedLoginUserId);
  static Task<> UpdateSessionAsync(NimboContextPtr context, NimboLoginResult result);
  static Task<> LogoutInternalAsync(NimboContextPtr context);
};

}  // namespace sprout
