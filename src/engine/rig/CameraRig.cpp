/*
 * Each late update moves the shot towards the leading virtual camera, then adds noise and impulses
 * for the node alone. The shot itself stays free of them, so they never pile up.
 */
#include "engine/rig/CameraRig.h"

#include "engine/core/Time.h"
#include "engine/motion/Smoothing.h"
#include "engine/render/Camera.h"
#include "engine/rig/Impulse.h"

namespace sprout {

void CameraRig::OnEnable() {
  _followed = nullptr;
  _shot = {Vec2(GetNode().WorldPosition()), GetComponent<Camera>()->Zoom()};
}

void CameraRig::LateUpdate() {
  Vec2 tremble{0};
  if (const Ref<VirtualCamera> leader = VirtualCamera::Leading()) {
    Follow(leader);
    const Ref<CameraNoise> noise = leader->GetComponent<CameraNoise>();
    if (noise && noise->IsEnabled()) tremble = noise->Advance(Time::Delta());
  }
  const Vec2 place = Vec2(_shot) + tremble + Impulses::Get().OffsetAt(_shot);
  GetNode().SetWorldPosition({place, GetNode().WorldPosition().z});
  GetComponent<Camera>()->SetZoom(_shot.z);
}

void CameraRig::Follow(Ref<VirtualCamera> leader) {
  if (leader != _followed) {
    // The very first one is cut to.
    _blend = _followed.IsAssigned() ? 0 : 1;
    // Starts from the present shot, so a change in mid-glide doesn't jump.
    _blendStart = _shot;
    _followed = leader;
  }
  // At 0.6 seconds, a delta of 0.03 adds 0.05.
  _blend = BlendSeconds > 0 ? Clamp01(_blend + Time::Delta() / BlendSeconds) : 1;
  // Read anew each time, so the glide ends on a moving leader.
  const Vec3 goal{Vec2(leader->GetNode().WorldPosition()), leader->Zoom};
  _shot = Lerp(_blendStart, goal, SmoothStep(0, 1, _blend));
}

}  // namespace sprout
