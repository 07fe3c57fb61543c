/*
 * Holds the chart's axes and values, and works out where each axis points. EnsureInitialized
 * brings the count, the gradient and the list of axes into agreement, and the methods that index
 * the list rely on that. A value is either set at once or moved by a tween of its axis; both ways
 * end by marking the mesh dirty and emitting a signal. The drawing reads the same list when the
 * mesh is next built.
 */
#include "ui/widgets/radar/RadarChartGraphic.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace sprout {
namespace {

constexpr float FullTurn = 360;
constexpr float NewAxisReference = 80;
constexpr float InnermostReference = 0.5f;

}  // namespace

void RadarChartGraphic::EnsureInitialized() {
  if (_valueGradient.IsEmpty()) _valueGradient = RadarChartConfig::CreateDefaultGradient();
  // Stores the clamped count, so that from here on the field and the list's length are equal.
  _dimensionCount = DimensionCount();
  // Axes already there keep their data, and new ones are appended with labels numbered from 1.
  // Lowering the count drops the last axes with their data; raising it again brings defaults.
  while (std::ssize(_dimensions) < _dimensionCount) {
    _dimensions.push_back({.label = fmt::format("维度{}", _dimensions.size() + 1), .referenceValue = NewAxisReference});
  }
  _dimensions.resize(_dimensionCount);
}

bool RadarChartGraphic::CheckIndex(int index) {
  EnsureInitialized();
  if (index >= 0 && index < _dimensionCount) return true;
  Log::Warning("[RadarChart] 索引越界: {}，有效范围: 0~{}", index, _dimensionCount - 1);
  return false;
}

void RadarChartGraphic::SetDimensionCount(int count) {
  _dimensionCount = count;
  EnsureInitialized();
  SetAllDirty();
}

void RadarChartGraphic::SetRadius(float radius) {
  _radius = std::max(radius, 0.0f);
  SetAllDirty();
}

void RadarChartGraphic::SetReferencePosition(float position) {
  // Below a half or above 1 is brought to the nearer limit: 0.3 becomes 0.5.
  _referencePosition = Clamp(position, InnermostReference, 1);
  SetAllDirty();
}

void RadarChartGraphic::SetValue(int index, float value) {
  if (!CheckIndex(index)) return;
  // Must come before the new value is stored, or a running tween would go on to overwrite it.
  StopAnimation(index);
  _dimensions.at(index).value = value;
  SetAllDirty();
  OnDataChanged.Emit();
}

void RadarChartGraphic::SetValues(std::span<const float> values) {
  EnsureInitialized();
  // Surplus values are ignored, and axes without a value keep theirs.
  for (int index = 0; index < std::min(int(values.size()), _dimensionCount); ++index) {
    StopAnimation(index);
    _dimensions.at(index).value = values[index];
  }
  SetAllDirty();
  OnDataChanged.Emit();
}

void RadarChartGraphic::SetDimension(int index, std::string label, float minValue, float maxValue, float referenceValue,
                                     float value) {
  if (!CheckIndex(index)) return;
  _dimensions[index] = {std::move(label), minValue, maxValue, referenceValue, value};
  SetAllDirty();
  OnDataChanged.Emit();
}

void RadarChartGraphic::SetValueAnimated(int index, float value, float duration, BasilEaseMethod ease) {
  if (!CheckIndex(index)) return;
  BasilTween& tween = TweenOf(index);
  // Starts from the value shown now, so that animating an axis again midway does not make it jump
  // back.
  tween.RefreshValue(_dimensions[index].value, value);
  tween.TweenOption()->Duration = duration;
  tween.SetEase(ease);
  // Set anew on each call, since it captures this call's target. The end emits OnDataChanged,
  // while the steps in between emit OnDataUpdating.
  tween.SetOnComplete({this, [this, index, value] { ShowAnimatedValue(index, value, OnDataChanged); }});
  tween.Start(0);
}

void RadarChartGraphic::SetValuesAnimated(std::span<const float> values, float duration, BasilEaseMethod ease) {
  for (int index = 0; index < std::min(int(values.size()), DimensionCount()); ++index) {
    SetValueAnimated(index, values[index], duration, ease);
  }
}

void RadarChartGraphic::StopAnimation(int index) {
  // Checked against the tween array, which has MaxDimensions slots whatever the present number of
  // axes is.
  if (index < 0 || index >= MaxDimensions) return;
  if (_valueTweens[index] && _valueTweens[index]->IsPlaying()) _valueTweens[index]->End();
}

BasilTween& RadarChartGraphic::TweenOf(int index) {
  std::shared_ptr<BasilTween>& tween = _valueTweens[index];
  if (!tween) {
    // Captures the index and not the axis itself, as the list of axes may be resized while the
    // tween lives.
    const auto step = [this, index](float value) { ShowAnimatedValue(index, value, OnDataUpdating); };
    tween = BasilTween::Create({this, step}, 0.0f, 0.0f, BasilTweenOptions::Create(TweenType::Ui));
  }
  return *tween;
}

void RadarChartGraphic::ShowAnimatedValue(int index, float value, const Signal<>& event) {
  // A tween may outlast its axis: after going from 6 axes to 4, the tween of index 5 must not
  // write past the end of the list.
  if (!IsActiveAndEnabled() || index >= _dimensionCount) return;
  _dimensions[index].value = value;
  SetAllDirty();
  event.Emit();
}

void RadarChartGraphic::OnDisable() {
  for (const auto& tween : _valueTweens) {
    if (tween) tween->Pause();
  }
}

void RadarChartGraphic::KillTweens() {
  for (auto& tween : _valueTweens) {
    // The slot is emptied before the tween is killed. This runs from both OnDestroy and the
    // destructor, and the second run finds nothing left to kill.
    if (tween) std::exchange(tween, nullptr)->Kill();
  }
}

float RadarChartGraphic::GetValue(int index) {
  return CheckIndex(index) ? _dimensions[index].value : 0;
}

std::vector<float> RadarChartGraphic::GetAllValues() {
  std::vector<float> values(DimensionCount());
  GetAllValues(values);
  return values;
}

void RadarChartGraphic::GetAllValues(std::span<float> buffer) {
  EnsureInitialized();
  // Copies what fits; the rest of a longer buffer is left untouched.
  for (size_t index = 0; index < std::min(buffer.size(), _dimensions.size()); ++index) {
    buffer[index] = _dimensions[index].value;
  }
}

std::vector<RadarDimension> RadarChartGraphic::GetAllDimensions() {
  EnsureInitialized();
  return _dimensions;
}

std::string RadarChartGraphic::GetFormattedLabel(int index) {
  if (!CheckIndex(index)) return {};
  const RadarDimension& axis = _dimensions[index];
  return LabelFormatter ? LabelFormatter(axis.label, axis.value) : FormatText("{0}: {1:F0}", axis.label, axis.value);
}

float RadarChartGraphic::AxisAngle(int index) const {
  // Subtracting makes the axes go clockwise: with an offset of 90 and 4 axes they lie at 90, 0,
  // -90 and -180 degrees.
  return _startAngleOffset - FullTurn / float(DimensionCount()) * float(index);
}

Vec2 RadarChartGraphic::AxisDirection(int index) const {
  const float radians = AxisAngle(index) * RadiansPerDegree;
  return {std::cos(radians), std::sin(radians)};
}

Vec2 RadarChartGraphic::GetVertexLocalPosition(int index, float radiusScale) const {
  return AxisDirection(index) * _radius * radiusScale;
}

Vec3 RadarChartGraphic::GetVertexWorldPosition(int index) {
  // The local position counts from the pivot, so the node's own transform takes it to the world. A
  // bad index gives zero.
  return CheckIndex(index) ? GetNode().LocalToWorld({GetVertexLocalPosition(index), 0}) : Vec3(0);
}

}  // namespace sprout
