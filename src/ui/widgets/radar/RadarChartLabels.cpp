/*
 * Pairs the label at each position in its list with the chart axis of the same index. Enabling it
 * subscribes to the chart and rebuilds the list from the labels found in the container, making or
 * destroying labels until the count fits. A changed value sets a flag that LateUpdate turns into
 * one full refresh, while an animation's steps rewrite the texts directly. The formatter is kept
 * both here and in the chart, because each of these two paths reads its own copy.
 */
#include "ui/widgets/radar/RadarChartLabels.h"

#include <algorithm>
#include <climits>

#include "engine/core/NumberText.h"

namespace sprout {
namespace {

constexpr std::string_view NamePrefix = "Label_";
constexpr Vec2 DefaultLabelSize{100, 30};

// "Label_2" gives 2. A name without a readable number gives INT_MAX, and so sorts last.
int NumberInName(const Ref<Label>& label) {
  const std::string_view name = label->GetNode().Name();
  return name.starts_with(NamePrefix) ? ParseInt(name.substr(NamePrefix.size())).value_or(INT_MAX) : INT_MAX;
}

// So that the text runs away from the chart.
Align AlignmentAt(float degrees) {
  // Axis angles fall below zero as they go clockwise, so they are wrapped first: -90 becomes 270,
  // below the chart, where the text hangs from its top.
  const float angle = Repeat(degrees, 360);
  if (angle > 45 && angle < 135) return Align::Bottom;
  if (angle >= 135 && angle <= 225) return Align::Right;
  if (angle > 225 && angle < 315) return Align::Top;
  return Align::Left;
}

}  // namespace

void RadarChartLabels::Awake() {
  if (!_radarChart) _radarChart = GetNode().GetComponentInParent<RadarChartGraphic>();
}

void RadarChartLabels::OnEnable() {
  if (!_radarChart) return;
  // Marking instead of refreshing lets several values set in one frame cost a single refresh.
  _radarChart->OnDataChanged.Add(this, [this] { _isDirty = true; });
  _radarChart->OnDataUpdating.Add(this, &RadarChartLabels::ShowMovingValues);
  // Replaces the formatter that the chart had, even when there is no custom one here.
  _radarChart->LabelFormatter = _customFormatter;
  RebuildLabels();
}

void RadarChartLabels::OnDisable() {
  if (!_radarChart) return;
  _radarChart->OnDataChanged.RemoveOwnedBy(this);
  _radarChart->OnDataUpdating.RemoveOwnedBy(this);
}

void RadarChartLabels::LateUpdate() {
  // The flag is cleared before the refresh, so a change signalled during it is kept for the next
  // frame.
  if (std::exchange(_isDirty, false)) RefreshLabels();
}

void RadarChartLabels::SetLabelOffset(float offset) {
  _labelOffset = offset;
  UpdateLabelPositions();
}

void RadarChartLabels::SetFontSize(float size) {
  _fontSize = size;
  ApplyStyle();
}

void RadarChartLabels::SetLabelColor(Color color) {
  _labelColor = color;
  ApplyStyle();
}

void RadarChartLabels::ApplyStyle() {
  for (const Ref<Label>& label : _labels) {
    if (!label) continue;
    label->SetFontSize(_fontSize);
    label->SetColor(_labelColor);
  }
}

void RadarChartLabels::SetCustomFormatter(RadarChartGraphic::Formatter formatter) {
  _customFormatter = std::move(formatter);
  // The chart's copy is what GetFormattedLabel uses while values are moving.
  if (_radarChart) _radarChart->LabelFormatter = _customFormatter;
  RefreshLabels();
}

// The chart does not signal a changed number of axes, so this has to be called after
// SetDimensionCount for the labels to follow.
void RadarChartLabels::RebuildLabels() {
  if (!_radarChart) return;
  // Empty references must go first, as the sort below reads the node of each label.
  std::erase(_labels, Ref<Label>());
  for (const Ref<Label>& label : LabelsInContainer()) {
    // Labels that are already listed are not added twice.
    if (std::ranges::find(_labels, label) == _labels.end()) _labels.push_back(label);
  }
  // Sorted by number and not by text, so "Label_10" comes after "Label_9". From here on the
  // position in the list decides the axis.
  std::ranges::stable_sort(_labels, {}, NumberInName);

  // At once, or a second rebuild in this frame would take the doomed ones back.
  for (; std::ssize(_labels) > _radarChart->DimensionCount(); _labels.pop_back()) {
    // Taken from the back, so those without a number and those with the highest ones go first.
    _labels.back()->GetNode().DestroyNow();
  }
  while (std::ssize(_labels) < _radarChart->DimensionCount()) {
    _labels.push_back(CreateLabel(int(_labels.size())));
  }
  RefreshLabels();
}

std::vector<Ref<Label>> RadarChartLabels::LabelsInContainer() const {
  std::vector<Ref<Label>> labels = Container().GetComponentsInChildren<Label>(Search::IncludeInactive);
  std::erase_if(labels, [this](const Ref<Label>& label) {
    // The prefab may lie in the container under a matching name. It must not be listed, or a
    // rebuild could use it up or destroy it.
    return label == _labelPrefab || !label->GetNode().Name().starts_with(NamePrefix);
  });
  return labels;
}

Ref<Label> RadarChartLabels::CreateLabel(int index) const {
  const Ref<Node> node = _labelPrefab ? _labelPrefab->GetNode().Clone(Container()) : Node::Create("", Container());
  if (!_labelPrefab) node->SetSize(DefaultLabelSize);
  node->SetName(fmt::format("{}{}", NamePrefix, index));
  // The prefab may be inactive, and its copy has to show.
  node->SetActive(true);
  const Ref<Label> label = node->GetOrAddComponent<Label>();
  label->SetFontSize(_fontSize);
  label->SetColor(_labelColor);
  return label;
}

void RadarChartLabels::RefreshLabels() {
  if (!_radarChart) return;
  const std::vector<RadarDimension> axes = _radarChart->GetAllDimensions();
  for (int index = 0; index < std::ssize(axes); ++index) {
    // There may be fewer labels than axes until the next rebuild; axes without one are skipped.
    if (const Ref<Label> label = GetLabel(index)) label->SetText(TextOf(axes[index]));
  }
  UpdateLabelPositions();
}

std::string RadarChartLabels::TextOf(const RadarDimension& axis) const {
  // A custom formatter decides the whole text, even when values are not to be shown.
  if (_customFormatter) return _customFormatter(axis.label, axis.value);
  return _showValue ? axis.label + ": " + FormatNumber(axis.value, _valueFormat) : axis.label;
}

void RadarChartLabels::ShowMovingValues() {
  // Without values the texts do not change during an animation. Nor do the positions, which depend
  // on the radius and the angles alone.
  for (int index = 0; _showValue && index < _radarChart->DimensionCount(); ++index) {
    if (const Ref<Label> label = GetLabel(index)) label->SetText(_radarChart->GetFormattedLabel(index));
  }
}

void RadarChartLabels::UpdateLabelPositions() {
  for (int index = 0; _radarChart && index < _radarChart->DimensionCount(); ++index) {
    const Ref<Label> label = GetLabel(index);
    if (!label) continue;
    // Taken from the full radius and not from the value's corner, so the labels stay put however
    // the polygon changes.
    label->GetNode().SetAnchoredPosition(_radarChart->AxisDirection(index) * (_radarChart->Radius() + _labelOffset));
    label->SetAlign(AlignmentAt(_radarChart->AxisAngle(index)));
  }
}

void RadarChartLabels::SetLabelsVisible(bool visible) {
  for (int index = 0; index < std::ssize(_labels); ++index) {
    SetLabelVisible(index, visible);
  }
}

void RadarChartLabels::SetLabelVisible(int index, bool visible) {
  if (const Ref<Label> label = GetLabel(index)) label->GetNode().SetActive(visible);
}

Ref<Label> RadarChartLabels::GetLabel(int index) const {
  return index >= 0 && index < std::ssize(_labels) ? _labels[index] : nullptr;
}

void RadarChartLabels::ClearAllLabels() {
  // The listed labels may lie outside the container, and the container may hold some not yet
  // listed, so both are gathered. That happens before anything is destroyed, so the same label can
  // turn up in both lists.
  for (const std::vector<Ref<Label>>& labels : {std::exchange(_labels, {}), LabelsInContainer()}) {
    for (const Ref<Label>& label : labels) {
      if (label) label->GetNode().DestroyNow();
    }
  }
}

}  // namespace sprout
