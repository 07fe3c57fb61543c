/*
 * Builds the test interface in code and then moves the cursor with coroutines. A button calls
 * MoveToTarget or RunSequence, which turn the press away while _isRunning is set. Otherwise a
 * coroutine sets the flag, awaits MoveCursorAsync and runs the mock logic once that returns. A
 * target's index points into both _targetPoints and _targetNames, so AddTarget must keep filling
 * the two together. After each wait the coroutines check IsDestroyed before they touch a member
 * again.
 */
#include "devtools/testscenes/CursorMovePhase1TestController.h"

#include <algorithm>

#include "devtools/testscenes/TestSceneKit.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/flow/Waits.h"
#include "engine/ui/layout/LayoutItem.h"
#include "engine/ui/layout/LineLayout.h"

namespace sprout {
namespace {

constexpr float SequencePause = 0.2f;
constexpr float ControlSpacing = 12;
constexpr Color TargetTints[] = {
    {0.36f, 0.62f, 0.95f, 0.55f}, {0.95f, 0.55f, 0.36f, 0.55f}, {0.45f, 0.85f, 0.5f, 0.55f}};
constexpr Color ButtonColor{0.22f, 0.2f, 0.34f, 0.92f};

}  // namespace

void CursorMovePhase1TestController::Start() {
  // Input reaches every control without a system of its own here, so there is none to make.
  _testCanvas = Canvas::RootOf(*_cursorRect);
  if (!_testCanvas) {
    // Nothing is built in this case, so _targetPoints stays empty and MoveToTarget ignores every
    // index.
    Log::Error("[CursorMoveTest] The cursor lies under no canvas");
    return;
  }
  _canvasRect = &_testCanvas->GetNode();
  _cursorRect->SetAsLastSibling();
  BuildInterface();
  // Repeated because BuildInterface has just added nodes to the canvas, and later siblings are
  // drawn over earlier ones.
  _cursorRect->SetAsLastSibling();
  SetStatus(std::string(ReadyStatus));
}

void CursorMovePhase1TestController::BuildInterface() {
  using namespace TestSceneKit;
  const Ref<Node> title = AddBox("Title", _canvasRect, {1000, 60});
  title->SetPlacement({.AnchorMin = {0.5f, 1}, .AnchorMax = {0.5f, 1}, .Pivot = {0.5f, 1}, .SizeDelta = {1000, 60}});
  title->SetAnchoredPosition({0, -24});
  AddLabel(title, "Phase 1 Test: cursor reaches target before next logic starts", 30);

  // The order of these three calls sets the indices 0, 1 and 2 that the buttons below pass on, and
  // the order in which the sequence visits the targets.
  AddTarget("Local Target Left", {-430, 80}, TargetTints[0]);
  AddTarget("Local Target Right", {430, 80}, TargetTints[1]);
  AddTarget("Fullscreen Anchor", {0, -220}, TargetTints[2]);

  const Ref<Node> column = Node::Create("ControlPanel", _canvasRect);
  column->SetPlacement({.AnchorMin = {0, 1}, .AnchorMax = {0, 1}, .Pivot = {0, 1}});
  column->SetAnchoredPosition({36, -96});
  const Ref<ColumnLayout> layout = column->AddComponent<ColumnLayout>();
  layout->SetSpacing(ControlSpacing);
  layout->SetAlign(Align::TopLeft);
  layout->SetControlsSize(true, true);
  layout->SetExpands(false, false);
  // Room for four buttons and the three gaps between them: 4 * 48 + 3 * 12 = 228 high with the
  // default size. Another button needs both factors raised.
  column->SetSizeDelta({_controlButtonSize.x, 4 * _controlButtonSize.y + 3 * ControlSpacing});
  AddControlButton(*column, "Move To Left", 0);
  AddControlButton(*column, "Move To Right", 1);
  AddControlButton(*column, "Move To Fullscreen", 2);
  // A negative index marks the button that runs the whole sequence.
  AddControlButton(*column, "Run Sequence", -1);

  const Ref<Node> status = AddBox("Status", _canvasRect, {1000, 60});
  status->SetPlacement({.AnchorMin = {0.5f, 0}, .AnchorMax = {0.5f, 0}, .Pivot = {0.5f, 0}, .SizeDelta = {1000, 60}});
  status->SetAnchoredPosition({0, 40});
  _statusText = AddLabel(status, "", 24);
}

void CursorMovePhase1TestController::AddTarget(const std::string& name, Vec2 position, Color tint) {
  const Ref<Image> box = TestSceneKit::AddImage(name, _canvasRect, _targetSize, position, tint);
  TestSceneKit::AddLabel(&box->GetNode(), name, 24);
  _targetPoints.push_back(&box->GetNode());
  _targetNames.push_back(name);
}

void CursorMovePhase1TestController::AddControlButton(Node& column, const std::string& caption, int index) {
  const Ref<Button> button = TestSceneKit::AddButton(caption, &column, _controlButtonSize, ButtonColor, caption, 22);
  // The column controls the size of its children, so the button states its size as a preferred
  // size for the layout to use.
  button->GetNode().AddComponent<LayoutItem>()->SetPreferredSize(_controlButtonSize);
  if (index < 0) {
    button->Clicked.Add(this, [this] { RunSequence(); });
  } else {
    button->Clicked.Add(this, [this, index] { MoveToTarget(index); });
  }
}

void CursorMovePhase1TestController::SetStatus(const std::string& text) {
  // There is no label until BuildInterface has made one; until then the text is dropped.
  if (_statusText) _statusText->SetText(text);
}

// The normalized speed picks a point between the slowest and the fastest speed, and the resulting
// time is held within its limits. With the defaults, 0.5 gives 2250 units a second: 860 units take
// about 0.38 s, 90 units would take 0.04 s and are raised to 0.08 s, and 2000 units would take
// 0.89 s and are cut to 0.45 s.
float CursorMovePhase1TestController::MoveDuration(float distance) const {
  const float t = std::clamp(_cursorMoveSpeedNormalized, 0.0f, 1.0f);
  const float speed = _minMoveSpeed + (_maxMoveSpeed - _minMoveSpeed) * t;
  return std::clamp(distance / speed, _minMoveDuration, _maxMoveDuration);
}

void CursorMovePhase1TestController::MoveToTarget(int index) {
  if (_isRunning || index < 0 || index >= std::ssize(_targetPoints)) return;
  MoveToTargetAsync(index);
}

void CursorMovePhase1TestController::RunSequence() {
  if (_isRunning) return;
  RunSequenceAsync();
}

Task<> CursorMovePhase1TestController::MoveToTargetAsync(int index) {
  _isRunning = true;
  co_await MoveCursorAsync(index);
  // The component is gone, so neither the mock logic nor the flag may be touched.
  if (IsDestroyed()) co_return;
  RunMockLogic(index);
  _isRunning = false;
}

Task<> CursorMovePhase1TestController::RunSequenceAsync() {
  _isRunning = true;
  SetStatus("Sequence started.");
  for (int index = 0; index < std::ssize(_targetPoints); ++index) {
    co_await MoveCursorAsync(index);
    if (IsDestroyed()) co_return;
    RunMockLogic(index);
    // The pause also follows the last target, so the finishing status comes 0.2 s after the last
    // mock step, and presses are ignored until then.
    co_await Delay(SequencePause);
    if (IsDestroyed()) co_return;
  }
  SetStatus("Sequence finished.");
  _isRunning = false;
}

Task<> CursorMovePhase1TestController::MoveCursorAsync(int index) {
  // A copy kept in the coroutine, since it is used again after the waits.
  const std::string name = _targetNames[size_t(index)];
  const Vec2 start = _cursorRect->AnchoredPosition();
  // The target's centre goes through screen space to become a point local to the canvas. If the
  // way back gives no point, the end is the start: the cursor stays where it is, and the move
  // still takes the minimum duration.
  const Vec2 screen =
      LocalToScreen(*_targetPoints[size_t(index)], Vec3(_targetPoints[size_t(index)]->LocalRect().Center(), 0));
  const Vec2 end = ScreenToLocal(*_canvasRect, screen, ViewOf(*_canvasRect)).value_or(start);
  const float duration = MoveDuration(glm::distance(start, end));
  SetStatus("Moving to: " + name);
  float elapsed = 0;
  while (elapsed < duration) {
    co_await NextFrame();
    if (IsDestroyed()) co_return;
    elapsed += Time::Delta();
    // The last frame usually overshoots the duration; the cap at 1 keeps the cursor from passing
    // its target.
    _cursorRect->SetAnchoredPosition(glm::mix(start, end, std::min(1.0f, elapsed / duration)));
  }
  // Lands exactly on the end, also when a duration of zero skips the loop.
  _cursorRect->SetAnchoredPosition(end);
  SetStatus("Arrived: " + name + ". Mock logic starts now.");
}

void CursorMovePhase1TestController::RunMockLogic(int index) {
  const std::string& name = _targetNames[size_t(index)];
  Log::Info("[CursorMoveTest] Arrived at target, mock logic runs now: {}", name);
  SetStatus("Mock logic executed: " + name);
}

}  // namespace sprout
