#pragma once

#include <vector>

#include "engine/input/Handlers.h"

namespace sprout {

// Turns what the one pointer does into presses, clicks, drags and hovering, and takes each to its handlers.
class PointerRouter {
 public:
  // The node whose handlers a press there would reach; empty when there is none.
  static Ref<Node> TapTargetAt(Vec2 screenPoint);
  // The same for the click that follows, which goes past a node that only hears presses.
  static Ref<Node> ClickTargetAt(Vec2 screenPoint);

  void Move(Vec2 position);
  void Press();
  void Release();
  void Turn(Vec2 notches);
  // Ends a press without its click.
  void Cancel();

 private:
  void FindWhatIsUnder();
  void BeginDragIfFarEnough();
  void EndPress();

  PointerEvent _event;
  Ref<Node> _pressed;
  Ref<Node> _clickable;
  Ref<Node> _behind;
  Ref<Node> _dragged;
  // The node under the pointer and its ancestors, innermost first.
  std::vector<Ref<Node>> _hovered;
};

}  // namespace sprout
