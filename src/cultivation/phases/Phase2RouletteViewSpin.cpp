// The spin that presents a roulette result on the machine.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "cultivation/cardkit/CardMotionTarget.h"
#include "cultivation/cardkit/PlantV3CardFreeFallExit.h"
#include "cultivation/cardkit/PlantV3LabelHelper.h"
#include "cultivation/cardkit/V3CardAnimHelper.h"
#include "cultivation/engine/chips/PlantV3ProtocolChipCatalog.h"
#include "cultivation/phases/Phase2RouletteView.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/flow/Waits.h"
#include "game/startup/audio/AudioManagerExpend.h"
#include "ui/panels/floating/TextHudData.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {

namespace {

constexpr float MachinePulseScale = 1.035f;
constexpr float MachinePulseSeconds = 0.1f;
constexpr float LockBumpScale = 1.06f;
// Seconds that the stopped reels stay in view before the flow ends when no extra cards are dealt.
constexpr float PauseWithoutExtraCards = 1;
// What a slow shift can gain over a fast one: 0.28 - 0.055 = 0.225 s.
constexpr float SlowShiftRange =
    Phase2RouletteView::Phase2ReelSlowShiftSeconds - Phase2RouletteView::Phase2ReelFastShiftSeconds;
constexpr const char* ExtraResolvingStatus = "额外牌结算中...";
constexpr const char* DismissingStatus = "卡退场中...";

// Maps 0 to 0, 0.5 to 0.5 and 1 to 1 with a slow start and end; 0.25 gives about 0.146. The exact
// end values let a row land on its position without a jump.
float EaseInOutSine(float t) {
  return -(std::cos(std::numbers::pi_v<float> * t) - 1) / 2;
}

Color WithAlphaScaled(Color color, float factor) {
  return {color.r, color.g, color.b, color.a * factor};
}

Color LerpColor(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

// A fixed string hash, so that equal labels seed alike on every machine.
uint32_t HashLabel(std::string_view text) {
  // FNV-1a: xor the byte in, then multiply, with unsigned wrap-around as part of the hash. An
  // empty label returns the start value.
  uint32_t hash = 2166136261u;
  for (const char character : text) {
    // The cast keeps bytes above 127, which UTF-8 Chinese labels contain, from being sign-extended
    // where char is signed; without it the seed would differ between platforms.
    hash ^= uint8_t(character);
    hash *= 16777619u;
  }
  return hash;
}

// Handed to the card flow as its score callback. Zero points show nothing; 5 becomes "+5", while
// -3 already brings its own minus sign.
void ShowExtraCardScore(const PlantV3Card& /*card*/, int points, Vec2 screenPosition) {
  if (points == 0) return;
  const std::string text = points > 0 ? FormatText("+{0}", points) : FormatText("{0}", points);
  EventManager::Instance()->SendEvent(
      GameEventCode::ShowTextHud, TextHudData(TextHudType::CardGainBaseScore, text, "底分", screenPosition, /*scale=*/1,
                                              /*enableRandomTilt=*/false, TextHudData::DefaultMaxTilt));
}

}  // namespace

// Timing.

float Phase2RouletteView::EffectiveSpinDuration(float spinSeconds) {
  return std::max(spinSeconds, Phase2ReelMinSpinDurationSeconds);
}

float Phase2RouletteView::ShiftLengthAt(float elapsed, float fastSeconds, float spinSeconds) {
  if (elapsed <= fastSeconds) return Phase2ReelFastShiftSeconds;
  // The 0.01 floor avoids a division by zero when the fast part fills the whole spin, and the
  // clamp holds the length at 0.28 s past the end.
  const float t = std::clamp((elapsed - fastSeconds) / std::max(spinSeconds - fastSeconds, 0.01f), 0.0f, 1.0f);
  return Phase2ReelFastShiftSeconds + SlowShiftRange * std::min(t * t, 1.0f);
}

std::array<float, Phase2RouletteView::ReelCount> Phase2RouletteView::ReelStopTimes(float spinSeconds) {
  const float total = EffectiveSpinDuration(spinSeconds);
  const float fast = Phase2ReelFastDurationRatio * total;
  return {fast + Phase2ReelFirstStopSlowRatio * (total - fast), fast + Phase2ReelSecondStopSlowRatio * (total - fast),
          total};
}

// Works backwards from the stop: the final shift and both halves of the lock bump are taken off,
// and whole shifts fill what is left. For the first reel of a 1.5 s spin that is 1.1625 - 0.147 -
// 0.16, about 0.855 s, which holds 15 shifts; a sixteenth would run over.
Phase2RouletteView::ReelPlan Phase2RouletteView::PlanReel(float stopTime, float fastSeconds, float spinSeconds) {
  ReelPlan plan;
  plan.FinalShiftSeconds = ShiftLengthAt(stopTime, fastSeconds, spinSeconds);
  // The floor leaves room for one fast shift, so the reel turns at least once before its final
  // shift even when the stop comes very early.
  const float spinTime =
      std::max(stopTime - plan.FinalShiftSeconds - Phase2ReelLockScaleOutSeconds - Phase2ReelLockScaleBackSeconds,
               Phase2ReelFastShiftSeconds);
  plan.SpinSeconds = spinTime;
  float elapsed = 0;
  // The loop ends because a shift lasts at least 0.055 s. SpinReelAsync adds up the same lengths
  // from zero, so a change to one loop must be made in the other.
  while (true) {
    const float shift = ShiftLengthAt(elapsed, fastSeconds, spinSeconds);
    if (elapsed + shift > spinTime) break;
    elapsed += shift;
    ++plan.SpinShiftCount;
  }
  return plan;
}

// The final values and the seed.

std::array<Phase2RouletteView::ReelEntry, Phase2RouletteView::ReelCount> Phase2RouletteView::BuildFinalHitValues(
    const Phase2RouletteResult& result) {
  std::array<ReelEntry, ReelCount> values;
  values[0] = {.Text = PlantV3LabelHelper::FormatMultiplierValue(result.Multiplier)};
  values[1] = {.Text = PlantV3LabelHelper::GetExtraLabel(result.ExtraLabel)};
  // The multiplier and extra option leave the icon path empty and the rarity Normal; the chip
  // fills in those parts too.
  if (const PlantV3ProtocolChipDefinition* chip = PlantV3ProtocolChipCatalog::Get(result.ProtocolChipId)) {
    values[ChipReelIndex] = {.Text = PlantV3LabelHelper::ColorProtocolChipName(chip),
                             .IconPath = result.ProtocolChipIconPath,
                             .Rarity = chip->Rarity};
  } else {
    // Without a catalog entry the reel shows the label for no trait at Normal rarity, yet keeps
    // the icon path that the result carries.
    values[ChipReelIndex] = {.Text = PlantV3LabelHelper::GetTraitLabel(TraitType::None),
                             .IconPath = result.ProtocolChipIconPath};
  }
  return values;
}

// Folds multiplier, trait and label together with factors of 31, so their order matters. The
// multiplier counts in hundredths: 1.5 becomes 150, and with a trait value of 0 the sum before the
// label is (527 + 150) * 31 * 31 = 650597. The arithmetic is unsigned because it may wrap, which
// signed integers must not do.
int32_t Phase2RouletteView::BuildSymbolSeed(const Phase2RouletteResult& result) {
  const uint32_t multiplier = uint32_t(RoundToInt(double(result.Multiplier) * 100.0));
  const uint32_t trait = uint32_t(result.Trait);
  const uint32_t label = HashLabel(PlantV3LabelHelper::GetExtraLabel(result.ExtraLabel));
  const uint32_t seed = ((17u * 31u + multiplier) * 31u + trait) * 31u + label;
  return int32_t(seed);
}

// The flow.

Task<> Phase2RouletteView::PlayPhase2FlowAsync(std::shared_ptr<const Phase2RouletteResult> result,
                                               std::shared_ptr<const PlantV3Host> host) {
  if (!result) co_return;
  // Taken after the null check, so a call without a result leaves a running spin alone. Raising
  // the number makes older spins stale, and this copy tells the flow whether it is still the
  // current one.
  const int spin = ++_spinVersion;
  // Not awaited: the lever falls while the machine shakes and the reels turn.
  DropLeverAsync();
  ShakeMachine(LeverUiShakeDuration, LeverUiShakeScale);
  if (yaoganAnimator) yaoganAnimator->SetTrigger(YaoganAnimatorTrigger);

  co_await PlayRollAsync(spin, result, host);
  // A spin that was replaced or hidden during the roll must not go on to deal its cards.
  if (IsStale(spin)) co_return;

  if (!result->ExtraCards.empty() && _cardHelper && extraCardTarget) {
    // The helper's cards own clones; the lists go by value, as the flow outlives this frame.
    co_await _cardHelper->PlayResolvedCardsFlowAsync(
        extraCardTarget, result->ExtraCards, result->ResolvedSnapshots, /*waitForRevealClick=*/false,
        /*readyStatus=*/"", ExtraResolvingStatus, /*statusText=*/{}, /*onSnapshotApply=*/{}, phase2DealStartAnchor,
        phase2DealStartCardOffset, &ShowExtraCardScore, /*playDismissOnFinish=*/true, DismissingStatus);
  } else {
    // Also taken when there are cards but no helper or no target to deal them with.
    co_await Delay(PauseWithoutExtraCards);
  }
}

Task<> Phase2RouletteView::DropLeverAsync() {
  if (!phase2Button) co_return;
  const int version = _leverVersion;
  // Without the fall component the lever skips the animation and is hidden at once.
  if (const Ref<PlantV3CardFreeFallExit> fall = phase2Button->GetComponent<PlantV3CardFreeFallExit>()) {
    co_await fall->PlayAsync();
  }
  // A restore of the machine since then has put the lever back for good.
  if (IsDestroyed() || version != _leverVersion || !phase2Button) co_return;
  phase2Button->GetNode().SetActive(false);
}

void Phase2RouletteView::ShakeMachine(float duration, float scale) {
  if (!feedbackRootShake) return;
  feedbackRootShake->RefreshStartPos();
  feedbackRootShake->ShakeFor(duration, scale);
}

Task<> Phase2RouletteView::PlayRollAsync(int spin, std::shared_ptr<const Phase2RouletteResult> result,
                                         std::shared_ptr<const PlantV3Host> host) {
  // The reels must exist before the final rows are drawn, as their count bounds the loops below.
  EnsureWidgets();
  if (_cardHelper && machineRoot && machineRoot->IsActiveInHierarchy()) PulseMachineAsync();

  const std::array<ReelEntry, ReelCount> finalHits = BuildFinalHitValues(*result);
  // Going through uint32_t first keeps a negative seed from being sign-extended: -1 becomes
  // 4294967295, not the largest 64-bit value.
  const auto random = std::make_shared<RandomStream>(uint64_t(uint32_t(BuildSymbolSeed(*result))));

  // The new sound replaces the handle, so a loop still playing is stopped first; afterwards
  // nothing here could reach it.
  StopSpinSound();
  _spinSound = AudioManagerExpend::PlaySoundEffect(SeAudio::Gameplay_Slot_Start_01, 1, 0, /*loop=*/true);

  const float total = EffectiveSpinDuration(rouletteSpinDurationSeconds);
  const float fast = Phase2ReelFastDurationRatio * total;
  RunContinuousShakeAsync(total);

  // The error is kept until the shake and the looping sound have been ended, so both clean-up
  // steps run whether the reels finish or throw; it is then passed on to the caller.
  std::exception_ptr failure;
  try {
    const std::array<float, ReelCount> stops = ReelStopTimes(rouletteSpinDurationSeconds);
    // All the final rows are drawn first; then the reels draw from the same stream as their shifts come due.
    const int reelCount = std::min(ReelCount, int(_reels.size()));
    std::array<ReelRows, ReelCount> finalRows;
    for (int index = 0; index < reelCount; ++index)
      finalRows[index] = BuildFinalRows(index, finalHits[index], host.get(), *random);
    std::vector<Task<>> reels;
    for (int index = 0; index < reelCount; ++index) {
      reels.push_back(
          SpinReelAsync(spin, index, stops[index], fast, total, finalHits[index], finalRows[index], host, random));
    }
    co_await WhenAll(std::move(reels));
  } catch (...) {
    failure = std::current_exception();
  }
  // The shake loop sees the new number after its current wait and ends.
  ++_continuousShakeVersion;
  StopSpinSound();
  if (failure) std::rethrow_exception(failure);
}

// Scales from the stored visible scale rather than the present one, so repeated pulses do not add
// up. The caller has checked the helper and the root.
Task<> Phase2RouletteView::PulseMachineAsync() {
  const Vec3 visible = _machineVisibleScale;
  co_await _cardHelper->AnimateScaleAsync(machineRoot, visible, visible * MachinePulseScale, MachinePulseSeconds,
                                          &V3CardAnimHelper::EaseOutBack);
  if (IsDestroyed() || !machineRoot) co_return;
  co_await _cardHelper->AnimateScaleAsync(machineRoot, visible * MachinePulseScale, visible, MachinePulseSeconds,
                                          &V3CardAnimHelper::EaseOutCubic);
}

Task<> Phase2RouletteView::SpinReelAsync(int spin, int reelIndex, float stopTime, float fastSeconds, float spinSeconds,
                                         ReelEntry finalHit, ReelRows finalRows,
                                         std::shared_ptr<const PlantV3Host> host,
                                         std::shared_ptr<RandomStream> random) {
  if (reelIndex < 0 || reelIndex >= int(_reels.size())) co_return;
  const ReelPlan plan = PlanReel(stopTime, fastSeconds, spinSeconds);

  float elapsed = 0;
  for (int shift = 0; shift < plan.SpinShiftCount; ++shift) {
    // Uses the planned lengths, not the measured time, so a slow frame delays the reel but leaves
    // its shift count and its slowing down as planned.
    const float seconds = ShiftLengthAt(elapsed, fastSeconds, spinSeconds);
    // Although the top row alone is shown, building the other two also draws from the shared
    // stream, so picking a single symbol here would change those that follow.
    const ReelRows rows = BuildRandomRows(reelIndex, host.get(), *random);
    co_await ShiftRowAsync(spin, reelIndex, rows.Top, ValueColor(reelIndex, rows.Top.Text, /*spinning=*/true, false),
                           seconds);
    if (IsStale(spin)) co_return;
    elapsed += seconds;
  }

  // The final hit comes down from the top row and the final bottom stands on the hit line, so that one more shift
  // leaves the reel on its result.
  const Color hitColor = ValueColor(reelIndex, finalHit.Text, false, /*done=*/true);
  const Color sideColor = WithAlphaScaled(hitColor, Phase2ReelSideAlpha);
  {
    RuntimeReel& reel = _reels[reelIndex];
    SetReelEntry(reel.Texts[Top], reel.Icons[Top], finalHit, hitColor, /*isHit=*/true, reel.Positions[Top]);
    SetReelEntry(reel.Texts[Hit], reel.Icons[Hit], finalRows.Bottom, sideColor, /*isHit=*/false, reel.Positions[Hit]);
    // The entries change along with the labels: the shift takes its new hit and bottom from them
    // and repaints the rows, so old entries would bring back the last random symbols.
    reel.Entries.Top = finalHit;
    reel.Entries.Hit = finalRows.Bottom;
  }
  co_await ShiftRowAsync(spin, reelIndex, finalRows.Top, hitColor, plan.FinalShiftSeconds);
  if (IsStale(spin)) co_return;

  // Starts as the result lands and runs beside the bump. It comes before the helper check, so a
  // reel without a helper or root still shakes the machine.
  RunLockShakeAsync();
  const Ref<Node> root = _reels[reelIndex].Root;
  const Vec3 base = _reels[reelIndex].BaseScale;
  if (!_cardHelper || !root) co_return;
  // The bump goes out to 1.06 and back in 0.08 s each, the 0.16 s that PlanReel set aside.
  co_await _cardHelper->AnimateScaleAsync(root, base, base * LockBumpScale, Phase2ReelLockScaleOutSeconds,
                                          &V3CardAnimHelper::EaseOutBack);
  if (IsStale(spin) || !root) co_return;
  co_await _cardHelper->AnimateScaleAsync(root, base * LockBumpScale, base, Phase2ReelLockScaleBackSeconds,
                                          &V3CardAnimHelper::EaseOutCubic);
}

// Moves a label and its icon as one. With a shown icon, a row position of (0, 100) and the default
// offsets, the icon goes to (0, 124) and a separate label to (0, 56); without one the label takes
// the row position itself. A missing label leaves the icon where it is too.
void Phase2RouletteView::PlaceMoving(const Ref<Label>& text, const Ref<Image>& icon, Vec2 position, Color color,
                                     float scale) {
  if (!text) return;
  text->SetColor(color);
  const bool iconShown = icon && icon->IsEnabled();
  if (!iconShown) {
    text->GetNode().SetAnchoredPosition(position);
    text->GetNode().SetLocalScale(Vec3(scale));
    return;
  }
  Node& iconNode = icon->GetNode();
  iconNode.SetAnchoredPosition(position + chipReelIconOffset);
  iconNode.SetLocalScale(Vec3(scale));
  // White keeps the icon's own colours, while its alpha follows the row's fade.
  icon->SetColor({1, 1, 1, color.a});
  // A label inside the icon inherits its movement and scale, so it gets the bare offset and scale
  // 1. Scaling it as well would shrink a side row twice, to 0.92 * 0.92 = 0.8464.
  if (TextSitsInIcon(text, icon)) {
    text->GetNode().SetAnchoredPosition(chipReelTextOffset);
    text->GetNode().SetLocalScale(Vec3(1));
  } else {
    text->GetNode().SetAnchoredPosition(position + chipReelTextOffset);
    text->GetNode().SetLocalScale(Vec3(scale));
  }
}

Task<> Phase2RouletteView::ShiftRowAsync(int spin, int reelIndex, ReelEntry entering, Color hitColor, float seconds) {
  if (reelIndex < 0 || reelIndex >= int(_reels.size())) co_return;
  const Color sideColor = WithAlphaScaled(hitColor, Phase2ReelSideAlpha);
  {
    RuntimeReel& reel = _reels[reelIndex];
    SetReelEntry(reel.Texts[Enter], reel.Icons[Enter], entering, sideColor, /*isHit=*/false, reel.Positions[Enter]);
    PlaceMoving(reel.Texts[Enter], reel.Icons[Enter], reel.Positions[Enter], sideColor, Phase2ReelSideScale);
  }

  float elapsed = 0;
  while (true) {
    if (IsStale(spin)) co_return;
    // Taken again after each wait, as a reference held across it would dangle if the vector were
    // rebuilt.
    RuntimeReel& reel = _reels[reelIndex];
    // The floor keeps a length of zero from dividing by zero; such a shift ends on the next frame.
    const float t = std::clamp(elapsed / std::max(seconds, 0.0001f), 0.0f, 1.0f);
    const float p = EaseInOutSine(t);
    const auto& at = reel.Positions;
    PlaceMoving(reel.Texts[Enter], reel.Icons[Enter], glm::mix(at[Enter], at[Top], p), sideColor, Phase2ReelSideScale);
    PlaceMoving(reel.Texts[Top], reel.Icons[Top], glm::mix(at[Top], at[Hit], p), LerpColor(sideColor, hitColor, p),
                Lerp(Phase2ReelSideScale, 1.0f, p));
    PlaceMoving(reel.Texts[Hit], reel.Icons[Hit], glm::mix(at[Hit], at[Bottom], p), LerpColor(hitColor, sideColor, p),
                Lerp(1.0f, Phase2ReelSideScale, p));
    // Index RowCount is the exit position, one more than there are labels, so the old bottom row
    // slides out below.
    PlaceMoving(reel.Texts[Bottom], reel.Icons[Bottom], glm::mix(at[Bottom], at[RowCount], p), sideColor,
                Phase2ReelSideScale);
    // Checked after placing, so the rows are drawn at their exact end positions before the loop
    // stops.
    if (t >= 1) break;
    co_await NextFrame();
    elapsed += Time::UnscaledDelta();
  }

  // The labels and their icons change rows together: the one that left at the bottom waits above for the next.
  RuntimeReel& reel = _reels[reelIndex];
  // Works from a copy, as the slots overwrite one another. Labels A, B, C, D from enter to bottom
  // become D, A, B, C.
  const auto rotate = [](auto& slots) {
    auto old = slots;
    slots[Enter] = old[Bottom];
    slots[Top] = old[Enter];
    slots[Hit] = old[Top];
    slots[Bottom] = old[Hit];
  };
  rotate(reel.Texts);
  rotate(reel.Icons);
  // The right side is built in full from the old entries before it is assigned, so the old top
  // becomes the hit and the old hit the bottom.
  reel.Entries = {.Top = entering, .Hit = reel.Entries.Top, .Bottom = reel.Entries.Hit};
  SetReelEntry(reel.Texts[Top], reel.Icons[Top], reel.Entries.Top, sideColor, /*isHit=*/false, reel.Positions[Top]);
  SetReelEntry(reel.Texts[Hit], reel.Icons[Hit], reel.Entries.Hit, hitColor, /*isHit=*/true, reel.Positions[Hit]);
  SetReelEntry(reel.Texts[Bottom], reel.Icons[Bottom], reel.Entries.Bottom, sideColor, /*isHit=*/false,
               reel.Positions[Bottom]);
  HideEnterSlot(reel);
}

Task<> Phase2RouletteView::RunContinuousShakeAsync(float seconds) {
  // Raised before the length check so that a length of zero still ends an older loop; the second
  // raise gives this loop its own number. A 1.5 s spin makes 11 pulses, at 0, 0.14 and so on up to
  // 1.4 s.
  ++_continuousShakeVersion;
  if (seconds <= 0) co_return;
  const int version = ++_continuousShakeVersion;
  float elapsed = 0;
  while (elapsed < seconds && version == _continuousShakeVersion) {
    if (!_lockShakeRunning) ShakeMachine(RouletteContinuousShakePulseDuration, RouletteContinuousShakeScale);
    co_await DelayUnscaled(RouletteContinuousShakeInterval);
    if (IsDestroyed()) co_return;
    elapsed += RouletteContinuousShakeInterval;
  }
}

Task<> Phase2RouletteView::RunLockShakeAsync() {
  // While this is set the continuous loop skips its pulses, since a weak one of 0.08 would
  // otherwise start over the result shake of 0.36.
  _lockShakeRunning = true;
  ShakeMachine(ReelResultShakeDuration, ReelResultShakeScale);
  co_await DelayUnscaled(ReelResultShakeDuration);
  if (IsDestroyed()) co_return;
  _lockShakeRunning = false;
}

}  // namespace sprout
