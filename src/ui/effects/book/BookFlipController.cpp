/*
 * Maps a single progress from 0 to 1 onto the pages of a book by choosing textures and a turn
 * amount for one material. While the flip routine runs it supplies the progress; otherwise Update
 * does so from manualProgress.
 */
#include "ui/effects/book/BookFlipController.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/flow/Waits.h"

namespace sprout {
namespace {

constexpr float CurlAngle = 45;

}  // namespace

void BookFlipController::Awake() {
  const Ref<Graphic> image = GetComponent<Graphic>();
  // A copy, so that other images with the same material keep their values.
  _matInstance = image->GetMaterial() ? image->GetMaterial()->Copy() : std::make_shared<Material>();
  image->SetMaterial(_matInstance);
  const bool startsAtTheTop = startPoint.x > 0.5f && startPoint.y > 0.5f;
  // A start at (1, 1) gives -45, the default (1, 0) gives 45.
  _matInstance->SetFloat("_Angle", startsAtTheTop ? -CurlAngle : CurlAngle);
  UpdateBookState(0);
}

void BookFlipController::Start() {
  if (playOnStart) PlayFlipAnimation();
}

void BookFlipController::Update() {
  if (!IsPlaying()) UpdateBookState(manualProgress);
}

void BookFlipController::PlayFlipAnimation() {
  StopAllRoutines();
  _playing = StartRoutine(Flip());
}

Routine BookFlipController::Flip() {
  for (float timer = 0; timer < duration;) {
    timer += Time::Delta();
    // The smoothstep clamps, so a timer past the duration yields 1. A duration of 0 skips the loop
    // and goes straight to the end.
    UpdateBookState(glm::smoothstep(0.0f, duration, timer));
    co_await NextFrame();
  }
  UpdateBookState(1);
  Log::Info("Book Flip Complete. Transition to Gameplay.");
}

void BookFlipController::UpdateBookState(float totalProgress) {
  if (!_matInstance) return;
  // With 15 pages, progress 0.5 gives 7.5: page 7, half turned.
  const float turned = float(pageCount) * totalProgress;
  const int whole = FloorToInt(turned);
  const int page = std::min(whole, pageCount - 1);
  _matInstance->SetVector("_BookRotation", Vec4(bookAngle, 0, 0));
  _matInstance->SetTexture("_MainTex", page == 0 ? coverTex : blankPageTex);
  _matInstance->SetTexture("_BackTex", blankPageTex);
  _matInstance->SetTexture("_UnderTex", page != 0 && page == pageCount - 1 ? targetPageTex : blankPageTex);
  // At progress 1 the fraction would drop to 0, so the last page is held at 1, fully turned.
  _matInstance->SetFloat("_Amount", whole < pageCount ? turned - float(whole) : 1);
}

}  // namespace sprout
