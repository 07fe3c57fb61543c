/*
 * Switches the gyroscope by whether the listener list is empty, and passes gravity to the
 * listeners on each update. Adding, removing and pruning all go through CheckEnable, which keeps
 * the sensor in step with the list.
 */
#include "ui/effects/sensors/GyroscopeMgr.h"

#include <ranges>

namespace sprout {
namespace {

constexpr float UpdateInterval = 0.016f;
constexpr float LeastSquaredRate = 0.0001f;

}  // namespace

Vec3 GyroscopeMgr::RotationRate() const {
  const Vec3 unbiased = Gyroscope().UnbiasedRotationRate;
  // The limit is squared, so an unbiased rate of 0.01 or less gives way to the raw one.
  return glm::dot(unbiased, unbiased) > LeastSquaredRate ? unbiased : Gyroscope().RotationRate;
}

void GyroscopeMgr::AddUpdater(Callback<Vec3> listener) {
  _updateList.push_back(std::move(listener));
  CheckEnable();
}

void GyroscopeMgr::RemoveUpdater(const Callback<Vec3>& listener) {
  if (const auto found = std::ranges::find(_updateList, listener); found != _updateList.end()) _updateList.erase(found);
  CheckEnable();
}

void GyroscopeMgr::CheckEnable() {
  if (!IsAvailable()) return;
  Gyroscope().IsGyroscopeOn = !_updateList.empty();
  if (Gyroscope().IsGyroscopeOn) Gyroscope().UpdateInterval = UpdateInterval;
}

void GyroscopeMgr::Update() {
  if (std::erase_if(_updateList, [](const Callback<Vec3>& listener) { return !listener; }) > 0) CheckEnable();
  // Listeners may add or remove others while they run, which would invalidate a walk over the list
  // itself.
  const std::vector<Callback<Vec3>> snapshot = _updateList;
  for (const Callback<Vec3>& listener : snapshot | std::views::reverse) {
    Guarded("a gyroscope listener", [&] { listener(Gyroscope().Gravity); });
  }
}

}  // namespace sprout
