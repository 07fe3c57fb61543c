#pragma once

#include "engine/scene/Component.h"
#include "engine/system/Random.h"

namespace sprout {

// Jolts its node about its rest position for a while, together with the shakers chained to it. Disabling it ends a
// shake and puts the node back.
class ObjectShake : public Component {
 public:
  Ref<ObjectShake> LinkObjectShake;
  // A jolt reaches at most quake times quakeOffset from the rest position. Each shake sets quake.
  float quake = 0.2f;
  float quakeOffset = 1;

  void Shake(float duration) { ShakeFor(duration, 1); }
  // The rest position is not read again: call RefreshStartPos first if the node has moved.
  void ShakeFor(float duration, float scale);
  // While shaking, puts the node back at rest; otherwise takes its position as the rest position.
  void RefreshStartPos();
  // Leaves the node where it is.
  void StopShakeAndRefreshStartPos();
  bool IsShaking() const { return startShake; }

 protected:
  void Awake() override;
  void OnEnable() override { RefreshStartPos(); }
  void OnDisable() override;

 private:
  void LateUpdate() override;
  Routine StopLater(int version);
  void EndShake();

  bool startShake = false;
  // The stop timer has yet to be started.
  bool started = false;
  float seconds = 0;
  int shakeVersion = 0;
  Vec3 startPOS{0};
  RandomStream _random;

  FIELDS_DERIVED(ObjectShake, Component, LinkObjectShake, quake, quakeOffset)
};

}  // namespace sprout
