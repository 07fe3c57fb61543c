/*
 * Moves and scales a set of images from one centre to their laid-out places along a curve. Start
 * records the places before Show(0) gathers the images at the centre, since they could not be read
 * back afterwards.
 */
#include "ui/motion/BurstAnimation.h"

#include "engine/core/Time.h"
#include "engine/flow/Waits.h"

namespace sprout {

void BurstAnimation::Start() {
  if (burstImages.empty()) return Log::Warning("没有放入任何图片！请在 Inspector 中添加。");
  for (const Ref<Node>& image : burstImages) {
    // A missing image still takes an entry, so that the indices of both lists agree.
    targetPositions.push_back(image ? image->AnchoredPosition() : Vec2(0));
  }
  Show(0);
  StartRoutine(Burst());
}

// It starts only once, so a burst that is cut short must not leave the images half way.
void BurstAnimation::OnDisable() {
  if (!std::exchange(_isBursting, false)) return;
  StopAllRoutines();
  Show(1);
}

Routine BurstAnimation::Burst() {
  _isBursting = true;
  for (float timer = 0; timer < burstDuration;) {
    timer += Time::Delta();
    // The last step may pass the duration, and a curve may leave 0 to 1, so its result is clamped.
    Show(Clamp01(burstCurve.Evaluate(timer / burstDuration)));
    co_await NextFrame();
  }
  _isBursting = false;
  Show(1);
}

void BurstAnimation::Show(float progress) {
  for (size_t index = 0; index < std::min(burstImages.size(), targetPositions.size()); ++index) {
    const Ref<Node>& image = burstImages[index];
    if (!image) continue;
    const Vec2 target = targetPositions[index];
    // At the end the recorded place is used as it is, free of rounding.
    image->SetAnchoredPosition(progress == 1 ? target : LerpUnclamped(centerPosition, target, progress));
    image->SetLocalScale(Vec3(progress));
  }
}

}  // namespace sprout
