/*
 * Runs a book animation as one routine that turns the cover, waits, launches pages by a rhythm and
 * lets the last ones finish. Papers in motion stand in one list, which TurnForAFrame advances once
 * a frame, so the cover and several pages can turn together. Inner pages come from a pool and go
 * back to it, while the cover and the target are the caller's own nodes. PlayTargetPaper runs
 * apart from all this, on a timer.
 */
#include "ui/effects/book/BookAnimController.h"

#include "engine/core/Time.h"
#include "engine/flow/Waits.h"
#include "framework/loop/GameUpdateMgr.h"
#include "ui/effects/screen/CameraEffectUtils.h"

namespace sprout {
namespace {

constexpr float FullProgress = 2;

}  // namespace

void BookAnimController::Awake() {
  if (paperPrefab) BuildPool();
  if (coverObject) coverObject->Init(expandFactor, startCorner, endTarget);
}

void BookAnimController::BuildPool() {
  const Ref<Node> hidden = Node::Create("Pool_Hide_Container", GetNode());
  hidden->SetActive(false);
  const Placement placement = paperPrefab->GetNode().GetPlacement();
  const Placement container{
      .AnchorMin = placement.AnchorMin, .AnchorMax = placement.AnchorMax, .Pivot = placement.Pivot};
  // The same for both, so that a page that stretches keeps its size between them.
  hidden->SetPlacement(container);
  if (!paperContainer) {
    paperContainer = Node::Create("Paper_Active_Container", GetNode());
    paperContainer->SetPlacement(container);
  }
  _pool.InitPool(paperPrefab, hidden, paperContainer);
}

void BookAnimController::Play() {
  if (!paperPrefab) return;
  // The routine goes first, as it works on the very list and pool that are emptied next.
  StopAllRoutines();
  ClearAllPages();
  if (coverObject) PutOnTop(*coverObject, endTarget);
  // Laid out now, so that it already shows beneath the cover as that turns.
  if (pageCount > 0) PrepareNextPage();
  _playing = StartRoutine(TurnPages());
}

void BookAnimController::PlayTargetPaper(float duration, Callback<> callback) {
  CameraEffectUtils::Instance()->SetGameCamBlur(0, 0, {}, BlurEffectType::Blur | BlurEffectType::Gray);
  // The target is scaled like the progress: (-1.5, 1.5) becomes (-3, 3), while the turn below runs
  // only from 0 to 1.
  if (targetObject) PutOnTop(*targetObject, endTarget * FullProgress);
  const auto turn = [this](float progress) {
    if (targetObject) targetObject->SetProgress(BasilEaseAction::GetEaseAction(spawnRhythmEase, progress));
  };
  GameUpdateMgr::Instance()->CreateTimer(duration, std::move(callback), {this, turn});
}

void BookAnimController::PutOnTop(BookPaper& paper, Vec2 target) {
  paper.GetNode().SetActive(true);
  paper.Init(expandFactor, startCorner, target);
  paper.GetNode().SetAsLastSibling();
}

void BookAnimController::ClearAllPages() {
  _activePages.clear();
  _pendingPaper = nullptr;
  _pool.DestroyAll();
}

void BookAnimController::PrepareNextPage() {
  // One page at most waits, so calling this again before its launch changes nothing.
  if (_pendingPaper) return;
  _pendingPaper = _pool.Create();
  Node& node = _pendingPaper->GetNode();
  // Later pages go beneath those launched before them.
  node.SetAsFirstSibling();
  node.SetAnchoredPosition(Vec2(0));
  node.SetLocalScale(Vec3(1));
  node.SetLocalEulerAngles(Vec3(0));
  _pendingPaper->Init(expandFactor, startCorner, endTarget);
}

Routine BookAnimController::TurnPages() {
  if (coverObject) {
    _activePages.push_back({.Paper = coverObject, .IsCover = true, .TotalDuration = coverDuration, .Curve = coverEase});
  }
  co_await TurnForAFrame();

  float waited = 0;
  float startTime = 0;
  do {
    waited += Time::Delta();
    // Taken anew on each waiting frame, so the rhythm counts from the last one. The loop runs at
    // least once, even with no wait.
    startTime = Time::Scaled();
    co_await TurnForAFrame();
  } while (waited < coverWaitDuration);

  for (int launched = 0; launched < pageCount;) {
    // Ten pages over 2 seconds with a linear ease start at 0, 0.22, 0.44 and so on up to 2. A
    // single page takes share 0, which avoids dividing by zero.
    const float share = pageCount < 2 ? 0 : float(launched) / float(pageCount - 1);
    // At most one page starts per frame; after a slow frame the overdue ones follow on the next
    // frames.
    if (BasilEaseAction::GetEaseAction(spawnRhythmEase, share) * spawnTotalDuration <= Time::Scaled() - startTime) {
      PrepareNextPage();
      _activePages.push_back(
          {.Paper = std::exchange(_pendingPaper, {}), .TotalDuration = singlePageDuration, .Curve = easeCurve});
      if (++launched < pageCount) PrepareNextPage();
    }
    co_await TurnForAFrame();
  }

  while (!_activePages.empty()) {
    co_await TurnForAFrame();
  }
  ClearAllPages();
}

Routine BookAnimController::TurnForAFrame() {
  // Backwards, so that erasing an entry does not shift those still to be visited.
  for (int index = int(_activePages.size()) - 1; index >= 0; --index) {
    ActivePage& page = _activePages[index];
    page.Timer += Time::Delta();
    const bool isGone = page.Timer >= page.TotalDuration;
    // A page 0.4 into its 0.8 seconds on a linear curve gets progress 1 of 2. A finished one is
    // evaluated at exactly 1, however far the timer ran over.
    page.Paper->SetProgress(FullProgress * page.Curve.Evaluate(isGone ? 1 : page.Timer / page.TotalDuration));
    if (!isGone) continue;
    // The cover is not from the pool, so it is only hidden and can be shown again by Play.
    page.IsCover ? page.Paper->GetNode().SetActive(false) : _pool.Destroy(page.Paper);
    _activePages.erase(_activePages.begin() + index);
  }
  co_await NextFrame();
}

}  // namespace sprout
