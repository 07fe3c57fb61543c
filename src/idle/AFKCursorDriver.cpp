/*
 * Moves a cursor node to the centre of a target that may sit under another canvas. Bind must come
 * first, as it stores the cursor, its parent and its root canvas, which the resolving steps share.
 * TryResolveTargetPosition tries a direct transform, then a screen point, then a proportional
 * mapping, and turns the result into an anchored position. MoveToAsync resolves once and then
 * eases the cursor there frame by frame.
 */
#include "idle/AFKCursorDriver.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/flow/Waits.h"
#include "engine/scene/Node.h"
#include "engine/ui/graphics/Canvas.h"

namespace sprout {
namespace {

constexpr float ArrivalDistance = 0.01f;
// Moves of this length or shorter jump straight to the end.
constexpr float ShortestMoveSeconds = 0.01f;

// The centre differs from the node's origin unless the pivot is central: a rect from (-30, 0), 100
// wide and 40 high, gives (20, 20).
Vec3 RectCentre(const Node& node) {
  const Rect rect = node.LocalRect();
  return Vec3(rect.Min.x + rect.Width() * 0.5f, rect.Min.y + rect.Height() * 0.5f, 0);
}

// The canvas that draws the node: the outermost above the nearest one.
Ref<Canvas> DrawingRootCanvas(const Node& node) {
  const Ref<Canvas> nearest = node.GetComponentInParent<Canvas>();
  if (!nearest) return {};
  const Ref<Canvas> root = Canvas::RootOf(nearest->GetNode());
  return root ? root : nearest;
}

}  // namespace

// The parent and canvas are stored here, so a cursor moved to another parent must be bound again.
// A null cursor clears all three, and resolving then fails.
void AFKCursorDriver::Bind(Ref<Node> cursor) {
  _cursorRect = cursor;
  _cursorMoveRoot = cursor ? cursor->Parent() : Ref<Node>();
  _rootCanvas = cursor ? DrawingRootCanvas(*cursor) : Ref<Canvas>();
}

std::optional<Vec2> AFKCursorDriver::TryResolveTargetPosition(const Ref<Node>& target) const {
  if (!_cursorRect || !_cursorMoveRoot || !_rootCanvas || !target) {
    Log::Warning("[AFK] Cursor resolve failed: cursorRect={}, cursorMoveRoot={}, rootCanvas={}, target={}",
                 bool(_cursorRect), bool(_cursorMoveRoot), bool(_rootCanvas), bool(target));
    return {};
  }
  // Positions below are points of the move root's space, measured from its pivot; the cursor's anchored position
  // differs from its local position by a fixed offset given by its anchors.
  const Vec2 anchorOffset = Vec2(_cursorRect->LocalPosition()) - _cursorRect->AnchoredPosition();
  // With the cursor at local (120, 40) and anchored (20, -10), the offset is (100, 50), so a
  // target at local (300, 80) gives the anchored position (200, 30).
  if (const std::optional<Vec2> local = TryResolveTargetPositionInSameCanvas(*target)) return *local - anchorOffset;
  const std::optional<Vec2> screenPoint = TryResolveTargetScreenPoint(*target);
  if (!screenPoint) return {};
  if (const std::optional<Vec2> local = TryResolveScreenPointInMoveRoot(*screenPoint)) return *local - anchorOffset;
  // Last resort, for when the screen point cannot be turned into the move root's space.
  if (const std::optional<Vec2> local = TryResolveTargetPositionByPixelRect(*screenPoint)) {
    return *local - anchorOffset;
  }
  Log::Warning("[AFK] Cursor local resolve failed. target={}, screenPoint=({}, {}), cursorCanvas={}, moveRoot={}",
               target->Name(), screenPoint->x, screenPoint->y, _rootCanvas->GetNode().Name(), _cursorMoveRoot->Name());
  return {};
}

std::optional<Vec2> AFKCursorDriver::TryResolveTargetPositionInSameCanvas(const Node& target) const {
  const Ref<Canvas> targetRoot = DrawingRootCanvas(target);
  // Under one root canvas, world positions can be compared directly, with no trip through the
  // screen.
  if (!targetRoot || targetRoot.Get() != _rootCanvas.Get()) return {};
  const Vec3 lossyScale = _cursorMoveRoot->WorldScale();
  // A scale near zero leaves the matrix below with no usable inverse.
  if (std::abs(lossyScale.x) < MinValidLossyScale || std::abs(lossyScale.y) < MinValidLossyScale) return {};
  const Vec4 world = target.WorldMatrix() * Vec4(RectCentre(target), 1);
  const Vec4 local = glm::inverse(_cursorMoveRoot->WorldMatrix()) * world;
  // An absurd result is dropped here, and the caller goes on to the screen route.
  if (!IsReasonableAnchoredPosition(local.x, local.y)) return {};
  return Vec2(local.x, local.y);
}

std::optional<Vec2> AFKCursorDriver::TryResolveTargetScreenPoint(const Node& target) const {
  if (!target.GetComponentInParent<Canvas>()) {
    Log::Warning("[AFK] Target canvas is missing. target={}", target.Name());
    return {};
  }
  // Each node is seen through its own canvas's camera, or none for the overlay.
  return LocalToScreen(target, RectCentre(target));
}

std::optional<Vec2> AFKCursorDriver::TryResolveScreenPointInMoveRoot(Vec2 screenPoint) const {
  return ScreenToLocal(*_cursorMoveRoot, screenPoint);
}

std::optional<Vec2> AFKCursorDriver::TryResolveTargetPositionByPixelRect(Vec2 screenPoint) const {
  const Rect pixels = ScreenBounds(_rootCanvas->GetNode());
  const Vec2 rootSize = _cursorMoveRoot->Size();
  // Guards the divisions below and rejects a move root with no area.
  if (pixels.Width() <= 0 || pixels.Height() <= 0 || rootSize.x <= 0 || rootSize.y <= 0) return {};
  // The clamp holds a target outside the canvas at its edge.
  const float nx = std::clamp((screenPoint.x - pixels.Min.x) / pixels.Width(), 0.0f, 1.0f);
  const float ny = std::clamp((screenPoint.y - pixels.Min.y) / pixels.Height(), 0.0f, 1.0f);
  const Vec2 pivot = _cursorMoveRoot->Pivot();
  // Treats the move root as if it spanned the canvas: at nx 0.75, a root 1000 wide with pivot 0.5
  // gives x = 250, measured from the pivot.
  return Vec2(rootSize.x * (nx - pivot.x), rootSize.y * (ny - pivot.y));
}

bool AFKCursorDriver::IsReasonableAnchoredPosition(float x, float y) const {
  if (!std::isfinite(x) || !std::isfinite(y)) return false;
  // The limit on each axis is twice the root's size or the fixed bound, whichever is larger, so
  // small roots are not judged too strictly.
  const Vec2 size = _cursorMoveRoot->Size();
  return std::abs(x) <= std::max(2 * size.x, MaxReasonableAnchoredPosition) &&
         std::abs(y) <= std::max(2 * size.y, MaxReasonableAnchoredPosition);
}

Task<bool> AFKCursorDriver::MoveToAsync(Ref<Node> target, float moveDurationSeconds, CancellationToken token) {
  // Resolved once, so a target that moves afterwards is not followed.
  const std::optional<Vec2> resolved = TryResolveTargetPosition(target);
  if (!resolved) {
    Log::Warning("[AFK] Cursor move failed: unable to resolve target position.");
    co_return false;
  }
  const Vec2 end = *resolved;
  const Vec2 start = _cursorRect->AnchoredPosition();
  // Written as a negated comparison so that a NaN duration also jumps to the end instead of
  // entering the loop.
  if (glm::distance(start, end) <= ArrivalDistance || !(moveDurationSeconds > ShortestMoveSeconds)) {
    _cursorRect->SetAnchoredPosition(end);
    co_return true;
  }
  float elapsed = 0;
  while (true) {
    // The overlay may close under a move; the cursor is then gone with it.
    if (!_cursorRect) co_return false;
    // Sets the exact end rather than trusting the eased sum, one frame after the time has run out.
    if (elapsed >= moveDurationSeconds) {
      _cursorRect->SetAnchoredPosition(end);
      co_return true;
    }
    // Unscaled time keeps the cursor moving while the game is paused or slowed.
    elapsed += Time::UnscaledDelta();
    const float t = elapsed / moveDurationSeconds;
    const float u = t < 0 ? 1 : 1 - std::min(t, 1.0f);
    // A cubic ease-out, fast at first and slow at the end: at half the time u is 0.5, and 1 -
    // 0.125 puts the cursor 87.5% of the way.
    const float eased = std::clamp(1 - u * u * u, 0.0f, 1.0f);
    _cursorRect->SetAnchoredPosition(start + (end - start) * eased);
    co_await NextFrame(token);
  }
}

}  // namespace sprout
