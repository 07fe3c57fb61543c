#include "ui/motion/ObjectShake.h"

#include "engine/flow/Waits.h"

namespace sprout {
namespace {

Vec3 InsideUnitSphere(RandomStream& random) {
  while (true) {
    const Vec3 point{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

}  // namespace

void ObjectShake::ShakeFor(float duration, float scale) {
  // Remembered so that a chain that wrongly leads back to itself still ends.
  std::vector<ObjectShake*> reached;
  for (ObjectShake* shaker = this; shaker && !std::ranges::count(reached, shaker);
       shaker = shaker->LinkObjectShake.Get()) {
    reached.push_back(shaker);
    shaker->seconds = duration;
    shaker->quake = scale;
    shaker->started = true;
    shaker->startShake = true;
    ++shaker->shakeVersion;
  }
}

void ObjectShake::RefreshStartPos() {
  if (startShake) {
    GetNode().SetLocalPosition(startPOS);
  } else {
    startPOS = GetNode().LocalPosition();
  }
}

void ObjectShake::StopShakeAndRefreshStartPos() {
  startShake = false;
  started = false;
  ++shakeVersion;
  RefreshStartPos();
}

void ObjectShake::Awake() {
  _random = RandomStream(InstanceId());
  // A shake that was asked for before the node first woke would otherwise send it to the origin.
  startPOS = GetNode().LocalPosition();
}

void ObjectShake::OnDisable() {
  if (startShake) EndShake();
}

void ObjectShake::LateUpdate() {
  if (startShake) GetNode().SetLocalPosition(startPOS + InsideUnitSphere(_random) * quake * quakeOffset);
  if (std::exchange(started, false)) StartRoutine(StopLater(shakeVersion));
}

Routine ObjectShake::StopLater(int version) {
  co_await Delay(seconds);
  if (version == shakeVersion) EndShake();
}

void ObjectShake::EndShake() {
  GetNode().SetLocalPosition(startPOS);
  StopShakeAndRefreshStartPos();
}

}  // namespace sprout
