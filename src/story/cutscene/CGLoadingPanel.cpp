/*
 * Plays one timed sequence per opening: the book flies in and opens, the cutscene panel is opened
 * with the same parameters, then a page turns and this panel closes. Opening, closing and
 * destroying all raise _openViewVersion, and the sequence checks it after each wait, so an
 * outdated run stops there.
 */
#include "story/cutscene/CGLoadingPanel.h"

#include "engine/flow/Waits.h"
#include "game/startup/audio/AudioManagerExpend.h"
#include "ui/effects/book/BookAnimController.h"
#include "ui/effects/screen/CameraEffectUtils.h"
#include "ui/motion/MatrixAnimator.h"
#include "ui/motion/ObjectShake.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIPanel.h"

namespace sprout {

namespace {

constexpr float FlyDuration = 1.5f;
constexpr float WaitBeforeOpening = 2;
constexpr float ShakeDuration = 0.25f;
constexpr float PageTurnDelay = 0.25f;
constexpr float PageTurnDuration = 1;

}  // namespace

void CGLoadingPanel::OnOpenView(const SW_ViewData& msgData) {
  PlayAsync(msgData);
}

// IsDestroyed comes first, so GetNode is not called on a destroyed panel.
bool CGLoadingPanel::IsCurrent(int version) const {
  return !IsDestroyed() && version == _openViewVersion && GetNode().IsActiveInHierarchy();
}

Task<> CGLoadingPanel::PlayAsync(SW_ViewData msgData) {
  // A first opening runs as 1; reopening it straight away makes it 2, and the first run ends at
  // its next check.
  const int version = ++_openViewVersion;
  AudioManagerExpend::PlayBGM(BgmAudio::RoamingBgm, 1, 1, true);
  AudioManagerExpend::PlaySoundEffect(SeAudio::Loading_Whoosh02);
  MatrixAnimator::FlyWithMatrix(bookRect, MatrixAnimator::UiPoint::Of(*startPos), MatrixAnimator::UiPoint::Of(*endPos),
                                FlyDuration, *this);

  // The flight takes 1.5 s of these 2 s.
  co_await Delay(WaitBeforeOpening);
  if (!IsCurrent(version)) co_return;
  const Ref<BookAnimController> book = bookRect->GetComponentInChildren<BookAnimController>();
  // Without a book the duration is 0, so the later wait is 1 s and the panel closes without a page
  // turn.
  const float bookDuration = book ? book->TotalDuration() : 0;
  if (book) book->Play();
  if (const Ref<ObjectShake> shake = bookRect->GetComponent<ObjectShake>()) {
    shake->RefreshStartPos();
    shake->Shake(ShakeDuration);
  }
  targetImg->StartAnim();
  CameraEffectUtils::Instance()->SetOldFilmIntensityAnim(1, 0.75f * bookDuration);

  co_await Delay(bookDuration + 1);
  if (!IsCurrent(version)) co_return;
  UIManager::Instance()->OpenView(UIPanel::CGPlayerPanel, std::move(msgData));

  co_await Delay(PageTurnDelay);
  if (!IsCurrent(version)) co_return;
  if (!book) {
    CloseView();
    co_return;
  }
  book->PlayTargetPaper(PageTurnDuration, {this, [this, version] {
                                             if (IsCurrent(version)) CloseView();
                                           }});
}

}  // namespace sprout
