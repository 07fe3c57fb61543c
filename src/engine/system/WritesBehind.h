#pragma once

#include <functional>

// A write that need not hold the frame may be handed to the disk's own thread. The disk still sees every change in the
// order in which it was asked for: whatever changes it through Files on another thread first waits for the writes
// handed over before.
namespace sprout::Files {

// Runs `write` on the disk's own thread, after every write handed over before it; it must throw nothing. While a
// DiskGate is in place it runs at once, so that the operations that the gate counts keep their order.
void WriteBehind(std::function<void()> write);
// Returns once every write handed to WriteBehind has been made. Reading what such a write changes waits for this.
void FinishWritesBehind();

}  // namespace sprout::Files
