/*
 * Slides two pairs of door panels apart and fades the background behind them. The closed layout is
 * cached once, and the opening routine turns elapsed time into three shares, for the kick, the
 * main doors and the outer doors. ApplyState turns these into positions, measuring each panel
 * against the viewport anew on every call, so a changed screen size is picked up during an
 * opening.
 */
#include "ui/effects/sequences/BeginStaticDoorController.h"

#include "engine/core/Time.h"
#include "engine/flow/Waits.h"

namespace sprout {
namespace {

float ShareOf(float elapsed, float duration) {
  // A duration of zero counts as finished, and a negative elapsed time, before a delay is over,
  // gives 0.
  return duration > 0 ? Clamp01(elapsed / duration) : 1;
}

}  // namespace

BeginStaticDoorController::DoorNodeState BeginStaticDoorController::Cache(Ref<Node> panel, Ref<Image> image) {
  if (image) image->SetMode(ImageMode::Sliced);
  if (!panel) return {};
  return {.Rect = panel, .AnchoredPosition = panel->AnchoredPosition(), .Height = panel->SizeDelta().y};
}

void BeginStaticDoorController::Initialize() {
  // Caching again after the panels have moved or grown would take that state for the closed one.
  if (std::exchange(_isInitialized, true)) return;
  if (!_viewportRect) _viewportRect = GetNode();
  _outerTopState = Cache(_outerTop, _outerTopImage);
  _outerBottomState = Cache(_outerBottom, _outerBottomImage);
  _doorTopState = Cache(_doorTop, _doorTopImage);
  _doorBottomState = Cache(_doorBottom, _doorBottomImage);
}

void BeginStaticDoorController::ResetClosedState() {
  Initialize();
  _opening.Stop();
  ApplyState(0, 0, 0);
}

void BeginStaticDoorController::PlayOpen(Callback<> onComplete) {
  Initialize();
  _opening.Stop();
  _opening = StartRoutine(Open(std::move(onComplete)));
}

// An opening goes on, because the boot screen waits for its end.
void BeginStaticDoorController::OnRectResized() {
  if (_isInitialized && IsActiveAndEnabled()) ApplyState(0, 0, 0);
}

Routine BeginStaticDoorController::Open(Callback<> onComplete) {
  // The longer of the two tracks decides: by default 0.12 + 1.05 = 1.17 s against 0.08 + 1.3 =
  // 1.38 s, so 1.38 s.
  const float total = std::max(_kickDuration + _mainDoorDuration, _outerDoorDelay + _outerDoorDuration);
  for (float elapsed = 0; elapsed < total;) {
    elapsed += Time::UnscaledDelta();
    // At 0.6 s with the defaults the kick is at 1, the main doors at 0.48 / 1.05 = 0.46 and the
    // outer ones at 0.52 / 1.3 = 0.4.
    ApplyState(ShareOf(elapsed, _kickDuration), ShareOf(elapsed - _kickDuration, _mainDoorDuration),
               ShareOf(elapsed - _outerDoorDelay, _outerDoorDuration));
    co_await NextFrame();
  }
  ApplyState(1, 1, 1);
  // Cleared before the callback, so that a PlayOpen or reset made from it does not stop the
  // routine that is calling it.
  _opening = {};
  onComplete();
}

void BeginStaticDoorController::ApplyState(float kick, float main, float outer) {
  const auto moveOuter = [&](const DoorNodeState& door, Side side, float overshoot) {
    if (!door.Rect) return;
    const DoorNodeLayout layout = BuildLayout(door, side, 0, overshoot);
    door.Rect->SetAnchoredPosition(
        {door.AnchoredPosition.x, Lerp(layout.ClosedY, layout.OpenY, _outerDoorCurve.Evaluate(outer))});
  };
  const auto moveInner = [&](const DoorNodeState& door, Side side, float kickOffset, float overshoot) {
    if (!door.Rect) return;
    const DoorNodeLayout layout = BuildLayout(door, side, kickOffset, overshoot);
    // The main share stays 0 until the kick is over, so it tells which of the two stretches the
    // panel is in. Both meet at KickY.
    const float y = main > 0 ? Lerp(layout.KickY, layout.OpenY, _mainDoorCurve.Evaluate(main))
                             : Lerp(layout.ClosedY, layout.KickY, _kickCurve.Evaluate(kick));
    door.Rect->SetAnchoredPosition({door.AnchoredPosition.x, y});
  };
  moveOuter(_outerTopState, Side::Top, _topOuterOvershoot);
  moveOuter(_outerBottomState, Side::Bottom, _bottomOuterOvershoot);
  moveInner(_doorTopState, Side::Top, _topKickOffset, _topDoorOvershoot);
  moveInner(_doorBottomState, Side::Bottom, _bottomKickOffset, _bottomDoorOvershoot);

  // Taking the larger share keeps the fade from falling back: with a blend of 0.2 it reaches 0.2
  // by the end of the kick, and holds there until the main share passes it.
  const float faded = Clamp01(std::max(main, Clamp01(_backgroundKickBlend) * kick));
  if (_backgroundCanvasGroup) _backgroundCanvasGroup->SetAlpha(1 - _backgroundFadeCurve.Evaluate(faded));
}

BeginStaticDoorController::DoorNodeLayout BeginStaticDoorController::BuildLayout(const DoorNodeState& door, Side side,
                                                                                 float kickOffset,
                                                                                 float overshoot) const {
  Node& panel = *door.Rect;
  const float extra = _viewportRect ? std::max(_viewportRect->Size().y - _designHeight, 0.0f) : 0;
  // Built on the cached height, so repeated calls do not add the extra twice. A viewport 2400 high
  // against a design of 2160 adds 240.
  panel.SetSize({panel.Size().x, door.Height + extra});
  // The corners below must be those of the closed panel, as the travel is added to its closed
  // position. The caller then sets the real place.
  panel.SetAnchoredPosition(door.AnchoredPosition);

  const float closedY = door.AnchoredPosition.y;
  DoorNodeLayout layout{.ClosedY = closedY, .KickY = closedY + float(side) * kickOffset, .OpenY = closedY};
  if (!_viewportRect) return layout;
  const Rect viewport = _viewportRect->LocalRect();
  const auto corners = panel.WorldCorners();
  const float bottom = _viewportRect->WorldToLocal(corners[0]).y;
  const float top = _viewportRect->WorldToLocal(corners[1]).y;
  // The travel puts the panel's inner edge past the viewport's edge by the overshoot. With the
  // viewport's top at 1080, an overshoot of 48 and the panel's bottom at 0, a top panel rises
  // 1128.
  layout.OpenY += side == Side::Top ? viewport.Max.y + overshoot - bottom : viewport.Min.y - overshoot - top;
  return layout;
}

}  // namespace sprout
