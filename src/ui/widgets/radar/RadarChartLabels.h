#pragma once

#include "engine/text/Label.h"
#include "ui/widgets/radar/RadarChartGraphic.h"

namespace sprout {

// Keeps a label at each corner of a radar chart. They are named "Label_0" and so on; those laid out by hand are used.
class RadarChartLabels : public Component {
 public:
  float LabelOffset() const { return _labelOffset; }
  void SetLabelOffset(float offset);
  float FontSize() const { return _fontSize; }
  void SetFontSize(float size);
  Color LabelColor() const { return _labelColor; }
  void SetLabelColor(Color color);
  const RadarChartGraphic::Formatter& CustomFormatter() const { return _customFormatter; }
  void SetCustomFormatter(RadarChartGraphic::Formatter formatter);

  // Makes as many labels as there are axes, and refreshes them.
  void RebuildLabels();
  void RefreshLabels();
  void UpdateLabelPositions();
  void SetLabelsVisible(bool visible);
  void SetLabelVisible(int index, bool visible);
  // Empty for a bad index.
  Ref<Label> GetLabel(int index) const;
  void ClearAllLabels();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void LateUpdate() override;
  Node& Container() const { return _labelContainer ? *_labelContainer : GetNode(); }
  std::vector<Ref<Label>> LabelsInContainer() const;
  Ref<Label> CreateLabel(int index) const;
  std::string TextOf(const RadarDimension& axis) const;
  void ShowMovingValues();
  void ApplyStyle();

  // By default the one at or above its node.
  Ref<RadarChartGraphic> _radarChart;
  // Usually an inactive child.
  Ref<Label> _labelPrefab;
  Ref<Node> _labelContainer;
  float _labelOffset = 25;
  float _fontSize = 14;
  Color _labelColor;
  bool _showValue = true;
  std::string _valueFormat = "F0";
  std::vector<Ref<Label>> _labels;
  RadarChartGraphic::Formatter _customFormatter;
  bool _isDirty = false;

  FIELDS_DERIVED(RadarChartLabels, Component, _radarChart, _labelPrefab, _labelContainer, _labelOffset, _fontSize,
                 _labelColor, _showValue, _valueFormat)
};

}  // namespace sprout
