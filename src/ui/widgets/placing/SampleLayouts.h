#pragma once

#include "engine/flow/Task.h"
#include "engine/scene/Component.h"

namespace sprout {

// Puts its active children in a row when asked to. They should be anchored to its left edge, with their pivots in the
// middle; their scales count.
class SampleHorizontalLayout : public Component {
 public:
  void Layout();

 private:
  float _spacing = 0;
  // -1 aligns them left, 0 in the centre and 1 right.
  int _layoutIndex = 0;

  FIELDS_DERIVED(SampleHorizontalLayout, Component, _spacing, _layoutIndex)
};

// Puts its active children in a column. They should be anchored to the edge where it begins.
class SampleVerticalLayout : public Component {
 public:
  static constexpr float RuntimeSettleLayoutSeconds = 0.6f;

  void Layout();
  // Lays out now and in every frame for a while, so as to follow children that are still appearing or growing.
  void RequestLayout();

 protected:
  void OnEnable() override { RequestLayout(); }
  void OnDisable() override { ++_layoutRequestVersion; }

 private:
  Task<> SettleAsync(unsigned version);

  unsigned _layoutRequestVersion = 0;
  float _spacing = 0;
  // -1 aligns them at the start, 0 in the centre and 1 at the end.
  int _layoutIndex = 0;
  bool _topToBottom = true;

  FIELDS_DERIVED(SampleVerticalLayout, Component, _spacing, _layoutIndex, _topToBottom)
};

}  // namespace sprout
