#include "ui/widgets/values/ExpSlider.h"

namespace sprout {
namespace {

// Shares of a gain's duration: for filling a level, and for what is carried into the next.
constexpr float FillShare = 0.25f;
constexpr float CarryShare = 0.65f;

}  // namespace

void ExpSlider::InitExpSlider(int level, float exp, std::function<float(int)> expFun) {
  GetLevelMaxExp = std::move(expFun);
  _curLevel = level;
  _extraValue = 0;
  SetMaxValue(GetLevelMaxExp ? GetLevelMaxExp(level) : 0);
  SetValue(exp);
  Subscribe();
}

void ExpSlider::AdditionExp(float value, float duration) {
  if (!Slider()) return;
  if (_isLevelUpDue) {
    _extraValue += value;
    return;
  }
  const float needed = GetLevelMaxExp ? GetLevelMaxExp(_curLevel) : -1;
  SetMaxValue(needed);
  const float maximum = MaxValue();
  // Disabling the bar on its way to a level-up leaves the surplus waiting.
  const float waiting = Value() >= maximum ? _extraValue : 0;
  const float total = Value() + waiting + value;
  const bool isFull = needed > 0 && total >= maximum;
  _extraValue = isFull ? total - maximum : 0;
  if (isFull) {
    FillLevel(duration);
  } else {
    ToValue(Clamp(total, 0, maximum), duration);
  }
}

void ExpSlider::FillLevel(float duration) {
  StopFill();
  _isLevelUpDue = true;
  const bool isShownFull = ShownValue() == MaxValue();
  if (duration > 0 && !isShownFull) {
    StartFill(MaxValue(), duration * FillShare, {this, [this, duration] { LevelUp(duration); }});
    return;
  }
  if (!isShownFull) Land(MaxValue());
  LevelUp(duration);
}

void ExpSlider::LevelUp(float duration) {
  ++_curLevel;
  OnLevelUp();
  const float surplus = std::exchange(_extraValue, 0);
  SetValue(0);
  AdditionExp(surplus, duration * CarryShare);
}

void ExpSlider::StopFill() {
  GameSlider::StopFill();
  _isLevelUpDue = false;
}

}  // namespace sprout
