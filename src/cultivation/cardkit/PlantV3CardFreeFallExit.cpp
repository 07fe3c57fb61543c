/*
 * Moves and turns a node frame by frame until the fall's time is up. PlayAsync draws the start
 * speeds once, then applies gravity, drag, position and angle in that order on every step that has
 * a length. _isPlaying keeps a second call from running beside the first.
 */
#include "cultivation/cardkit/PlantV3CardFreeFallExit.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/flow/Waits.h"
#include "engine/system/Random.h"

namespace sprout {

void PlantV3CardFreeFallExit::SetMaxDuration(float seconds) {
  _maxDuration = std::max(seconds, 0.0f);
}

float PlantV3CardFreeFallExit::NormalizeAngle(float degrees) {
  // 350 becomes -10, while 180 and -180 both stay as they are.
  while (degrees > 180)
    degrees -= 360;
  while (degrees < -180)
    degrees += 360;
  return degrees;
}

Task<> PlantV3CardFreeFallExit::PlayAsync() {
  if (_isPlaying) co_return;
  _isPlaying = true;
  if (_maxDuration <= 0) {
    _isPlaying = false;
    co_return;
  }
  // A fall is only for show, so it draws from a stream of its own and leaves the game's alone.
  RandomStream random = Random::Fork();
  float velocityX = random.Range(_horizontalSpeedMin, _horizontalSpeedMax);
  const float down = random.Range(_downwardSpeedMin, _downwardSpeedMax);
  const float lift = random.Range(_upwardLiftMin, _upwardLiftMax);
  // With the default ranges this lies between -2020 and -880, so the lift slows the first drop but
  // does not turn it upwards.
  float velocityY = lift - down;
  float spin = random.Range(_angularSpeedMin, _angularSpeedMax);

  const Vec3 startAngles = GetNode().LocalEulerAngles();
  float angle = NormalizeAngle(startAngles.z);
  float elapsed = 0;
  while (elapsed < _maxDuration) {
    const float step = _useUnscaledTime ? Time::UnscaledDelta() : Time::Delta();
    // A step of 0, as when scaled time stands still, moves nothing and uses up no duration.
    if (step > 0) {
      if (IsDestroyed()) break;
      elapsed += step;
      velocityY -= step * _gravity;
      // The quotient stays between 0 and 1 however long the step, so drag cannot reverse the
      // motion: a drag of 0.25 over 0.1 seconds keeps about 0.976 of the speed.
      const float drag = 1 / (1 + step * std::max(_airDrag, 0.0f));
      velocityX *= drag;
      velocityY *= drag;
      spin *= 1 / (1 + step * std::max(_angularDrag, 0.0f));
      Node& node = GetNode();
      node.SetLocalPosition(node.LocalPosition() + Vec3(step * velocityX, step * velocityY, 0));
      angle += step * spin;
      node.SetLocalEulerAngles(Vec3(startAngles.x, startAngles.y, angle));
    }
    co_await NextFrame();
    if (IsDestroyed()) break;
  }
  _isPlaying = false;
}

}  // namespace sprout
