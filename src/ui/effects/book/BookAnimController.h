#pragma once

#include "engine/motion/Curve.h"
#include "framework/pools/MiniGameObjectPool.h"
#include "ui/effects/book/BookPaper.h"
#include "ui/tween/BasilEaseAction.h"

namespace sprout {

// Leafs through a book: the cover, then a run of pages, and on request a last one that reveals what lies behind.
class BookAnimController : public Component {
 public:
  // Starts afresh at any time.
  void Play();
  void PlayTargetPaper(float duration, Callback<> callback = {});
  // Until the last inner page is launched.
  float TotalDuration() const { return spawnTotalDuration + coverWaitDuration; }
  bool IsPlaying() const { return _playing.IsRunning(); }

  Ref<BookPaper> paperPrefab;
  Ref<BookPaper> coverObject;
  Ref<BookPaper> targetObject;
  // The parent of the inner pages; made when there is none.
  Ref<Node> paperContainer;
  float spawnTotalDuration = 2;
  BasilEaseMethod spawnRhythmEase = BasilEaseMethod::Linear;
  float coverWaitDuration = 0.5f;
  float coverDuration = 1.5f;
  Curve coverEase = Curve::EaseInOut();
  int pageCount = 10;
  float singlePageDuration = 0.8f;
  Curve easeCurve = Curve::Linear(0, 0, 1, 1);
  Vec2 startCorner{1, 0};
  Vec2 endTarget{-1.5f, 1.5f};
  float expandFactor = 1;

 protected:
  void Awake() override;
  void OnDestroy() override { _pool.ReleasePool(); }

 private:
  struct ActivePage {
    Ref<BookPaper> Paper;
    float Timer = 0;
    bool IsCover = false;
    float TotalDuration = 0;
    sprout::Curve Curve;
  };

  void BuildPool();
  void PutOnTop(BookPaper& paper, Vec2 target);
  void ClearAllPages();
  void PrepareNextPage();
  Routine TurnPages();
  Routine TurnForAFrame();

  MiniGameObjectPool<BookPaper> _pool;
  RoutineHandle _playing;
  std::vector<ActivePage> _activePages;
  // The next inner page, which already lies beneath the others.
  Ref<BookPaper> _pendingPaper;

  FIELDS_DERIVED(BookAnimController, Component, paperPrefab, coverObject, targetObject, paperContainer,
                 spawnTotalDuration, spawnRhythmEase, coverWaitDuration, coverDuration, coverEase, pageCount,
                 singlePageDuration, easeCurve, startCorner, endTarget, expandFactor)
};

}  // namespace sprout
