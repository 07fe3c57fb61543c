/*
 * Flies single arrows and spawns them at intervals. Play starts a chain: WaitForNextArrow uses a
 * tween without steps as its timer, and OnIntervalOver spawns an arrow and waits again, until the
 * limit or Stop breaks the chain. Each arrow then moves on a tween of its own, which the emitter
 * does not keep.
 */
#include "ui/widgets/timed/UIArrow.h"

#include "engine/motion/Direction.h"

namespace sprout {
namespace {

// The share of its way after which an arrow fades.
constexpr float FadeStart = 0.7f;
constexpr float UpDegrees = 90;
constexpr Vec2 Upwards{0, 1};
// With no interval, arrows would be spawned without end within one call.
constexpr float ShortestInterval = 1e-3f;

}  // namespace

void UIArrow::Initialize(float speed, Vec2 direction, float lifetime, BasilEaseMethod easeType) {
  _canvasGroup = GetNode().GetOrAddComponent<AlphaGroup>();
  const Vec2 start = GetNode().AnchoredPosition();
  const Vec2 end = start + DirectionOf(direction) * speed * lifetime;
  // The angle is measured from the picture's upward pose: a direction of (1, 0) lies at 0 degrees
  // and gives a turn of -90, while straight up gives 0.
  GetNode().SetLocalEulerAngles({0, 0, std::atan2(direction.y, direction.x) / RadiansPerDegree - UpDegrees});

  const auto step = [this, start, end](float progress) {
    GetNode().SetAnchoredPosition(Lerp(start, end, progress));
    // Full alpha up to 0.7 of the way, then a straight fall to 0: at 0.85 it is 0.5.
    if (progress >= FadeStart) _canvasGroup->SetAlpha(1 - InverseLerp(FadeStart, 1, progress));
  };
  if (_moveTween) _moveTween->Kill();
  _moveTween =
      BasilTween::Create({this, step}, 0.0f, 1.0f, BasilTweenOptions::Create(TweenType::Ui, lifetime, easeType));
  _moveTween->SetOnComplete({this, [this] { GetNode().Destroy(); }}).Start(0);
}

void UIArrow::OnDestroy() {
  if (_moveTween) _moveTween->Kill();
}

void UIArrowEmitter::Play() {
  // A second Play while running leaves the chain and its count as they are.
  if (std::exchange(_isPlaying, true)) return;
  _currentSpawnCount = 0;
  WaitForNextArrow();
}

void UIArrowEmitter::Stop() {
  _isPlaying = false;
  if (_spawnTimerTween) std::exchange(_spawnTimerTween, nullptr)->Kill();
}

void UIArrowEmitter::WaitForNextArrow() {
  // Tested before each wait, so a limit of 0 ends Play at once, and a limit of 3 stops right after
  // the third arrow.
  if (maxSpawnCount != NoLimit && _currentSpawnCount >= maxSpawnCount) {
    Stop();
    return;
  }
  const auto options = BasilTweenOptions::Create(TweenType::Ui, std::max(spawnInterval, ShortestInterval));
  _spawnTimerTween = BasilTween::Create(Callback<float>(), 0.0f, 1.0f, options);
  _spawnTimerTween->SetOnComplete({this, &UIArrowEmitter::OnIntervalOver}).Start(0);
}

void UIArrowEmitter::OnIntervalOver() {
  // Without a prefab the intervals go on uncounted, so arrows begin once one is assigned.
  if (arrowPrefab) {
    SpawnArrow();
    ++_currentSpawnCount;
  }
  if (_isPlaying) WaitForNextArrow();
}

void UIArrowEmitter::SpawnArrow() {
  if (!_rectTransform) return;
  // Half the size to either side: a width of 200 gives places from -100 to 100.
  const Vec2 reach = _rectTransform->Size() / 2.0f;
  const Ref<Node> arrow = arrowPrefab->GetNode().Clone(_rectTransform);
  arrow->SetAnchoredPosition({_places.Range(-reach.x, reach.x), _places.Range(-reach.y, reach.y)});
  arrow->SetActive(true);
  arrow->GetComponent<UIArrow>()->Initialize(moveSpeed, Upwards, lifeTime, movementEase);
}

}  // namespace sprout
