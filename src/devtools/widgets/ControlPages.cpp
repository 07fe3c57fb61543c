/*
 * Wires the parts of four demo pages when they start, finding each by the name of its node. Taps
 * change a widget's value or replay its animation, and several pages also call their own handler
 * from Start so that something shows before the first tap. On the values page one slider is the
 * source, and Update copies it to two gauges. On the radar page a change of the slider leads
 * through ShowAxes to Regrow.
 */
#include "devtools/widgets/ControlPages.h"

#include "engine/motion/TweenShortcuts.h"
#include "engine/system/Random.h"
#include "ui/widgets/buttons/QButton.h"
#include "ui/widgets/choosers/ChooseMultipleController.h"
#include "ui/widgets/radar/RadarChartLabels.h"
#include "ui/widgets/texts/RichTextTyper.h"
#include "ui/widgets/texts/TextAdjust.h"
#include "ui/widgets/texts/TextNumber.h"
#include "ui/widgets/values/Binders.h"
#include "ui/widgets/values/ExpSlider.h"
#include "ui/widgets/values/Gauges.h"

namespace sprout {
namespace {

constexpr float FillSeconds = 0.8f;
constexpr float PunchSeconds = 0.35f;
constexpr float PunchSize = 0.3f;
constexpr Vec2 RefusalReach{14, 0};

constexpr float WaterPerPour = 35;
constexpr float FirstLevelExp = 100;
constexpr float ExtraExpPerLevel = 20;
constexpr float ExpPerStudy = 150;
constexpr float SampleSetting = 4;
constexpr float SampleBrightness = 65;
constexpr int SampleHarvest = 64950;
constexpr float RatePerHarvest = 1.25f;

constexpr float SecondsPerCharacter = 0.06f;
constexpr float CharactersPerSecond = 30;

constexpr float LeastStat = 35;
constexpr float ReferenceStat = 80;
constexpr float GreatestStat = 100;

}  // namespace

void KitPage::Start() {
  OnTap("Open", [this] { _dialog->SetActive(true); });
  // Each button found below the dialog at this point closes it, so none needs a name here.
  for (const Ref<Button>& button : _dialog->GetComponentsInChildren<Button>()) {
    button->Clicked.Add(this, [this] { _dialog->SetActive(false); });
  }
  OnTap("Count", [this] { Part<QButton>("Count").SetText(fmt::format("点了 {} 次", ++_taps)); });
  // Reads the dot's own flag, not whether its parents are active, so that each tap flips it.
  OnTap("Quests", [this] { Part("Dot").SetActive(!Part("Dot").IsActiveSelf()); });

  auto& seeds = Part<ChooseMultipleController>("Seeds");
  // Both handlers are in place before the first choice below, so that a change it reports reaches
  // the tally.
  seeds.OnChangeSelectList = {this, &KitPage::ShowChosenCount};
  seeds.OnClickInvalidChooseEntity = [](Ref<ChooseEntity> entry) {
    PunchPosition(entry->GetNode().Find("Face/Icon"), RefusalReach, PunchSeconds);
  };
  seeds.ActiveChoose(0);
}

void KitPage::ShowChosenCount() {
  const auto& seeds = Part<ChooseMultipleController>("Seeds");
  Part<Label>("Tally").SetText(fmt::format("已选 {}/{}", seeds.ChooseSelectCount(), seeds.ChooseMaxCount()));
}

void ValuesPage::Start() {
  Part<ProgressBar>("Loading").Init();
  OnTap("Pour", &ValuesPage::Pour);
  Pour();
  SetUpExperience();
  Part<GameSlider>("Pots").SetValue(SampleSetting);
  Part<SliderBinder>("Light").SetValue(SampleBrightness);
  Part<IntFieldBinder>("Yield").SetValue(SampleHarvest);
  OnTap("Harvest", &ValuesPage::Harvest);
  // Must follow the setting of the yield, which it reads and adds to the total.
  Harvest();
}

// The other two gauges follow the first as it fills.
void ValuesPage::Update() {
  const Slider& water = Part<Slider>("Water");
  // The progress bar takes the filled share, the hearts the raw value on the water slider's own
  // scale.
  Part<ProgressBar>("Loading").SetProgress(water.Fraction());
  Part<HpSlider>("Hearts").SetValue(water.Value());
}

void ValuesPage::SetUpExperience() {
  auto& bar = Part<ExpSlider>("Exp");
  // Starts at level 1 with 50 experience. The function gives 100 for level 1, 120 for level 2 and
  // 140 for level 3.
  bar.InitExpSlider(1, FirstLevelExp / 2,
                    [](int level) { return FirstLevelExp + float(level - 1) * ExtraExpPerLevel; });
  const auto showLevel = [this] {
    Part<Label>("Level").SetText(std::to_string(Part<ExpSlider>("Exp").CurLevel()));
    // A level gained during the last punch would otherwise punch from a half-swollen badge, so the
    // old tween is ended and the scale put back to 1 first.
    Tween::KillAllOf(&Part("Badge"));
    Part("Badge").SetLocalScale(Vec3(1));
    PunchScale(Part("Badge"), Vec3(PunchSize), PunchSeconds);
  };
  bar.OnLevelUp = {this, showLevel};
  OnTap("Study", [this] { Part<ExpSlider>("Exp").AdditionExp(ExpPerStudy, FillSeconds); });
}

void ValuesPage::Pour() {
  auto& water = Part<GameSlider>("Water");
  // Adds 35 while the slider is below its maximum; once it is full, the next pour empties it. With
  // a maximum of 100, a pour at 70 aims at 105, past the end.
  water.ToValue(water.Value() < water.MaxValue() ? water.Value() + WaterPerPour : 0, FillSeconds);
}

void ValuesPage::Harvest() {
  TextNumberExtension::AddNumber(Part<TextNumber>("Total"), float(Part<IntFieldBinder>("Yield").Value()), FillSeconds);
  auto& rate = Part<TextNumber>("Rate");
  rate.ToNumber("x{0}", rate.Number() + RatePerHarvest, FillSeconds);
}

void TextsPage::Start() {
  OnTap("Quickly", [this] { Part<RichTextTyper>("Typed").ShowText(1); });
  OnTap("Slowly", [this] { Part<RichTextTyper>("Typed").ShowTextFixed(SecondsPerCharacter); });
  OnTap("Skip", [this] { Part<RichTextTyper>("Typed").SkipAnim(); });
  OnTap("Next", &TextsPage::Advance);
  Part<RichTextTyper>("Typed").ShowText(1);
  Advance();
}

void TextsPage::Advance() {
  auto& line = Part<TextAdjust>("Line");
  // A tap while a line is still typing only completes it and uses up no line; the tap after that
  // brings the next.
  if (line.IsPlaying()) {
    line.CompleteStop();
  } else {
    // The remainder wraps the counter, so three lines come as 0, 1, 2, 0. There must be at least
    // one line, since a remainder by zero is undefined.
    line.ShowText(_lines[_nextLine++ % _lines.size()], CharactersPerSecond);
  }
}

void RadarPage::Start() {
  Part<RadarChartLabels>("Chart").SetCustomFormatter(
      [](const std::string& label, float value) { return fmt::format("{} {:.0f}", label, value); });
  auto& axes = Part<GameSlider>("Axes");
  // The minimum and the listener come before the value, so that the value is set within its range
  // and a change it raises already reaches ShowAxes.
  axes.SetMinValue(RadarChartGraphic::MinDimensions);
  axes.OnValueChange.Add(this, &RadarPage::ShowAxes);
  axes.SetValue(float(Part<RadarChartGraphic>("Chart").DimensionCount()));
  OnTap("Regrow", &RadarPage::Regrow);
}

void RadarPage::ShowAxes(float count) {
  auto& chart = Part<RadarChartGraphic>("Chart");
  // The cast drops a fraction, so 5.9 gives 5 axes. The loop below then asks the chart for its
  // count instead of trusting the slider.
  chart.SetDimensionCount(int(count));
  for (int index = 0; index < chart.DimensionCount(); ++index) {
    // There must be a name for each axis, because at() throws when the index is past the end; this
    // limits the slider's maximum. The axis keeps its present value here.
    chart.SetDimension(index, _names.at(index), 0, GreatestStat, ReferenceStat, chart.GetValue(index));
  }
  // Needs the new names and count, so it follows the loop.
  Part<RadarChartLabels>("Chart").RebuildLabels();
  Regrow();
}

void RadarPage::Regrow() {
  auto& chart = Part<RadarChartGraphic>("Chart");
  for (int index = 0; index < chart.DimensionCount(); ++index) {
    // Each axis gets its own target between 35 and 100. OutBack runs a little past the target
    // before it settles.
    chart.SetValueAnimated(index, Random::Range(LeastStat, GreatestStat), FillSeconds, Ease::OutBack);
  }
}

}  // namespace sprout
