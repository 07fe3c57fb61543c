#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/input/Keys.h"
#include "engine/scene/Node.h"

// A component hears input by deriving from these as well. An event starts at the node of the graphic under the pointer
// and goes to the nearest node, from there upwards, that has an enabled handler of its kind.
namespace sprout {

// Positions are screen points.
struct PointerEvent {
  Vec2 Position{0};
  // Since the pointer's last event.
  Vec2 Delta{0};
  Vec2 PressPosition{0};
  // In notches, y away from the player.
  Vec2 Wheel{0};
  // The node of the graphic under the pointer, if any.
  Ref<Node> Over;
  bool IsDragging = false;
};

class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  // Follows every OnPointerDown: on release, wherever that is, or when a drag of another node takes the pointer over.
  virtual void OnPointerUp(const PointerEvent&) {}

 protected:
  ~PressHandler() = default;
};

class ClickHandler {
 public:
  // Pressed and released over the same handler, with no drag of another node between.
  virtual void OnClick(const PointerEvent& event) = 0;

 protected:
  ~ClickHandler() = default;
};

class DragHandler {
 public:
  // A press that may become a drag: the moment to catch something that is still gliding.
  virtual void OnDragPossible(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent&) {}
  // How far the pointer must move before the drag begins.
  virtual float DragThreshold() const { return 20; }

 protected:
  ~DragHandler() = default;
};

class WheelHandler {
 public:
  virtual void OnWheel(const PointerEvent& event) = 0;

 protected:
  ~WheelHandler() = default;
};

// Unlike the others, these reach every ancestor of the node under the pointer.
class HoverHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}

 protected:
  ~HoverHandler() = default;
};

// Hears the keyboard while it has Input's keyboard focus.
class KeyboardHandler {
 public:
  // Repeats while the key is held.
  virtual void OnKey(KeyStroke stroke) = 0;
  virtual void OnText(std::string_view text) = 0;
  // What an input method has gathered and not yet committed; empty when that is over.
  virtual void OnComposition(std::string_view) {}
  virtual void OnKeyboardFocusLost() {}

 protected:
  ~KeyboardHandler() = default;
};

}  // namespace sprout
