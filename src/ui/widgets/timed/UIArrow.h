#pragma once

#include "engine/system/Random.h"
#include "engine/ui/graphics/AlphaGroup.h"
#include "ui/tween/BasilEaseAction.h"
#include "ui/tween/BasilTween.h"

namespace sprout {

// An arrow that flies straight, fades and destroys its node. Its picture points up.
class UIArrow : public Component {
 public:
  void Initialize(float speed, Vec2 direction, float lifetime, BasilEaseMethod easeType);

 protected:
  void OnDestroy() override;

 private:
  Ref<AlphaGroup> _canvasGroup;
  std::shared_ptr<BasilTween> _moveTween;
};

enum class EmitterDirection { Up };
ENUM_NAMES(EmitterDirection, Up)

// Sends copies of an arrow up from random points of its rectangle, the first one interval after Play.
class UIArrowEmitter : public Component {
 public:
  static constexpr int NoLimit = -1;

  // Usually an inactive child.
  Ref<UIArrow> arrowPrefab;
  EmitterDirection direction = EmitterDirection::Up;
  float spawnInterval = 0.5f;
  int maxSpawnCount = NoLimit;
  float moveSpeed = 200;
  float lifeTime = 1;
  BasilEaseMethod movementEase = BasilEaseMethod::Linear;

  // Nothing is spawned before this.
  void Init() { _rectTransform = GetNode(); }
  void Play();
  // The arrows in the air fly on.
  void Stop();
  bool IsPlaying() const { return _isPlaying; }

 protected:
  void OnDestroy() override { Stop(); }

 private:
  void WaitForNextArrow();
  void OnIntervalOver();
  void SpawnArrow();

  Ref<Node> _rectTransform;
  // The arrows' places are for the eye alone, and how many there are depends on how long the screen stays, so they
  // take nothing from the game's shared stream.
  RandomStream _places = Random::Fork();
  std::shared_ptr<BasilTween> _spawnTimerTween;
  bool _isPlaying = false;
  int _currentSpawnCount = 0;

  FIELDS_DERIVED(UIArrowEmitter, Component, arrowPrefab, direction, spawnInterval, maxSpawnCount, moveSpeed, lifeTime,
                 movementEase)
};

}  // namespace sprout
