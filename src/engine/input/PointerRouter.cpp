#include "engine/input/PointerRouter.h"

#include <algorithm>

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
  while (node && !(HandlerOn<Handlers>(*node) || ...)) {
    node = node->Parent();
  }
  return node;
}

template <class Handler>
void Send(const Ref<Node> node, void (Handler::*hook)(const PointerEvent&), const PointerEvent event) {
  if (!node) return;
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

}  // namespace

Ref<Node> PointerRouter::TapTargetAt(Vec2 screenPoint) {
  return NearestWith<PressHandler, ClickHandler>(NodeAt(screenPoint));
}

void PointerRouter::Move(Vec2 position) {
  _event.Delta = position - _event.Position;
  _event.Position = position;
  FindWhatIsUnder();
  if (!_dragged || _event.Delta == Vec2(0)) return;
  if (!_event.IsDragging) BeginDragIfFarEnough();
  if (_event.IsDragging) Send(_dragged, &DragHandler::OnDrag, _event);
}

void PointerRouter::Press() {
  Cancel();
  FindWhatIsUnder();
  _event.Delta = Vec2(0);
  _event.PressPosition = _event.Position;
  _pressed = NearestWith<PressHandler, ClickHandler>(_event.Over);
  _clickable = NearestWith<ClickHandler>(_event.Over);
  _dragged = NearestWith<DragHandler>(_event.Over);
  Send(_pressed, &PressHandler::OnPointerDown, _event);
  Send(_dragged, &DragHandler::OnDragPossible, _event);
}

void PointerRouter::Release() {
  FindWhatIsUnder();
  const bool stillOver = NearestWith<ClickHandler>(_event.Over) == _clickable;
  const Ref<Node> clicked = stillOver ? _clickable : nullptr;
  EndPress();
  Send(clicked, &ClickHandler::OnClick, _event);
  Cancel();
}

void PointerRouter::Turn(Vec2 notches) {
  FindWhatIsUnder();
  PointerEvent event = _event;
  event.Wheel = notches;
  Send(NearestWith<WheelHandler>(event.Over), &WheelHandler::OnWheel, event);
}

void PointerRouter::Cancel() {
  EndPress();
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
  if (!handler || glm::distance(_event.Position, _event.PressPosition) < handler->DragThreshold()) return;
  _event.IsDragging = true;
  if (_pressed != _dragged) EndPress();
  Send(_dragged, &DragHandler::OnBeginDrag, _event);
}

void PointerRouter::FindWhatIsUnder() {
  _event.Over = NodeAt(_event.Position);
  std::vector<Ref<Node>> hovered;
  for (Ref<Node> node = _event.Over; node; node = node->Parent()) {
    hovered.push_back(node);
  }
  const std::vector<Ref<Node>> before = std::exchange(_hovered, hovered);
  for (const Ref<Node>& node : before) {
    if (std::ranges::find(hovered, node) == hovered.end()) Send(node, &HoverHandler::OnPointerExit, _event);
  }
  for (const Ref<Node>& node : hovered) {
    if (std::ranges::find(before, node) == before.end()) Send(node, &HoverHandler::OnPointerEnter, _event);
  }
}

}  // namespace sprout
