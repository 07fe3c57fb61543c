#pragma once

#include <functional>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/flow/Cancellation.h"
#include "engine/flow/Task.h"

// Waits end in FrameStage::Routines, in the order they began, and never in the frame in which they began. One whose
// token is cancelled throws Cancelled there instead, or at once if the token was cancelled beforehand.
namespace sprout {

Task<> NextFrame(CancellationToken token = {});
// No frames, or no time, is no wait.
Task<> WaitFrames(int frames, CancellationToken token = {});
Task<> Delay(float seconds, CancellationToken token = {});
Task<> DelayUnscaled(float seconds, CancellationToken token = {});
// Asks at once and then every frame. An exception from the condition comes out of the wait.
Task<> WaitUntil(std::function<bool()> condition, CancellationToken token = {});
// Ends after this frame is drawn and before Destroy takes effect.
Task<> EndOfFrame(CancellationToken token = {});

// Ends when all have ended, and then throws the first failure among them.
Task<> WhenAll(std::vector<Task<>> tasks);

// Waits for a completion callback, and is abandoned if that is dropped uncalled:
//   co_await WhenCalled([&](Callback<> done) { _card->ToFore(0.3f, done); });
Task<> WhenCalled(const std::function<void(Callback<>)>& start);

}  // namespace sprout
