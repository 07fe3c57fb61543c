/*
 * Spins a wheel of equal sectors so that a chosen logical sector stops under the pointer, and can
 * shuffle where the prizes sit. Callers speak in logical indices; two mutually inverse tables
 * translate these to visual positions, which slot layout, target angle and highlight use. A reset
 * puts the wheel at zero and may shuffle it, so it belongs before a spin. The angle grows
 * clockwise and is stored unwrapped, so it may pass 360 after a spin.
 */
#include "home/heat/views/LotteryWheelComponent.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace sprout {
namespace {

constexpr std::string_view PropHighlightIndex = "_HighlightIndex";
constexpr std::string_view PropSectorCount = "_SectorCount";
// The share of a spin, at most this many degrees, that the slow phase takes.
constexpr float SlowShare = 0.4f;
constexpr float SlowMaxDegrees = 540;

// Works for negative angles too: -90 gives -90 + 360 = 270. Rounding can still yield 360 itself,
// so users that need an index must clamp it.
float Wrap360(float angle) {
  return std::clamp(angle - std::floor(angle / 360) * 360, 0.0f, 360.0f);
}

}  // namespace

void LotteryWheelComponent::Awake() {
  _chance = Random::Fork();
  if (!_wheelImage) _wheelImage = GetComponent<Image>();
  InitIdentityMapping();
  if (_wheelImage && _wheelImage->GetMaterial()) {
    // The wheel writes its sector count and highlight to a copy, leaving the material it was given
    // unchanged.
    _wheelMat = _wheelImage->GetMaterial()->Copy();
    _wheelMat->SetFloat(PropSectorCount, float(_sectorCount));
    _wheelMat->SetFloat(PropHighlightIndex, -1);
    _wheelImage->SetMaterial(_wheelMat);
  }
}

void LotteryWheelComponent::OnEnable() {
  _hasShuffledThisActivation = false;
}

void LotteryWheelComponent::OnDestroy() {
  _spinSequence.Kill();
  _wheelMat.reset();
}

// Reads the pointer's sector back from the angle, also in mid spin. With 45-degree sectors, an
// angle of 300 leaves 60 under the pointer, which is visual sector 1. The clamp covers a wrapped
// value of exactly 360.
int LotteryWheelComponent::CurrentPointerLogicIndex() const {
  if (_sectorCount < 1) return -1;
  const float x = Wrap360(360 - _currentAngle);
  const int visual = std::clamp(int(std::floor(x / DegreesPerSector())), 0, _sectorCount - 1);
  return VisualToLogic(visual);
}

void LotteryWheelComponent::SetWheelAngle(float angle) {
  _currentAngle = angle;
  GetNode().SetLocalEulerAngles(Vec3(0, 0, -angle));
}

void LotteryWheelComponent::SetHighlight(int visualIndex) {
  if (_wheelMat) _wheelMat->SetFloat(PropHighlightIndex, float(visualIndex));
}

void LotteryWheelComponent::InitIdentityMapping() {
  const auto count = size_t(std::max(_sectorCount, 0));
  _logicToVisual.resize(count);
  _visualToLogic.resize(count);
  std::iota(_logicToVisual.begin(), _logicToVisual.end(), 0);
  std::iota(_visualToLogic.begin(), _visualToLogic.end(), 0);
}

// An index outside the table is returned unchanged, so callers get no error for it.
int LotteryWheelComponent::LogicToVisual(int logic) const {
  return logic >= 0 && logic < int(_logicToVisual.size()) ? _logicToVisual[size_t(logic)] : logic;
}

int LotteryWheelComponent::VisualToLogic(int visual) const {
  return visual >= 0 && visual < int(_visualToLogic.size()) ? _visualToLogic[size_t(visual)] : visual;
}

void LotteryWheelComponent::AlignAllSlots() {
  if (_sectorSlots.empty()) return;
  if (!HasMapping()) InitIdentityMapping();
  const float step = DegreesPerSector();
  const int count = std::min(int(_sectorSlots.size()), _sectorCount);
  for (int i = 0; i < count; ++i) {
    const Ref<Node>& slot = _sectorSlots[size_t(i)];
    if (!slot) continue;
    // Counts clockwise from the top to the middle of the sector: with 45-degree sectors and no
    // offset, visual 0 lies at 90 - 22.5 = 67.5 degrees.
    const float theta = 90 - (step * 0.5f + _startAngleOffset + step * float(_logicToVisual[size_t(i)]));
    const float radians = theta * RadiansPerDegree;
    slot->SetAnchoredPosition(_slotDistance * Vec2(std::cos(radians), std::sin(radians)));
    slot->SetLocalEulerAngles(_rotateSlotToFaceOutward ? Vec3(0, 0, theta - 90) : Vec3(0));
  }
}

void LotteryWheelComponent::ShuffleVisuals() {
  if (!HasMapping()) InitIdentityMapping();
  // Swapping entries keeps the table a permutation, so no two prizes share a position. The inverse
  // must be rebuilt afterwards, before the slots are laid out.
  for (int i = _sectorCount - 1; i >= 1; --i) {
    const int j = _chance.Range(0, i + 1);
    std::swap(_logicToVisual[size_t(i)], _logicToVisual[size_t(j)]);
  }
  for (int i = 0; i < _sectorCount; ++i)
    _visualToLogic[size_t(_logicToVisual[size_t(i)])] = i;
  AlignAllSlots();
}

void LotteryWheelComponent::StopImmediate() {
  _spinSequence.Kill();
  // Cleared here because a wheel stopped in mid spin would otherwise refuse the next SpinToSector.
  _isSpinning = false;
}

void LotteryWheelComponent::ResetWheel() {
  StopImmediate();
  SetWheelAngle(0);
  SetHighlight(-1);
  // Later resets in the same activation keep the layout, so prizes don't change places between
  // turns.
  if (_shuffleOnActivate && !_hasShuffledThisActivation) {
    ShuffleVisuals();
    _hasShuffledThisActivation = true;
  }
}

// Returns at once, calling neither callback, if a spin is running or there are no sectors.
Task<> LotteryWheelComponent::SpinToSector(int logicSectorIndex, Callback<> onComplete,
                                           Callback<> onDecelerationStart) {
  if (_isSpinning || _sectorCount < 1) co_return;
  _isSpinning = true;
  _spinSequence.Kill();
  SetHighlight(-1);
  const int visual = LogicToVisual(logicSectorIndex);
  _lastTargetVisualIdx = visual;

  const float step = DegreesPerSector();
  // The stop varies by up to a quarter sector either side of the middle, which keeps it clear of
  // the borders.
  const float jitter = _chance.Range(-step / 4, step / 4);
  const float start = _currentAngle;
  const int turns = _chance.Range(_minFullRotations, _maxFullRotations + 1);
  const float centre = Wrap360(step * float(visual) + step / 2 + jitter);
  const float target = Wrap360(360 - centre);
  const float delta = Wrap360(target - Wrap360(start));
  // With 45-degree sectors, visual 2, no jitter, start 0 and 5 turns, the centre is 112.5, the
  // target 247.5 and the total 2047.5. The slow phase then takes the capped 540 degrees, and the
  // fast one ends at 1507.5.
  const float total = float(turns) * 360 + delta;
  const float slow = std::min(total * SlowShare, SlowMaxDegrees);
  const float fastEnd = start + total - slow;
  // This is a strength for the OutBack ease, not degrees: an amplitude of 9 with 45-degree sectors
  // gives 0.4.
  const float overshoot = _bounceAmplitude > 0 ? _bounceAmplitude / (step / 2) : 0;

  const Callback<float> apply{this, &LotteryWheelComponent::SetWheelAngle};
  // The fast phase's time comes from its distance, so its speed is the same for any number of
  // turns; the slow phase has a fixed time.
  _spinSequence =
      Tween::Sequence(this)
          .Append(Tween::Value(this, start, fastEnd, (total - slow) / _baseAngularSpeed, apply).WithEase(Ease::Linear))
          .AppendCallback(onDecelerationStart ? onDecelerationStart : Callback<>())
          .Append(Tween::Value(this, fastEnd, start + total, _decelerationDuration + _bounceDuration, apply)
                      .WithEase(Ease::OutBack, overshoot))
          .OnComplete({this, [this, onComplete] {
                         // Cleared before onComplete runs, so that callback may start another
                         // spin.
                         _isSpinning = false;
                         SetHighlight(_lastTargetVisualIdx);
                         if (onComplete) onComplete();
                       }});
  co_await _spinSequence;
}

}  // namespace sprout
