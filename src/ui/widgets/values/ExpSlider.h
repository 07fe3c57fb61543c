#pragma once

#include "ui/widgets/values/GameSlider.h"

namespace sprout {

// An experience bar: it fills, levels up and carries the surplus into the next level.
class ExpSlider : public GameSlider {
 public:
  Callback<> OnLevelUp;
  // The experience that fills a level. One that needs none is the last.
  std::function<float(int level)> GetLevelMaxExp;

  void InitExpSlider(int level, float exp, std::function<float(int level)> expFun);
  // A fill that ends in a level-up takes a part of the duration, and each further level is quicker.
  void AdditionExp(float value, float duration);
  using GameSlider::ToValue;
  // Does nothing, not even call back, when that value is shown already or being approached.
  void ToValue(float value, float time, Callback<> callback) { FillTo(value, time, std::move(callback)); }
  int CurLevel() const { return _curLevel; }

 protected:
  void StopFill() override;

 private:
  void FillLevel(float duration);
  void LevelUp(float duration);

  // Experience beyond this level, waiting for the level-up.
  float _extraValue = 0;
  int _curLevel = 0;
  bool _isLevelUpDue = false;
};

}  // namespace sprout
