/*
 * Plays two picture sequences as routines that wait for one timed step after another. Over drives
 * each step with a progress from 0 to 1, and Crossfade builds on it to trade the alpha of two
 * images. Each Start sets the opening look before its routine begins.
 */
#include "ui/effects/sequences/Comics.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/flow/Waits.h"

namespace sprout {
namespace {

// Shows the progress in every frame, and exactly 1 at the end.
Routine Over(float seconds, std::function<void(float)> show) {
  // With a duration of zero the loop is skipped, so nothing is divided by zero and the end shows
  // at once.
  for (float timer = 0; timer < seconds;) {
    timer += Time::Delta();
    show(Clamp01(timer / seconds));
    co_await NextFrame();
  }
  show(1);
}

Routine Crossfade(float seconds, Ref<Image> leaving, Ref<Image> arriving) {
  // Captured by value, because the routine outlives this call. With nothing leaving, it is a plain
  // fade in.
  return Over(seconds, [leaving, arriving](float progress) {
    if (leaving) leaving->SetAlpha(1 - progress);
    arriving->SetAlpha(progress);
  });
}

}  // namespace

void ComicCrossfade::Start() {
  if (comicImages.size() < 2) return Log::Warning("请在 Inspector 中至少添加两张图片！");
  imageA->SetSprite(comicImages.front());
  imageA->SetAlpha(1);
  imageB->SetAlpha(0);
  StartRoutine(Play());
}

Routine ComicCrossfade::Play() {
  Ref<Image> shown = imageA;
  Ref<Image> hidden = imageB;
  for (size_t next = 1; next < comicImages.size(); ++next) {
    co_await Delay(holdTime);
    hidden->SetSprite(comicImages[next]);
    co_await Crossfade(transitionTime, shown, hidden);
    // Two images serve any number of pictures by changing roles: A shows the first, B the second,
    // A the third. The sprite changes only on the one that is faded out.
    std::swap(shown, hidden);
  }
}

void SpaceComicSequence::Start() {
  closeCoverBg->SetAnchoredPosition(startPosition);
  for (const Ref<Image>& image : {star1, star2, guideLine}) {
    image->SetAlpha(0);
  }
  openCoverBg->SetActive(false);
  StartRoutine(Play());
}

Routine SpaceComicSequence::Play() {
  co_await Over(flyInDuration, [this](float progress) {
    // Smoothstep eases both ends of the flight: a quarter of the time covers about 16% of the way.
    closeCoverBg->SetAnchoredPosition(glm::mix(startPosition, targetPosition, glm::smoothstep(0.0f, 1.0f, progress)));
  });
  co_await Crossfade(star1FadeInDuration, {}, star1);
  co_await Crossfade(starCrossfadeDuration, star1, star2);
  co_await Crossfade(guideLineFadeInDuration, {}, guideLine);
  openCoverBg->SetActive(true);
}

}  // namespace sprout
