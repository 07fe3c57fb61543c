#pragma once

#include "server/core/NimboModels.h"
#include "server/core/NimboModuleBase.h"

namespace sprout {

// Who the logged-in caller is, by the server's word. Reached as Nimbo::Player().
class NimboPlayerModule final : public NimboModuleBase {
 public:
  // Replaces the session's identity with the answer's, and saves it, keeping the token and its expiry.
  Task<NimboPlayerMe> GetMeAsync();

 private:
  static Task<NimboPlayerMe> GetMeInternalAsync(NimboContextPtr context);
};

}  // namespace sprout
