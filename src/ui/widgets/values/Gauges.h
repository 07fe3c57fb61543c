#pragma once

#include <vector>

#include "engine/ui/graphics/Image.h"

namespace sprout {

// Shows progress by giving a mask a share of its container's width.
class ProgressBar : public Component {
 public:
  void Init();
  // From 0 to 1.
  void SetProgress(float newProgress);
  void InitializeWidth();
  void UpdateProgress();

 private:
  Ref<Node> maskRect;
  float progress = 0;
  // By default its own node.
  Ref<Node> containerRect;
  float fullWidth = 0;

  FIELDS_DERIVED(ProgressBar, Component, maskRect, progress, containerRect)
};

// A gauge of segments, each full or empty. They are copies of a hidden template, made as needed below its node.
class HpSlider : public Component {
 public:
  // How much of the value one segment stands for.
  float RateUnit = 10;

  float MinValue() const { return _minValue; }
  float MaxValue() const { return _maxValue; }
  float Value() const { return _value; }
  float Progress() const { return InverseLerp(_minValue, _maxValue, _value); }
  // How many segments there are, and how many of them are full.
  int ObjMaxValue() const;
  int ObjActiveValue() const;

  void SetMinMax(float minValue, float maxValue, float value);
  void SetValue(float value);
  // What SetValue would store: a whole number within the bounds, with halves going up.
  int ValueMono(float value) const;
  void RefreshSlider();

 private:
  Ref<Image> _prefab;
  std::shared_ptr<Sprite> _activeImg;
  std::shared_ptr<Sprite> _unActiveImg;
  float _minValue = 0;
  float _maxValue = 100;
  float _value = 0;
  std::vector<Ref<Image>> _images;

  FIELDS_DERIVED(HpSlider, Component, (_prefab, Required), _activeImg, _unActiveImg, _minValue, _maxValue, _value,
                 RateUnit)
};

}  // namespace sprout
