#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace sprout {

class AlphaGroup;
class Image;
class Label;

// The client's own modal dialog, built in code so that it works before any panel or package exists, above every
// screen, in unscaled time. It is drawn twice, as nodes and in the developer GUI; a press on either closes it, and the
// action after closing runs once however many presses there were.
class NimboDefaultErrorDialog : public Component {
 public:
  static constexpr std::string_view HostName = "NimboDefaultErrorDialog";
  static constexpr float OpenDuration = 0.24f;
  static constexpr float CloseDuration = 0.2f;
  static constexpr int SortOrder = 32767;

  static constexpr Color Ink = Color::FromHex(0x05060A);
  static constexpr Color InkSoft = Color::FromHex(0x1B1D24);
  static constexpr Color Muted = Color::FromHex(0x5F6572);
  static constexpr Color Line = Color::FromHex(0xDDE2EA);
  static constexpr Color Paper = Color::FromHex(0xFFFFFF);
  static constexpr Color Blue = Color::FromHex(0x2563FF);
  static constexpr Color Teal = Color::FromHex(0x23D6C8);
  static constexpr Color Violet = Color::FromHex(0x8B5CFF);
  static constexpr Color Dark = Color::FromHex(0x050506);
  static constexpr Color Backdrop{0.02f, 0.02f, 0.024f, 0.58f};

  // The sizes that follow the screen, in screen units.
  struct Metrics {
    // Readable scale, margin and the dialog's least height.
    float Scale = 1;
    float Margin = 24;
    float MinHeight = 320;
    // Widest stage and width of the developer-GUI copy.
    float MaxWidth = 900;
    float OverlayWidth = 320;
    // Padding of the root, from the safe area: left, right, top, bottom.
    float SafeLeft = 20, SafeRight = 20, SafeTop = 20, SafeBottom = 20;

    // The safe area is in screen units from the lower left; none stands for the whole screen.
    static Metrics For(Vec2 screen, std::optional<Rect> safeArea = std::nullopt);
  };

  // How far in from a side a bar of that height along the edge of a rounded rectangle must start to stay inside it.
  static float CornerInset(float radius, float barHeight);

  // Blank texts fall back to "Nimbo", a generic message and "知道了". A Show while open replaces texts and action.
  static void Show(std::string title, std::string message, std::string confirmText, Callback<> onConfirm,
                   bool closeOnBackdrop, bool closeOnEscape);
  static bool IsVisible();
  // Draws the developer-GUI copy now, for a host that wants to choose the moment.
  static void RenderTopmostLegacyOverlay();

  // Asks the dialog to close; ignored while hidden or already closing.
  void BeginClose();
  // The current texts.
  std::string Title() const;
  std::string Message() const;

  // For the retained panel's handlers.
  void OnBackdropPressed(bool onRootItself);
  void OnEscape();

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  enum class Phase { Hidden, Opening, Open, Closing };

  static Ref<NimboDefaultErrorDialog> FindOrCreate();
  void ShowInternal(std::string title, std::string message, std::string confirmText, Callback<> onConfirm,
                    bool closeOnBackdrop, bool closeOnEscape);
  void BuildPanel();
  void ApplyResponsiveLayout();
  void ApplyAnimation(float opacity, float topMargin);
  void DrawOverlay();
  void ListenToOverlay(bool listen);

  Ref<Node> _root;
  Ref<Node> _stage;
  Ref<Image> _shadow;
  Ref<Node> _panel;
  Ref<Image> _frame;
  Ref<Image> _paper;
  Ref<Node> _accent;
  Ref<AlphaGroup> _rootFade;
  Ref<AlphaGroup> _stageFade;
  Ref<Label> _eyebrow;
  Ref<Label> _title;
  Ref<Label> _message;
  Ref<Image> _divider;
  Ref<Node> _confirm;
  Ref<Image> _confirmBackground;
  Ref<Label> _confirmLabel;

  Callback<> _onConfirm;
  // Kept by the closing animation, and run once it has ended.
  Callback<> _closingAction;
  Phase _phase = Phase::Hidden;
  // Frames since Show, and the animation's clock.
  int _openingFrame = 0;
  float _clock = 0;
  float _topMargin = 0;
  bool _visible = false;
  bool _closeOnBackdrop = false;
  bool _closeOnEscape = false;
};

}  // namespace sprout
