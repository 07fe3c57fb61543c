#pragma once

#include "engine/rig/VirtualCamera.h"

namespace sprout {

// Drives the camera on its node: it glides to the leading virtual camera, trembles with that one's noise and feels the
// impulses. While there is no virtual camera it rests where it was.
class CameraRig : public Component {
 public:
  float BlendSeconds = 0.6f;

  Ref<VirtualCamera> Followed() const { return _followed; }

 protected:
  void OnEnable() override;

 private:
  void LateUpdate() override;
  void Follow(Ref<VirtualCamera> leader);

  Ref<VirtualCamera> _followed;
  // Each is a place in x and y, and a zoom in z: without noise or impulses now, and when the glide began.
  Vec3 _shot{0, 0, 1};
  Vec3 _blendStart{0, 0, 1};
  float _blend = 1;

  FIELDS_DERIVED(CameraRig, Component, BlendSeconds)
};

}  // namespace sprout
