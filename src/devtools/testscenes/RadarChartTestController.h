#pragma once

#include <functional>
#include <string>

#include "engine/ui/graphics/Canvas.h"
#include "ui/widgets/radar/RadarChartGraphic.h"
#include "ui/widgets/radar/RadarChartLabels.h"

namespace sprout {

// The developer scene `radar`: a column of buttons over a radar chart that set, animate and print its values.
class RadarChartTestController : public Component {
 public:
  void OnRandomImmediate();
  void OnRandomAnimated();
  void OnResetToZero();
  void OnSetToReference();
  void OnSetToMax();
  void OnIncrementTest();
  void OnSingleDimensionAnim();
  void OnToggleEase();
  void OnToggleBlendMode();
  void OnToggleLabels();
  void OnPrintData();

  BasilEaseMethod EaseMethod() const { return _easeMethod; }

 protected:
  void Start() override;

 private:
  void CreateTestUI();
  void CreateButton(const std::string& text, std::function<void()> onClick);
  // Every axis animated to the value that `target` picks for it.
  void AnimateAll(const std::function<float(const RadarDimension&)>& target);

  // Found in the scene when it is not set.
  Ref<RadarChartGraphic> _radarChart;
  // The chart's own when it is not set.
  Ref<RadarChartLabels> _radarLabels;
  float _animDuration = 0.5f;
  BasilEaseMethod _easeMethod = BasilEaseMethod::OutQuad;
  float _buttonFontSize = 14;
  Vec2 _buttonSize{120, 35};
  float _buttonSpacing = 5;

  Ref<Canvas> _testCanvas;
  Ref<Node> _buttonContainer;
  int _currentTestIndex = 0;

  FIELDS_DERIVED(RadarChartTestController, Component, _radarChart, _radarLabels, _animDuration, _easeMethod,
                 _buttonFontSize, _buttonSize, _buttonSpacing)
};

}  // namespace sprout
