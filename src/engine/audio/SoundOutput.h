#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace sprout {

// Where sounds go. There is none until the host opens one, and the game runs just the same without. It is silent while
// the application is paused.
class SoundOutput : public Object {
 public:
  static constexpr int MemorySampleRate = 44'100;

  // Opens the default device for the rest of the run. False when there is none, which is no fault.
  static bool Open();
  // An output that plays only when Mix asks, into memory.
  static SoundOutput& OpenInMemory();
  // Null when none is open.
  static std::shared_ptr<SoundOutput> Current();

  ~SoundOutput() override;

  // The next frames of an output in memory: left and right by turns, from -1 to 1.
  std::vector<float> Mix(int frames);

 private:
  struct Device;

  explicit SoundOutput(std::unique_ptr<Device> device);
  static SoundOutput& Install(std::unique_ptr<Device> device);

  std::unique_ptr<Device> _device;
};

}  // namespace sprout
