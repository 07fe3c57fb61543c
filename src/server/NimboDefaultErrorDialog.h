#pragma once

#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace sprout {

// The client's own modal dialog, built in code so that it works before any panel or package exists, above every
// screen, in unscaled time. It is drawn twice, as nodes and in the developer GUI, and one press acts once.
class NimboDefaultErrorDialog : public Component {
 public:
  static constexpr std::string_view HostName = "NimboDefaultErrorDialog";
  static constexpr float OpenDuration = 0.24f;
  static constexpr float CloseDuration = 0.2f;

  // Blank texts fall back to "Nimbo", a generic message and "知道了". A second Show replaces the first.
  static void Show(std::string title, std::string message, std::string confirmText, Callback<> onConfirm,
                   bool closeOnBackdrop, bool closeOnEscape);
  static bool IsVisible();
  // Draws the developer-GUI copy now, for a host that wants to choose the moment.
  static void RenderTopmostLegacyOverlay();
};

}  // namespace sprout
