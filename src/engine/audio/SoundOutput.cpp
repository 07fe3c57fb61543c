/*
 * Opens an OpenAL device, either the default one or a loopback that mixes into memory, and
 * installs it as the single SoundOutput. Device::Open makes the context current before the
 * SoundOutput is built, which its constructor needs because its OpenAL calls act on the current
 * context. Muting works through the listener's gain, and follows the application's pauses.
 */
#include "engine/audio/SoundOutput.h"

#include <fcntl.h>
#include <unistd.h>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/core/Singletons.h"
#include "engine/host/Application.h"

namespace sprout {
namespace {

// The sound libraries complain on standard error about every device that they try and do not find.
class QuietStandardError {
 public:
  QuietStandardError() {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // The original stream was duplicated by the initialiser of _saved, before this body runs. If
    // that failed, nothing is redirected, since it could not be put back.
    if (_saved >= 0) dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  ~QuietStandardError() {
    dup2(_saved, STDERR_FILENO);
    close(_saved);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int _saved = dup(STDERR_FILENO);
};

void SetMuted(bool muted) {
  alListenerf(AL_GAIN, muted ? 0 : 1);
}

}  // namespace

struct SoundOutput::Device {
  // Null when the device cannot be had. Attributes are pairs of a name and a value.
  static std::unique_ptr<Device> Open(ALCdevice* (*openDevice)(const ALCchar*), std::vector<ALCint> attributes) {
    // Declared before the device, so it is destroyed after it, and a half-opened device is still
    // closed in silence.
    const QuietStandardError quiet;
    // Left to itself, OpenAL colours every sound for headphones.
    attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_FALSE, 0});
    // Owned from the start, so a failure at any later step releases whatever was opened.
    auto device = std::make_unique<Device>();
    device->Handle = openDevice(nullptr);
    if (device->Handle) device->Context = alcCreateContext(device->Handle, attributes.data());
    if (!device->Context || !alcMakeContextCurrent(device->Context)) return nullptr;
    return device;
  }

  ~Device() {
    // A context must not be current when it is destroyed, and must go before its device. If
    // another device's context is current by now, it is left alone.
    if (Context && Context == alcGetCurrentContext()) alcMakeContextCurrent(nullptr);
    if (Context) alcDestroyContext(Context);
    if (Handle) alcCloseDevice(Handle);
  }

  ALCdevice* Handle = nullptr;
  ALCcontext* Context = nullptr;
};

bool SoundOutput::Open() {
  // An output that is already open is kept, even one in memory.
  if (Current()) return true;
  std::unique_ptr<Device> device = Device::Open(alcOpenDevice, {});
  if (!device) {
    Log::Info("There is no sound device, so the game is silent.");
    return false;
  }
  Install(std::move(device));
  return true;
}

SoundOutput& SoundOutput::OpenInMemory() {
  std::unique_ptr<Device> device =
      Device::Open(alcLoopbackOpenDeviceSOFT, {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                               ALC_FLOAT_SOFT, ALC_FREQUENCY, MemorySampleRate});
  if (!device) throw std::runtime_error("OpenAL cannot mix into memory");
  return Install(std::move(device));
}

std::shared_ptr<SoundOutput> SoundOutput::Current() {
  SoundOutput* output = Singletons::Find<SoundOutput>();
  return output ? std::static_pointer_cast<SoundOutput>(output->shared_from_this()) : nullptr;
}

SoundOutput::SoundOutput(std::unique_ptr<Device> device) : _device(std::move(device)) {
  alDistanceModel(AL_NONE);
  // PauseChanged tells only of later changes, so the present state is applied here.
  SetMuted(Application::Get().IsPaused());
  Application::Get().PauseChanged.Add(this, &SetMuted);
}

// Defined here because Device is complete only in this file, and the unique_ptr needs that to
// delete it.
SoundOutput::~SoundOutput() = default;

// Needs an output from OpenInMemory, as OpenAL renders on request only for loopback devices. 100
// frames give 200 values.
std::vector<float> SoundOutput::Mix(int frames) {
  std::vector<float> samples(size_t(frames) * 2);
  alcRenderSamplesSOFT(_device->Handle, samples.data(), frames);
  return samples;
}

SoundOutput& SoundOutput::Install(std::unique_ptr<Device> device) {
  // The constructor is private, so std::make_shared could not call it.
  return Singletons::Put(std::shared_ptr<SoundOutput>(new SoundOutput(std::move(device))));
}

}  // namespace sprout
