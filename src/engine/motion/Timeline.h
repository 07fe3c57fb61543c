#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/motion/Tween.h"

namespace sprout::detail {

// What a Tween is a handle to. It maps a time to a state, so a sequence can move its parts forwards and backwards.
class Timeline {
 public:
  UntypedRef Owner;
  Callback<float> Apply;
  Callback<> Completed;
  float Delay = 0;
  float PassSeconds = 0;
  int Passes = 1;
  LoopStyle Style = LoopStyle::Restart;
  Ease Easing = Ease::OutQuad;
  float Overshoot = DefaultOvershoot;
  // Where in a sequence the latest Append began.
  float JoinTime = 0;
  bool IsUnscaled = false;
  bool IsPaused = false;

  // Infinite when it loops forever.
  float TotalSeconds() const;
  bool IsRunning() const { return !_hasEnded && !IsOrphaned(); }
  bool HasEnded() const { return _hasEnded; }
  bool IsPart() const { return _isPart; }
  void AddPart(float start, std::shared_ptr<Timeline> part);

  void Advance(float seconds);
  void Complete();
  void Kill();
  void KillWhere(const Object* owner);
  Task<> Ended();

 private:
  struct Part {
    float Start = 0;
    std::shared_ptr<Timeline> Content;
  };

  bool IsOrphaned() const { return Owner.IsAssigned() && !Owner; }
  bool RunsBackwards(int pass) const { return Style == LoopStyle::Yoyo && pass % 2 == 1; }
  void MoveTo(double time);
  void EnterPass(int pass);
  void Show(float timeInPass, bool backwards);
  void MovePartsForwards(float time);
  void MovePartsBackwards(float time);
  void Rewind();

  // In order of their starts.
  std::vector<Part> _parts;
  std::optional<CompletionSource<>> _waiters;
  double _time = 0;
  float _shownTime = 0;
  int _pass = 0;
  bool _isPart = false;
  bool _hasBegun = false;
  bool _isAtEnd = false;
  bool _hasEnded = false;
};

}  // namespace sprout::detail
