/*
 * Builds a column of buttons at the top left of its own canvas and drives a radar chart from them.
 * Start looks up the chart and its labels first, then makes the buttons, each bound to one
 * handler. The handlers that set values read the chart's axes, work out targets from each axis's
 * own range and hand them back, either at once or animated. The animated ones share the duration
 * and the ease, so a change of ease shows from the next animation on. Handlers that need the chart
 * return early when there is none.
 */
#include "devtools/testscenes/RadarChartTestController.h"

#include <fmt/format.h>

#include "devtools/testscenes/TestSceneKit.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/scene/SceneTree.h"
#include "engine/system/Random.h"
#include "engine/ui/layout/Fitters.h"
#include "engine/ui/layout/LayoutItem.h"
#include "engine/ui/layout/LineLayout.h"

namespace sprout {
namespace {

constexpr Color ButtonBackground{0.2f, 0.2f, 0.2f, 0.9f};

// A button whose background takes a colour at rest, under the pointer and pressed.
class RadarTestButton : public Button {
 public:
  Ref<Image> Background;
  Color Normal{0.25f, 0.25f, 0.25f, 0.9f};
  Color Highlighted{0.35f, 0.35f, 0.35f, 0.9f};
  Color Pressed{0.15f, 0.15f, 0.15f, 0.9f};

  // The four pointer handlers work alike: the base button sees the event first, then one flag
  // changes and Show picks the tint again from both flags.
  void OnPointerEnter(const PointerEvent& event) override {
    Button::OnPointerEnter(event);
    _over = true;
    Show();
  }
  void OnPointerExit(const PointerEvent& event) override {
    Button::OnPointerExit(event);
    _over = false;
    Show();
  }
  void OnPointerDown(const PointerEvent& event) override {
    Button::OnPointerDown(event);
    _down = true;
    Show();
  }
  void OnPointerUp(const PointerEvent& event) override {
    Button::OnPointerUp(event);
    _down = false;
    Show();
  }
  void Show() {
    // Pressed outranks highlighted, so a press that slides off the button keeps its pressed tint
    // until OnPointerUp clears the flag.
    if (Background) Background->SetTint(_down ? Pressed : _over ? Highlighted : Normal);
  }

 private:
  bool _over = false;
  bool _down = false;

  FIELDS_DERIVED(RadarTestButton, Button, Background, Normal, Highlighted, Pressed)
};

// The eases that the toggle walks through, in order.
constexpr BasilEaseMethod EaseCycle[] = {BasilEaseMethod::Linear, BasilEaseMethod::OutQuad, BasilEaseMethod::OutBack,
                                         BasilEaseMethod::OutElastic, BasilEaseMethod::OutBounce};

float RandomIn(const RadarDimension& axis) {
  return Random::Range(axis.minValue, axis.maxValue);
}

}  // namespace

void RadarChartTestController::Start() {
  // References that are already set are kept. The chart has to be settled before the labels,
  // because they are searched for beneath its node; with no chart they stay null too.
  if (!_radarChart) _radarChart = SceneTree::Get().FindComponent<RadarChartGraphic>();
  if (!_radarLabels && _radarChart) _radarLabels = _radarChart->GetNode().GetComponentInChildren<RadarChartLabels>();
  CreateTestUI();
}

void RadarChartTestController::CreateTestUI() {
  _testCanvas = TestSceneKit::AddOverlayCanvas("TestCanvas", 100);
  _buttonContainer = Node::Create("ButtonContainer", &_testCanvas->GetNode());
  // Anchor and pivot both sit at the parent's top left corner, so the offset below means 10 units
  // in from the left and 10 down.
  _buttonContainer->SetPlacement({.AnchorMin = {0, 1}, .AnchorMax = {0, 1}, .Pivot = {0, 1}});
  _buttonContainer->SetAnchoredPosition({10, -10});
  const Ref<ColumnLayout> column = _buttonContainer->AddComponent<ColumnLayout>();
  column->SetSpacing(_buttonSpacing);
  column->SetAlign(Align::TopLeft);
  // The column sizes its children, which is why CreateButton gives each one a LayoutItem with a
  // preferred size. With the default values the 11 buttons of 35 and the 10 gaps of 5 add up to a
  // height of 435.
  column->SetControlsSize(true, true);
  column->SetExpands(false, false);
  _buttonContainer->AddComponent<FitToContent>()->SetFits(true, true);

  // The order here is the order of the buttons in the column. Each text also becomes the name of
  // its button's node.
  const std::pair<const char*, void (RadarChartTestController::*)()> buttons[] = {
      {"随机数据 (无动画)", &RadarChartTestController::OnRandomImmediate},
      {"随机数据 (有动画)", &RadarChartTestController::OnRandomAnimated},
      {"重置为 0", &RadarChartTestController::OnResetToZero},
      {"设为基准值", &RadarChartTestController::OnSetToReference},
      {"设为最大值", &RadarChartTestController::OnSetToMax},
      {"递增测试", &RadarChartTestController::OnIncrementTest},
      {"单维度动画", &RadarChartTestController::OnSingleDimensionAnim},
      {"切换缓动函数", &RadarChartTestController::OnToggleEase},
      {"切换混合模式", &RadarChartTestController::OnToggleBlendMode},
      {"切换标签显示", &RadarChartTestController::OnToggleLabels},
      {"打印当前数据", &RadarChartTestController::OnPrintData},
  };
  for (const auto& [text, handler] : buttons) {
    // The handler is captured by value because the table is gone by the time a button is clicked.
    CreateButton(text, [this, handler] { (this->*handler)(); });
  }
}

void RadarChartTestController::CreateButton(const std::string& text, std::function<void()> onClick) {
  const Ref<Node> node = Node::Create(text, _buttonContainer);
  const Ref<Image> background = node->AddComponent<Image>();
  background->SetColor(ButtonBackground);
  const Ref<RadarTestButton> button = node->AddComponent<RadarTestButton>();
  button->Background = background;
  // Gives the resting tint right away; otherwise it would first be applied at a pointer event.
  button->Show();
  node->AddComponent<LayoutItem>()->SetPreferredSize(_buttonSize);
  TestSceneKit::AddLabel(node, text, _buttonFontSize);
  button->Clicked.Add(this, std::move(onClick));
}

// Calls `target` once per axis and keeps the results in axis order, so value i belongs to axis i.
// The chart is used without a check, so callers test it first.
void RadarChartTestController::AnimateAll(const std::function<float(const RadarDimension&)>& target) {
  std::vector<float> values;
  for (const RadarDimension& axis : _radarChart->GetAllDimensions())
    values.push_back(target(axis));
  _radarChart->SetValuesAnimated(values, _animDuration, _easeMethod);
}

void RadarChartTestController::OnRandomImmediate() {
  if (!_radarChart) return;
  std::vector<float> values;
  for (const RadarDimension& axis : _radarChart->GetAllDimensions())
    values.push_back(RandomIn(axis));
  _radarChart->SetValues(values);
  Log::Info("[RadarChart Test] 随机数据（无动画）");
}

void RadarChartTestController::OnRandomAnimated() {
  if (!_radarChart) return;
  AnimateAll(RandomIn);
  Log::Info("[RadarChart Test] 随机数据（动画 {}s, {}）", NumberToText(_animDuration), EnumName(_easeMethod));
}

void RadarChartTestController::OnResetToZero() {
  if (!_radarChart) return;
  // Goes to each axis's minimum, which is 0 only if its range starts there: an axis from 20 to 100
  // ends at 20.
  AnimateAll([](const RadarDimension& axis) { return axis.minValue; });
  Log::Info("[RadarChart Test] 重置为最小值");
}

void RadarChartTestController::OnSetToReference() {
  if (!_radarChart) return;
  AnimateAll([](const RadarDimension& axis) { return axis.referenceValue; });
  Log::Info("[RadarChart Test] 设为基准值");
}

void RadarChartTestController::OnSetToMax() {
  if (!_radarChart) return;
  AnimateAll([](const RadarDimension& axis) { return axis.maxValue; });
  Log::Info("[RadarChart Test] 设为最大值");
}

void RadarChartTestController::OnIncrementTest() {
  if (!_radarChart) return;
  // This is a copy, so the log line below still shows the value from before the animation was
  // started.
  const std::vector<RadarDimension> axes = _radarChart->GetAllDimensions();
  // A chart with no axes has nothing to step through.
  if (axes.empty()) return;
  // The counter only grows and the remainder wraps it: with 5 axes the sixth press is back at axis
  // 0. It also keeps the index valid if the number of axes changes between presses.
  const int index = _currentTestIndex % int(axes.size());
  const RadarDimension& axis = axes[size_t(index)];
  // One step is a fifth of the range, capped at the maximum. On a range of 0 to 100, 50 goes to 70
  // and 90 goes to 100 rather than 110; an axis already at 100 starts again from 0.
  const float target = Approximately(axis.value, axis.maxValue)
                           ? axis.minValue
                           : std::min(axis.value + (axis.maxValue - axis.minValue) * 0.2f, axis.maxValue);
  _radarChart->SetValueAnimated(index, target, _animDuration, _easeMethod);
  Log::Info("[RadarChart Test] 维度 {} ({}): {} -> {}", index, axis.label, FormatNumber(axis.value, "F1"),
            FormatNumber(target, "F1"));
  ++_currentTestIndex;
}

void RadarChartTestController::OnSingleDimensionAnim() {
  if (!_radarChart) return;
  const std::vector<RadarDimension> axes = _radarChart->GetAllDimensions();
  if (axes.empty()) return;
  // Relies on the integer Range leaving out its upper bound: with 5 axes the index has to be 0 to
  // 4.
  const int index = Random::Range(0, int(axes.size()));
  const float target = RandomIn(axes[size_t(index)]);
  _radarChart->SetValueAnimated(index, target, _animDuration, _easeMethod);
  Log::Info("[RadarChart Test] 单维度动画: 维度 {} ({}) -> {}", index, axes[size_t(index)].label,
            FormatNumber(target, "F1"));
}

void RadarChartTestController::OnToggleEase() {
  const auto* found = std::ranges::find(EaseCycle, _easeMethod);
  const bool known = found != std::end(EaseCycle);
  // OutQuad is followed by OutBack, and OutBounce wraps round to Linear. An ease that is not in
  // the cycle also goes to Linear; `known` is tested first so that nothing steps beyond the
  // array's end.
  _easeMethod = known && found + 1 != std::end(EaseCycle) ? *(found + 1) : BasilEaseMethod::Linear;
  Log::Info("[RadarChart Test] 切换缓动函数: {}", EnumName(_easeMethod));
}

void RadarChartTestController::OnToggleBlendMode() {
  Log::Info("[RadarChart Test] 混合模式请在 Inspector 中调整");
}

void RadarChartTestController::OnToggleLabels() {
  if (!_radarChart) return;
  // The first label stands for them all: its state is flipped and the result applied to every
  // label, so they end up alike even if they differed before.
  const Ref<Label> first = _radarLabels ? _radarLabels->GetLabel(0) : Ref<Label>();
  if (!first) return;
  const bool visible = !first->GetNode().IsActiveSelf();
  _radarLabels->SetLabelsVisible(visible);
  Log::Info("[RadarChart Test] 标签显示: {}", BoolToText(visible));
}

void RadarChartTestController::OnPrintData() {
  if (!_radarChart) return;
  Log::Info("===== RadarChart 当前数据 =====");
  const std::vector<RadarDimension> axes = _radarChart->GetAllDimensions();
  // Read once for the whole list, since the display position of every axis is worked out against
  // it.
  const float reference = _radarChart->ReferencePosition();
  for (size_t i = 0; i < axes.size(); ++i) {
    const RadarDimension& axis = axes[i];
    Log::Info("  [{}] {}: {} (范围: {}~{}, 基准: {}, 显示位置: {}, 溢出: {})", i, axis.label,
              FormatNumber(axis.value, "F1"), NumberToText(axis.minValue), NumberToText(axis.maxValue),
              NumberToText(axis.referenceValue), FormatNumber(axis.GetNormalizedDisplayValue(reference), "P0"),
              FormatNumber(axis.GetOverflowRatio(), "P0"));
  }
  Log::Info("================================");
}

}  // namespace sprout
