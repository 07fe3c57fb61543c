#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/flow/Cancellation.h"
#include "engine/flow/Task.h"

namespace sprout {

class Node;
class Canvas;

// Glides the robot's cursor onto the control it is about to press, whatever canvas that control lies on, in real time.
class AFKCursorDriver : public Object {
 public:
  static constexpr float MinValidLossyScale = 0.001f;
  static constexpr float MaxReasonableAnchoredPosition = 4096;

  // The cursor's parent is the space it moves in.
  void Bind(Ref<Node> cursor);
  // False when the target's place cannot be found; then the cursor stays.
  Task<bool> MoveToAsync(Ref<Node> target, float moveDurationSeconds, CancellationToken token);

  // Where the cursor would go, as an anchored position in its parent.
  std::optional<Vec2> TryResolveTargetPosition(const Ref<Node>& target) const;

 private:
  std::optional<Vec2> TryResolveTargetPositionInSameCanvas(const Node& target) const;
  std::optional<Vec2> TryResolveTargetScreenPoint(const Node& target) const;
  std::optional<Vec2> TryResolveScreenPointInMoveRoot(Vec2 screenPoint) const;
  std::optional<Vec2> TryResolveTargetPositionByPixelRect(Vec2 screenPoint) const;
  bool IsReasonableAnchoredPosition(float x, float y) const;

  Ref<Node> _cursorRect;
  Ref<Node> _cursorMoveRoot;
  Ref<Canvas> _rootCanvas;
};

}  // namespace sprout
