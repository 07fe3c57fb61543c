/*
 * Runs a clock through one or more passes and hands the eased progress to a channel. Create joins
 * the tween to a driver; Start and SetPlayTime set the clock. A step is UpdateTweenControl, which
 * works out the progress, followed by OnLastControl, which moves, wraps or ends the clock and then
 * applies the value through UpdateProcess. User callbacks run inside these calls and may kill or
 * restart the tween, so the order of state changes matters throughout.
 */
#include "ui/tween/BasilTween.h"

#include "ui/tween/BasilDriveComponent.h"

namespace sprout {

std::shared_ptr<BasilTween> BasilTween::Create(Callback<float> onProcess, float start, float end, Options options) {
  return Create(std::make_shared<BasilChannelFloat>(std::move(onProcess), start, end), std::move(options));
}

std::shared_ptr<BasilTween> BasilTween::Create(Callback<Vec3> onProcess, Vec3 start, Vec3 end, Options options) {
  return Create(std::make_shared<BasilChannelVector3>(std::move(onProcess), start, end), std::move(options));
}

std::shared_ptr<BasilTween> BasilTween::Create(Callback<Color> onProcess, Color start, Color end, Options options) {
  return Create(std::make_shared<BasilChannelColor>(std::move(onProcess), start, end), std::move(options));
}

std::shared_ptr<BasilTween> BasilTween::Create(std::shared_ptr<IBasilChannel> channel, Options options) {
  auto tween = std::make_shared<BasilTween>(Passkey(), std::move(channel), std::move(options));
  // Not done in the constructor, because JoinDriver calls shared_from_this, which needs the
  // shared_ptr to exist.
  tween->JoinDriver();
  return tween;
}

BasilTween::BasilTween(Passkey, std::shared_ptr<IBasilChannel> channel, Options options)
    : _basilChannel(std::move(channel)) {
  UpdateOption(std::move(options));
  // Kept apart from the options, which may change later: leaving the driver and lowering its count
  // must name the same tick as joining did.
  _updaterType = _tweenOption->UpdaterTypeEnum;
}

void BasilTween::Start(float startTime) {
  if (_isKill) return;
  _nowLoopCount = 0;
  SetIsPause(false);
  // Set before the seek, which may complete at once, as with a startTime at the duration. Set
  // afterwards, it would mark a finished tween as playing.
  _isPlaying = true;
  SetPlayTime(startTime);
}

void BasilTween::SetPlayTime(float time) {
  if (_isKill) return;
  // A callback may drop the last outside reference while this method is still running.
  const auto keepAlive = shared_from_this();
  _isEnd = false;
  _nowTime = time < 0 ? 0 : std::min(time, _tweenOption->Duration);
  UpdateTweenControl();
  // A zero delta applies the value without moving the clock on.
  OnLastControl(0);
}

void BasilTween::Pause() {
  if (_isPlaying) SetIsPause(true);
}

void BasilTween::Resume() {
  if (_isPlaying) SetIsPause(false);
}

void BasilTween::End() {
  if (_isKill || _isEnd) return;
  const auto keepAlive = shared_from_this();
  // Shows whether the seek, or a callback within it, has completed the tween already, so that one
  // End does not raise OnComplete twice.
  const unsigned completionsBefore = _completions;
  SetPlayTime(_tweenOption->Duration);
  // With passes still to go, the seek has only wrapped it round.
  if (!_isKill && _completions == completionsBefore) OnCompleteAnim();
}

void BasilTween::Kill() {
  if (_isKill) return;
  const auto keepAlive = shared_from_this();
  Dispose();
  _tweenOption.reset();
  OnComplete.Clear();
  OnceOnComplete = nullptr;
}

void BasilTween::Dispose() {
  if (_isKill) return;
  const auto keepAlive = shared_from_this();
  // Has to come before _isKill is set, since SetIsPause ignores a killed tween, and before
  // LeaveDriver clears _driver. Otherwise the driver's count would stay too high.
  SetIsPause(true);
  _isPlaying = false;
  _isKill = true;
  LeaveDriver();
}

BasilTween& BasilTween::SetEase(BasilEaseMethod ease) {
  // Changes the options object itself, and so every tween that shares it.
  if (_tweenOption) _tweenOption->EaseType = ease;
  return *this;
}

BasilTween& BasilTween::SetOnComplete(Callback<> callback) {
  if (!_isKill) OnceOnComplete = std::move(callback);
  return *this;
}

BasilTween& BasilTween::SetDriver(TweenType type) {
  if (_isKill) return *this;
  const auto keepAlive = shared_from_this();
  const bool wasPaused = _isPause;
  // Pausing takes the tween out of the old driver's count; restoring the flag after JoinDriver
  // adds it to the new one's if it was running.
  SetIsPause(true);
  LeaveDriver();
  _tweenOption->TweenType = type;
  JoinDriver();
  SetIsPause(wasPaused);
  return *this;
}

void BasilTween::UpdateOption(Options options) {
  _tweenOption = options ? std::move(options) : BasilTweenOptions::Create();
  reset();
}

void BasilTween::reset() {
  _nowTime = 0;
  _nowLoopCount = 0;
  _progressTime = 0;
  _progressFraction = 0;
  _progress = 0;
}

void BasilTween::SetIsPause(bool isPause) {
  // Acting on real changes alone keeps AddCount and RemoveCount in pairs. A new tween begins
  // paused and uncounted.
  if (_isKill || isPause == _isPause) return;
  _isPause = isPause;
  if (!_driver) return;
  if (isPause) {
    _driver->RemoveCount(_updaterType);
  } else {
    _driver->AddCount(_updaterType);
  }
}

float BasilTween::GetTweenProgress() const {
  const bool isCustom = _tweenOption && _tweenOption->IsCustomEase;
  return isCustom ? _tweenOption->TimeCurve.Evaluate(_progressFraction) : _progress;
}

void BasilTween::JoinDriver() {
  _tweenType = _tweenOption->TweenType;
  const Ref<BasilDriveComponentSinge> drivers = BasilDriveComponentSinge::Instance();
  // Without a driver nothing ticks the tween, but SetPlayTime still works.
  _driver = drivers ? (*drivers)[_tweenType] : nullptr;
  if (_driver) _driver->AddDriveAction(shared_from_this(), _updaterType);
}

void BasilTween::LeaveDriver() {
  if (_driver) _driver->RemoveDriveAction(*this, _updaterType);
  _driver = nullptr;
}

void BasilTween::UpdateTweenControl() {
  const BasilTweenOptions& options = *_tweenOption;
  // The last tick may have overshot, say to 0.36 of 0.35 seconds, or shared options may have
  // become shorter.
  _nowTime = std::min(_nowTime, options.Duration);
  // A pass that takes no time is always at its end.
  const bool isInstant = options.Duration <= 0;
  const float length = isInstant ? 1 : options.Duration;
  float time = isInstant ? length : _nowTime;
  // With a length of 2, clock times 0.5, 1, 1.5 and 2 become 1, 2, 1 and 0. An instant pass, at
  // time 1 of 1, folds to 0 and so lands on the start value.
  if (options.IsBack) time = time <= length / 2 ? 2 * time : length - 2 * (time - length / 2);
  if (options.IsFlip) time = length - time;
  _progressTime = isInstant ? 0 : time;
  _progressFraction = time / length;
  _progress = options.IsCustomEase ? 0 : Eased(options.EaseType, _progressFraction);
}

void BasilTween::OnLastControl(float deltaTime) {
  const BasilTweenOptions& options = *_tweenOption;
  if (_nowTime < options.Duration) {
    _nowTime += deltaTime;
  } else {
    ++_nowLoopCount;
    const bool hasPassesLeft = options.LoopCount == BasilTweenOptions::Endless || _nowLoopCount < options.LoopCount;
    // With LoopCount 3 the first two passes wrap and the third ends. An instant pass never wraps,
    // or it would loop at every tick without end.
    if (options.IsLoop && hasPassesLeft && options.Duration > 0) {
      // The progress was worked out before this, so the end value is still applied in this step.
      _nowTime = 0;
    } else {
      _isEnd = true;
    }
  }
  // Comes last, because a callback may kill the tween and release the options referred to above.
  UpdateProcess();
}

void BasilTween::UpdateProcess() {
  const unsigned completionsBefore = _completions;
  // Guarded here, so that a channel that throws still lets the tween complete.
  if (_basilChannel) Guarded("a tween", [this] { _basilChannel->OnProcessUpdate(GetTweenProgress()); });
  // The channel's callback may itself have killed or ended the tween.
  if (_isEnd && !_isKill && _completions == completionsBefore) OnCompleteAnim();
}

void BasilTween::OnCompleteAnim() {
  ++_completions;
  // State is settled before any callback runs, so a listener can call Start again without having
  // it undone here.
  _isPlaying = false;
  SetIsPause(true);
  // Taken before the listeners run: one that they set waits for the next completion, and a Kill
  // among them does not stop this one.
  const Callback<> once = std::exchange(OnceOnComplete, nullptr);
  OnComplete.Emit();
  Guarded("a tween's completion", once);
}

}  // namespace sprout
