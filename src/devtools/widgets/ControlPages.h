#pragma once

#include <string>

#include "devtools/widgets/WidgetShow.h"

namespace sprout {

// The kit's templates, the buttons and the choosers.
class KitPage : public WidgetPage {
 protected:
  void Start() override;

 private:
  void ShowChosenCount();

  Ref<Node> _dialog;
  int _taps = 0;

  FIELDS_DERIVED(KitPage, Component, (_dialog, Required))
};

// Sliders, gauges, binders and counting labels.
class ValuesPage : public WidgetPage {
 protected:
  void Start() override;

 private:
  void Update() override;
  void SetUpExperience();
  void Pour();
  void Harvest();
};

// Texts that type themselves.
class TextsPage : public WidgetPage {
 protected:
  void Start() override;

 private:
  void Advance();

  std::vector<std::string> _lines;
  size_t _nextLine = 0;

  FIELDS_DERIVED(TextsPage, Component, (_lines, Required))
};

// The radar chart.
class RadarPage : public WidgetPage {
 protected:
  void Start() override;

 private:
  void ShowAxes(float count);
  void Regrow();

  std::vector<std::string> _names;

  FIELDS_DERIVED(RadarPage, Component, (_names, Required))
};

}  // namespace sprout
