#pragma once

#include <memory>

#include "engine/core/Callback.h"
#include "ui/tween/BasilChannel.h"
#include "ui/tween/BasilTweenOptions.h"

namespace sprout {

class BasilDriveComponent;

// One value that runs from a start to an end, as often as it is started. Its driver keeps it alive while it plays, and
// lets go of it once it rests and nobody else holds it. A killed tween ignores everything.
//
//   _slide = BasilTween::Create({this, &Tabs::MoveMarker}, from, to, BasilTweenOptions::Create(TweenType::Ui, 0.2f));
//   _slide->SetOnComplete({this, &Tabs::OnArrived}).Start(0);
//
// A tick applies the value for the clock as it stood before that tick, so the end comes one tick after the duration.
class BasilTween : public std::enable_shared_from_this<BasilTween> {
  struct Passkey {};

 public:
  using Options = std::shared_ptr<BasilTweenOptions>;

  // A new tween is paused and applies nothing until it is started or sought. Null options are the defaults.
  static std::shared_ptr<BasilTween> Create(Callback<float> onProcess, float start, float end, Options options = {});
  static std::shared_ptr<BasilTween> Create(Callback<Vec3> onProcess, Vec3 start, Vec3 end, Options options = {});
  static std::shared_ptr<BasilTween> Create(Callback<Color> onProcess, Color start, Color end, Options options = {});
  static std::shared_ptr<BasilTween> Create(std::shared_ptr<IBasilChannel> channel, Options options = {});
  BasilTween(Passkey, std::shared_ptr<IBasilChannel> channel, Options options);

  // Raised at every completion; then OnceOnComplete is taken, cleared and called.
  Signal<> OnComplete;
  Callback<> OnceOnComplete;

  void Start(float startTime = 0);
  // Applies the value at that time, playing or not. Seeking to the end completes the pass.
  void SetPlayTime(float time);
  void Pause();
  void Resume();
  // Jumps to the end and completes, unless it has ended already.
  void End();
  // Stops it for good, without completing. Dispose does too, but keeps the options and the listeners.
  void Kill();
  void Dispose();

  BasilTween& SetEase(BasilEaseMethod ease);
  BasilTween& SetOnComplete(Callback<> callback);
  BasilTween& SetDriver(TweenType type);
  void UpdateOption(Options options);
  // Zeroes the clock, the loop count and the progress.
  void reset();
  // Gives the channel new values; throws std::bad_cast if it carries another type.
  template <class T>
  void RefreshValue(T start, T end) {
    dynamic_cast<BasilChannelBase<T>&>(*_basilChannel).RefreshValue(start, end);
  }

  // From Start until it completes or is killed, paused or not.
  bool IsPlaying() const { return _isPlaying; }
  void SetIsPlaying(bool isPlaying) { _isPlaying = isPlaying; }
  bool IsPause() const { return _isPause; }
  void SetIsPause(bool isPause);
  bool IsKilled() const { return _isKill; }
  TweenType GetTweenType() const { return _tweenType; }
  // Null after Kill.
  const Options& TweenOption() const { return _tweenOption; }
  const std::shared_ptr<IBasilChannel>& BasilChannel() const { return _basilChannel; }
  // Seconds into the pass, after IsBack and IsFlip have folded it.
  float GetTimeProgress() const { return _progressTime; }
  float GetTweenProgress() const;

 private:
  friend class BasilDriveComponent;

  void JoinDriver();
  void LeaveDriver();
  void UpdateTweenControl();
  void OnLastControl(float deltaTime);
  void UpdateProcess();
  void OnCompleteAnim();

  Options _tweenOption;
  std::shared_ptr<IBasilChannel> _basilChannel;
  Ref<BasilDriveComponent> _driver;
  TweenType _tweenType = TweenType::Game;
  UpdaterTypeEnum _updaterType = UpdaterTypeEnum::Coroutine;
  float _nowTime = 0;
  float _progressTime = 0;
  float _progressFraction = 0;
  float _progress = 0;
  int _nowLoopCount = 0;
  unsigned _completions = 0;
  bool _isPlaying = false;
  bool _isEnd = false;
  bool _isPause = true;
  bool _isKill = false;
};

}  // namespace sprout
