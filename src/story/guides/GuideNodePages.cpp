/*
 * Ends page steps by time. OnInit arms a timer for the duration and, for an animation, also a
 * routine that waits out the clip; both lead to NextNode, which lets only the first through.
 */
#include "engine/flow/Waits.h"
#include "framework/loop/GameUpdateMgr.h"
#include "story/guides/GuideNode.h"

namespace sprout {
namespace {

// How long an animation step waits when it finds nothing to play.
constexpr float FallbackAnimationSeconds = 1;

}  // namespace

void GuideNode_CGPage::OnInit() {
  if (!autoNext || duration <= 0) return;
  _scheduled = GameUpdateMgr::Instance()->CreateTimer(this, duration, {this, &GuideNode_CGPage::NextNodeInternal});
}

void GuideNode_CGPage::NextNode() {
  // With a duration of 5 and a clip of 3 seconds, the routine ends the page at 3 and the timer is
  // killed; a call that comes later stops here.
  if (_isCompleted) return;
  _isCompleted = true;
  CancelScheduled();
  GuideNode::NextNode();
}

void GuideNode_CGPage::CancelScheduled() {
  if (const auto scheduled = std::exchange(_scheduled, nullptr)) scheduled->Kill();
}

void GuideNode_Animation::OnInit() {
  GuideNode_CGPage::OnInit();
  if (!playOnStart || !animationComponent) return;
  PlayAnimation();
  StartRoutine(WaitForAnimation());
}

void GuideNode_Animation::PlayAnimation() {
  if (!animationComponent) return;
  if (!animationName.empty() && animationComponent->HasClip(animationName)) {
    animationComponent->Play(animationName);
  } else if (animationComponent->HasClip()) {
    animationComponent->Play();
  }
}

// Chooses as PlayAnimation does, so that the wait fits the clip that plays: a name without a clip
// falls back to the default. The caller must have checked animationComponent.
std::optional<float> GuideNode_Animation::ClipLength() const {
  if (!animationName.empty() && animationComponent->HasClip(animationName)) {
    return animationComponent->ClipSeconds(animationName);
  }
  return animationComponent->ClipSeconds();
}

Routine GuideNode_Animation::WaitForAnimation() {
  if (!animationComponent) co_return;
  co_await Delay(ClipLength().value_or(FallbackAnimationSeconds));
  NextNode();
}

}  // namespace sprout
