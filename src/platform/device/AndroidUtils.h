#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/text/Label.h"
#include "ui/tween/BasilAnimator.h"

namespace sprout {

// Shows short notices the way the phone's system does.
class Toasts {
 public:
  // The one among the Singletons, or else one that shows them on screen.
  static Toasts& Get();

  virtual ~Toasts() = default;

  virtual void Show(const std::string& text);
};

// Keeps the notices in place of showing them.
class RecordedToasts : public Toasts {
 public:
  std::vector<std::string> Texts;

  void Show(const std::string& text) override { Texts.push_back(text); }
};

// A notice on the screen's top layer: it fades in, stays for a short while and leaves by itself. A newer one takes its
// place at once.
class ToastView : public Component {
 public:
  static constexpr std::string_view LayoutName = "Toast";

  static void Show(const std::string& text);

 private:
  Ref<BasilAnimator> _animator;
  Ref<Label> _text;

  FIELDS_DERIVED(ToastView, Component, (_animator, Required), (_text, Required))
};

// The bridge to the phone's own notices.
class AndroidUtils {
 public:
  // A short toast. The game itself has no caller.
  static void ShowToast(const std::string& text) { Toasts::Get().Show(text); }
};

}  // namespace sprout
