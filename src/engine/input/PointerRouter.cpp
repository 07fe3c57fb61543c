/*
 * Finds the topmost graphic under the pointer and walks up from its node to the nearest ancestor
 * with a running handler of the wanted kind. Press fixes the targets for the press, the click and
 * the drag, and later calls work on those rather than on what is under the pointer by then. Move
 * turns the press into a drag once it has gone far enough, and Release decides on the click. Hooks
 * may call back into the router, so state is cleared or copied before they are called.
 */
#include "engine/input/PointerRouter.h"

#include <algorithm>

#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/GraphicQueries.h"

namespace sprout {
namespace {

template <class Handler>
Handler* AsRunning(Component& component) {
  return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class Handler>
Handler* HandlerOn(const Node& node) {
  for (const auto& component : node.Components()) {
    if (Handler* handler = AsRunning<Handler>(*component)) return handler;
  }
  return nullptr;
}

template <class... Handlers>
Ref<Node> NearestWith(Ref<Node> node) {
  // A node is a match if it has a running handler of at least one of the listed kinds.
  while (node && !(HandlerOn<Handlers>(*node) || ...)) {
    node = node->Parent();
  }
  return node;
}

template <class Handler>
void Send(const Ref<Node> node, void (Handler::*hook)(const PointerEvent&), const PointerEvent event) {
  if (!node) return;
  // A hook may add or remove components, which would upset a loop over the node's own list. The
  // node and event are passed by value for the same reason: a hook may change the router's fields.
  // Whether a component is running is checked just before its turn, so one that an earlier hook
  // disabled is skipped.
  const std::vector components(node->Components().begin(), node->Components().end());
  for (const auto& component : components) {
    if (Handler* handler = AsRunning<Handler>(*component)) {
      Guarded(component->GetType().Name, [&] { (handler->*hook)(event); });
    }
  }
}

Ref<Node> NodeAt(Vec2 screenPoint) {
  const Ref<Graphic> graphic = TopGraphicAt(screenPoint);
  return graphic ? &graphic->GetNode() : nullptr;
}

// Whether the pointer is still on the node that it pressed. A face that shrank or sank has left the finger on what lies
// behind, and that still counts; something that has come in front does not.
bool Reaches(const Node& pressed, const Ref<Node>& behind, const PointerEvent& event) {
  if (NearestWith<ClickHandler>(event.Over).Get() == &pressed) return true;
  return event.Over == behind && ContainsScreenPoint(pressed, event.Position);
}

// The first thing at that point that is no part of `front`.
Ref<Node> NodeBehind(const Node& front, Vec2 screenPoint) {
  for (const Ref<Graphic>& graphic : GraphicsAt(screenPoint)) {
    if (!graphic->GetNode().IsWithin(front)) return graphic->GetNode();
  }
  return {};
}

}  // namespace

Ref<Node> PointerRouter::TapTargetAt(Vec2 screenPoint) {
  return NearestWith<PressHandler, ClickHandler>(NodeAt(screenPoint));
}

Ref<Node> PointerRouter::ClickTargetAt(Vec2 screenPoint) {
  return NearestWith<ClickHandler>(NodeAt(screenPoint));
}

void PointerRouter::Move(Vec2 position) {
  _event.Delta = position - _event.Position;
  _event.Position = position;
  FindWhatIsUnder();
  // Checked after the hover hooks, which may have cancelled the drag. A move to the same place,
  // like the one Input makes before a press, sends no drag.
  if (!_dragged || _event.Delta == Vec2(0)) return;
  if (!_event.IsDragging) BeginDragIfFarEnough();
  if (_event.IsDragging) Send(_dragged, &DragHandler::OnDrag, _event);
}

void PointerRouter::Press() {
  // Ends a press that was never released, so that its handlers still get their OnPointerUp or
  // OnEndDrag.
  Cancel();
  FindWhatIsUnder();
  _event.Delta = Vec2(0);
  _event.PressPosition = _event.Position;
  _pressed = NearestWith<PressHandler, ClickHandler>(_event.Over);
  _clickable = NearestWith<ClickHandler>(_event.Over);
  // Remembered now, while the clickable node is known to be in front. At release, finding this
  // same node on top means that the face moved away from the finger.
  _behind = _clickable ? NodeBehind(*_clickable, _event.Position) : nullptr;
  _dragged = NearestWith<DragHandler>(_event.Over);
  Send(_pressed, &PressHandler::OnPointerDown, _event);
  Send(_dragged, &DragHandler::OnDragPossible, _event);
}

void PointerRouter::Release() {
  FindWhatIsUnder();
  // Settled before EndPress, which clears _clickable. Handlers thus hear the pointer go up, then
  // the click, then the end of a drag.
  const Ref<Node> clicked = _clickable && Reaches(*_clickable, _behind, _event) ? _clickable : nullptr;
  EndPress();
  Send(clicked, &ClickHandler::OnClick, _event);
  Cancel();
}

void PointerRouter::Turn(Vec2 notches) {
  FindWhatIsUnder();
  // A copy, so that the wheel's turn does not linger in the events that follow.
  PointerEvent event = _event;
  event.Wheel = notches;
  Send(NearestWith<WheelHandler>(event.Over), &WheelHandler::OnWheel, event);
}

void PointerRouter::Cancel() {
  EndPress();
  // Cleared before the hook runs, so that a Cancel from inside OnEndDrag does not send it again.
  // IsDragging is still true in the event that the hook gets.
  const Ref<Node> dragged = std::exchange(_dragged, nullptr);
  if (_event.IsDragging) Send(dragged, &DragHandler::OnEndDrag, _event);
  _event.IsDragging = false;
}

void PointerRouter::EndPress() {
  _clickable = nullptr;
  Send(std::exchange(_pressed, nullptr), &PressHandler::OnPointerUp, _event);
}

void PointerRouter::BeginDragIfFarEnough() {
  const DragHandler* handler = HandlerOn<DragHandler>(*_dragged);
  // The distance is measured from where the press began, so slow movement adds up. The handler can
  // be missing if it was disabled after the press.
  if (!handler || glm::distance(_event.Position, _event.PressPosition) < handler->DragThreshold()) return;
  // A click survives only if the dragged node is itself the clickable and the pressed one. When a
  // list is dragged by a button inside it, the button hears the pointer go up and is not clicked.
  if (_clickable != _dragged) _clickable = nullptr;
  if (_pressed != _dragged) EndPress();
  // Whoever heard the press end may have switched the input off.
  if (!_dragged) return;
  _event.IsDragging = true;
  Send(_dragged, &DragHandler::OnBeginDrag, _event);
}

void PointerRouter::FindWhatIsUnder() {
  _event.Over = NodeAt(_event.Position);
  std::vector<Ref<Node>> hovered;
  for (Ref<Node> node = _event.Over; node; node = node->Parent()) {
    hovered.push_back(node);
  }
  // The loops below compare local lists, since a hook may lead to another search that replaces
  // _hovered. Going from a child to its parent sends the child an exit and the parent nothing, as
  // the parent is in both lists.
  const std::vector<Ref<Node>> before = std::exchange(_hovered, hovered);
  for (const Ref<Node>& node : before) {
    if (std::ranges::find(hovered, node) == hovered.end()) Send(node, &HoverHandler::OnPointerExit, _event);
  }
  for (const Ref<Node>& node : hovered) {
    if (std::ranges::find(before, node) == before.end()) Send(node, &HoverHandler::OnPointerEnter, _event);
  }
}

}  // namespace sprout
