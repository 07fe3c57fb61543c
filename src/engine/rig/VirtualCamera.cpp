/*
 * Sums layered noise into a camera's tremble, and keeps the shared list of enabled virtual cameras
 * from which Leading picks. OnEnable appends and OnDisable erases, so the list stays in the order
 * of enabling.
 */
#include "engine/rig/VirtualCamera.h"

#include <algorithm>

#include "engine/core/Singletons.h"
#include "engine/motion/Smoothing.h"

namespace sprout {
namespace {

// Rows of the noise field that lie this far apart have nothing in common.
constexpr float RowDistance = 7.37f;

struct EnabledVirtualCameras {
  std::vector<Ref<VirtualCamera>> Cameras;
};

}  // namespace

Vec2 NoiseProfile::OffsetAt(float time) const {
  Vec2 offset{0};
  float row = 0;
  for (const Layer& layer : Layers) {
    for (const int axis : {0, 1}) {
      // Stepped before each sample, so no two layers or axes share a row: two layers use 7.37,
      // 14.74, 22.11 and 29.48.
      row += RowDistance;
      offset[axis] += layer.Amplitude[axis] * SignedNoise(time * layer.Frequency, row);
    }
  }
  return offset;
}

Vec2 CameraNoise::Advance(float seconds) {
  if (!Profile || AmplitudeGain == 0) return Vec2(0);
  // Scaled steps are accumulated, so a new FrequencyGain changes the pace without a jump in the
  // offset.
  _time += seconds * FrequencyGain;
  return Profile->OffsetAt(_time) * AmplitudeGain;
}

Ref<VirtualCamera> VirtualCamera::Leading() {
  const auto& cameras = Singletons::Get<EnabledVirtualCameras>().Cameras;
  // The first of equal maxima wins: priorities 10, 20, 20 give the second camera.
  const auto best = std::ranges::max_element(cameras, {}, [](const auto& camera) { return camera->Priority; });
  return best == cameras.end() ? nullptr : *best;
}

void VirtualCamera::OnEnable() {
  Singletons::Get<EnabledVirtualCameras>().Cameras.push_back(this);
}

void VirtualCamera::OnDisable() {
  if (auto* enabled = Singletons::Find<EnabledVirtualCameras>()) std::erase(enabled->Cameras, Ref<VirtualCamera>(this));
}

}  // namespace sprout
