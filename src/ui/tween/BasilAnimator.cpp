/*
 * Plays steps in groups on one node. StartAnim() prepares the steps once, drops any current run,
 * shows the start values and starts the first group. Each finished step reports to OnStepEnd(),
 * which counts the group down and then starts the next group, loops or finishes. The current
 * group, its count and _groupVersion change together in DropGroup(), which lets code further up
 * the call stack notice that its group is over.
 */
#include "ui/tween/BasilAnimator.h"

namespace sprout {
namespace {

using Step = std::shared_ptr<BasilPlayerMix>;

BasilTween& TweenOf(const Step& step) {
  return *step->Player()->Tween();
}

// Looping needs at least one such step. Steps without duration complete as they start, so a list
// of nothing else would restart itself endlessly within one call.
bool TakesTime(const Step& step) {
  const auto& options = TweenOf(step).TweenOption();
  return options && options->Duration > 0;
}

}  // namespace

void BasilAnimator::StartAnim() {
  if (!Init()) return;
  DropGroup();
  _curIndex = 0;
  ShowStartValues();
  if (_anims.empty()) return Finish();
  StartGroup();
}

void BasilAnimator::StartAnim(Callback<> onComplete) {
  _onceOnComplete = std::move(onComplete);
  StartAnim();
}

void BasilAnimator::PauseAnim() {
  for (const Step& step : _curPlayingAnims) {
    TweenOf(step).Pause();
  }
}

void BasilAnimator::ResumeAnim() {
  for (const Step& step : _curPlayingAnims) {
    TweenOf(step).Resume();
  }
}

void BasilAnimator::StopAnim() {
  if (!_isInit) return;
  DropGroup();
  Finish();
}

void BasilAnimator::OnEnable() {
  if (IsAutoPlay) StartAnim();
}

void BasilAnimator::OnDestroy() {
  if (!_isInit) return;
  DropGroup();
  for (const Step& step : _anims) {
    TweenOf(step).Kill();
  }
  _onceOnComplete = nullptr;
}

bool BasilAnimator::Init() {
  if (_isInit) return true;
  _anims = AnimConfig ? AnimConfig->CreateAnims() : Anims;
  // The other methods dereference steps without testing them.
  std::erase(_anims, nullptr);
  for (const Step& step : _anims) {
    // _isInit stays false here, so the next start builds the list again from the beginning.
    if (!step->InitAnim(GetNode())) return false;
    step->OnComplete = {this, &BasilAnimator::OnStepEnd};
  }
  _isInit = true;
  return true;
}

void BasilAnimator::DropGroup() {
  PauseAnim();
  _curPlayingAnims.clear();
  _curPlayingCount = 0;
  ++_groupVersion;
}

// Each property begins from the start value of its first step.
void BasilAnimator::ShowStartValues() {
  for (auto step = _anims.begin(); step != _anims.end(); ++step) {
    (*step)->Player()->RefreshChannel();
    const auto isSameType = [&](const Step& other) { return other->PlayerType == (*step)->PlayerType; };
    if (std::none_of(_anims.begin(), step, isSameType)) TweenOf(*step).SetPlayTime(0);
  }
}

void BasilAnimator::StartGroup() {
  // The whole group is counted before any of it starts, since a step that takes no time completes as it starts.
  const int first = _curIndex;
  // With IsSync set on steps 0 and 1 but not on 2 and 3, the first group is 0 to 2 and the second
  // is 3 alone.
  while (_anims[_curIndex]->IsSync && _curIndex + 1 < std::ssize(_anims)) {
    ++_curIndex;
  }
  _curPlayingAnims.assign(_anims.begin() + first, _anims.begin() + _curIndex + 1);
  _curPlayingCount = int(_curPlayingAnims.size());

  // Start(0) may complete the group and begin another, which replaces _curPlayingAnims under this
  // loop. The changed version stops it from starting the new group's steps twice.
  const unsigned version = _groupVersion;
  for (size_t index = 0; version == _groupVersion && index < _curPlayingAnims.size(); ++index) {
    TweenOf(_curPlayingAnims[index]).Start(0);
  }
}

void BasilAnimator::OnStepEnd() {
  if (_curPlayingCount == 0 || --_curPlayingCount > 0) return;
  DropGroup();
  if (++_curIndex < std::ssize(_anims)) {
    StartGroup();
  } else if (IsLoop && std::ranges::any_of(_anims, TakesTime)) {
    StartAnim();
  } else {
    Finish();
  }
}

void BasilAnimator::Finish() {
  _curIndex = -1;
  Guarded("an animator's completion", std::exchange(_onceOnComplete, nullptr));
  OnComplete.Emit();
}

}  // namespace sprout
