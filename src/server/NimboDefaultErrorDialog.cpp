#include "server/NimboDefaultErrorDialog.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

void NimboDefaultErrorDialog::Show(std::string /*title*/, std::string /*message*/, std::string /*confirmText*/,
                                   Callback<> /*onConfirm*/, bool /*closeOnBackdrop*/, bool /*closeOnEscape*/) {
  NotBuilt();
}

bool NimboDefaultErrorDialog::IsVisible() {
  NotBuilt();
  return false;
}

void NimboDefaultErrorDialog::RenderTopmostLegacyOverlay() {
  NotBuilt();
}

}  // namespace sprout
