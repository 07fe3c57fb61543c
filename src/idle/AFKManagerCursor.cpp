#include "engine/flow/Waits.h"
#include "idle/AFKManager.h"
#include "idle/screens/AFKMaskPanel.h"

namespace sprout {
namespace {

// The overlay opens in the frame the robot takes control; a move asked for meanwhile waits this long for it.
constexpr int MaskPanelWaitFrames = 10;

}  // namespace

Task<bool> AFKManager::WaitMaskPanelReadyAsync(CancellationToken token) {
  for (int frame = 0; frame < MaskPanelWaitFrames; ++frame) {
    if (AFKMaskPanel::Instance()) co_return true;
    co_await NextFrame(token);
  }
  co_return bool(AFKMaskPanel::Instance());
}

Task<bool> AFKManager::MoveCursorToAsync(Ref<Node> target, CancellationToken token) {
  if (!co_await WaitMaskPanelReadyAsync(token)) co_return false;
  const Ref<AFKMaskPanel> panel = AFKMaskPanel::Instance();
  co_return co_await panel->MoveCursorToAsync(target, token);
}

}  // namespace sprout
