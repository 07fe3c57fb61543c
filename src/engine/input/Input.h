#pragma once

#include <bitset>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/PointerRouter.h"
#include "engine/scene/Component.h"

namespace sprout {

// One pointer (the mouse's main button, or the first finger) and the keyboard. The host, or a test, feeds it at any
// time; what was fed takes effect, in order, in the next frame's Input stage.
class Input : public Object {
 public:
  static Input& Get();
  Input();

  void FeedPointerMove(Vec2 screenPoint);
  void FeedPointerButton(bool down);
  // The pointer was taken away in mid-press, as when the window loses the focus. No click follows.
  void FeedPointerCancel();
  void FeedWheel(Vec2 notches);
  // A held key may be fed as going down again and again.
  void FeedKey(Key key, bool down);
  void FeedText(std::string text);
  void FeedComposition(std::string text);

  Vec2 PointerPosition() const { return _position; }
  bool IsPointerDown() const { return _pointerDown; }
  // In this frame, wherever on the screen and whatever handled it.
  bool WasPointerPressed() const { return _pointerPressed; }
  bool WasPointerReleased() const { return _pointerReleased; }
  bool IsKeyDown(Key key) const { return _keysDown[size_t(key)]; }
  // In this frame, with exactly these modifiers. Repeats do not count.
  bool WasPressed(KeyStroke stroke) const;

  // While off, no handler hears anything and the pointer reads as never pressed. Keys can still be asked for, so that
  // whoever switched it off can be told to switch it on.
  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);

  // The component, a KeyboardHandler, that hears keys and text. It loses the focus to a press anywhere outside its
  // node, and when it is disabled. Pass nothing to take the focus away.
  Ref<Component> KeyboardFocus() const { return _keyboardFocus; }
  void SetKeyboardFocus(Ref<Component> handler);
  // Whether the host should have the input method on.
  bool WantsText() const;

  // The host replaces this by the desktop's clipboard.
  std::function<std::string()> ReadClipboard = [] { return std::string(); };

 private:
  void RunFrame();
  void ApplyPointerMove(Vec2 screenPoint);
  void ApplyPointerButton(bool down);
  void ApplyKey(Key key, bool down);
  bool PointerReachesGame() const;
  // Null when nothing should hear the keyboard.
  KeyboardHandler* Listener() const;

  std::vector<std::function<void()>> _fed;
  PointerRouter _router;
  Vec2 _position{0};
  bool _pointerDown = false;
  bool _pointerPressed = false;
  bool _pointerReleased = false;
  std::bitset<size_t(Key::Count)> _keysDown;
  std::vector<KeyStroke> _strokes;
  Ref<Component> _keyboardFocus;
  bool _enabled = true;
};

}  // namespace sprout
