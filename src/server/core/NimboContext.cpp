#include "server/core/NimboContext.h"

namespace sprout {

NimboContext::NimboContext(NimboOptions options)
    : Options(std::move(options)),
      TokenStore(Options.TokenStore ? Options.TokenStore : std::make_shared<NimboPrefsTokenStore>()),
      ErrorPresenter(Options.ErrorPresenter),
      ExitHandler(Options.ExitHandler) {}

}  // namespace sprout
