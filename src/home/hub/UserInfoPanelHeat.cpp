// The heat gauge of the top bar: the bar, the percentage, the five stars and the cooldown, and the fly-ins that show
// the heat and the stars arrive. Whoever raises them writes the engine's record first and puts the rise on hold here;
// the gauge shows the record less what is held, and each landing gives its part of the hold back.
#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/flow/Waits.h"
#include "framework/text/NumberShowText.h"
#include "game/startup/audio/AudioManagerExpend.h"
#include "home/heat/HeatEngineConfig.h"
#include "home/heat/HeatEngineManager.h"
#include "home/hub/UserInfoPanel.h"
#include "home/popups/HomeAutoEventFactory.h"
#include "ui/panels/floating/TextHudData.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"
#include "ui/view/helpers/UIKit.h"

namespace sprout {
namespace {

constexpr float HeatTextSeconds = 0.35f;
constexpr float HeatTargetPunch = 1.15f;
constexpr float StarSlotPunch = 1.2f;
// The fill rate above which _HoloStrength leaves zero; UpdateHeatMaterial stretches what remains
// of the range over 0 to 1.
constexpr float HoloFrom = 0.6f;
constexpr int MaxHeatParticles = 15;
constexpr int MinHeatParticles = 2;
constexpr float OverflowTextScale = 1.15f;
constexpr float OverflowRpRise = 48;
constexpr int RestoreFrames = 3;

// Reads an optional trailing flag of an event. An event that is too short, or has null there,
// counts as false, so senders may leave the flag out. When it is true, the event changes the hold
// and starts no flight.
bool IsHoldOnly(const EventArg& event, int item) {
  return event.Count() > item && event[item].IsNotNull() && event[item].Get<bool>();
}

}  // namespace

// Each pool is set up when its template is present, and its flag records that, because the play
// methods test the flag before they spawn. Without a pool the gain is shown at once instead of
// flown.
void UserInfoPanel::InitHeatHub() {
  if (StarParticleTemplate) {
    _starEffectPool.InitPool(StarParticleTemplate, _rectTransform, StarParticleTemplate->GetNode().Parent());
    _hasStarEffectPool = true;
  }
  if (HeatParticleTemplate) {
    _heatEffectPool.InitPool(HeatParticleTemplate, _rectTransform, HeatParticleTemplate->GetNode().Parent());
    _hasHeatEffectPool = true;
  }
  BindUIEvent(GameEventCode::Heat_ValueChanged, [this](const EventArg&) { RefreshHeatHub(); });
  // The heat itself lands with its particles; the overheat mark shows at once.
  BindUIEvent(GameEventCode::Heat_OverheatTriggered, [this](const EventArg&) { UpdateCooldownDisplay(); });
  BindUIEvent(GameEventCode::Heat_AddStarByAnim, &UserInfoPanel::PlayStarRewardEffect);
  BindUIEvent(GameEventCode::Heat_AddHeatByAnim, &UserInfoPanel::PlayHeatRewardEffect);
  BindUIEvent(GameEventCode::Heat_LotteryReady, &UserInfoPanel::OnLotteryReadyFeedback);
}

// The record and the hold change separately, so the hold can exceed the record for a while; the
// clamp keeps the gauge from going negative. With a record of 80 and 30 held it shows 50.
int UserInfoPanel::ShownHeat() const {
  return std::max(HeatEngineManager::Instance()->CurrentHeat() - _heldHeat, 0);
}

int UserInfoPanel::ShownStars() const {
  return std::max(HeatEngineManager::Instance()->CurrentStars() - _heldStars, 0);
}

void UserInfoPanel::RefreshHeatHub() {
  // A count that is still running would go on writing its own values over the text set below.
  _heatTextTween.Kill();
  const int heat = ShownHeat();
  if (HeatValueText) HeatValueText->SetText(fmt::format("{0}%", heat));
  UpdateHeatMaterial(float(heat) / 100);
  UpdateCooldownDisplay();
  RefreshHeatStars();
}

void UserInfoPanel::UpdateHeatMaterial(float rate) {
  if (!HeatProgressBar || !HeatProgressBar->GetMaterial()) return;
  // The bar's own copy, so that the shared material of other bars is left alone.
  if (!_heatMaterialIsOwn) {
    HeatProgressBar->SetMaterial(HeatProgressBar->GetMaterial()->Copy());
    _heatMaterialIsOwn = true;
  }
  const std::shared_ptr<Material>& material = HeatProgressBar->GetMaterial();
  material->SetFloat("_Intensity", rate);
  // Up to 0.6 the strength is 0, then it climbs evenly to 1 at a full bar: a rate of 0.8 gives
  // (0.8 - 0.6) / 0.4 = 0.5.
  material->SetFloat("_HoloStrength", rate > HoloFrom ? (rate - HoloFrom) / (1 - HoloFrom) : 0);
}

void UserInfoPanel::UpdateCooldownDisplay() {
  const Ref<HeatEngineManager> engine = HeatEngineManager::Instance();
  const bool overheated = engine->IsOverheated();
  if (CooldownIndicator) CooldownIndicator->SetActive(overheated);
  if (overheated && CooldownText) CooldownText->SetText(FormatCooldown(engine->CooldownRemainSeconds()));
}

// Fractions are cut off and negative time counts as zero, giving "0m 00s". 3725 seconds make 1
// hour and 62 % 60 = 2 minutes, so "1h 02m"; 125 seconds stay below an hour and give "2m 05s".
std::string UserInfoPanel::FormatCooldown(float seconds) {
  const auto total = int64_t(std::max(seconds, 0.0f));
  const int64_t hours = total / 3600;
  const int64_t minutes = total / 60 % 60;
  const int64_t rest = total % 60;
  if (hours < 1) return fmt::format("{0}m {1:02}s", minutes, rest);
  return fmt::format("{0}h {1:02}m", hours, minutes);
}

// Slots below the shown count are filled and the rest emptied, so a star that is held back stays
// empty until it lands. The pulse is brought into line here too, so every change of the stars
// should end in this call.
void UserInfoPanel::RefreshHeatStars() {
  const int stars = ShownStars();
  for (size_t i = 0; i < StarSlots.size(); ++i) {
    if (StarSlots[i]) StarSlots[i]->SetSprite(int(i) < stars ? StarFilled : StarEmpty);
  }
  SyncStarPulseLoop(stars);
}

// Keeps one pulse loop running while at least two stars are shown. A running loop is not restarted
// when the count changes: it reads _starPulseDisplayCount at the start of each pass, so a new star
// joins with the next pass.
void UserInfoPanel::SyncStarPulseLoop(int displayCount) {
  if (displayCount < 0) {
    StopStarPulseLoop();
    return;
  }
  _starPulseDisplayCount = std::min(displayCount, int(StarSlots.size()));
  if (_starPulseDisplayCount < 2) {
    StopStarPulseLoop();
    return;
  }
  if (_starPulseLoopCts) return;
  _starPulseLoopCts = std::make_shared<CancellationSource>();
  RunStarPulseLoopAsync(_starPulseLoopCts->Token());
}

// The source is cancelled before it is dropped, since its token is what ends the loop. Clearing
// the pointer lets SyncStarPulseLoop start a new loop later, and the scales are reset because a
// star may be caught enlarged.
void UserInfoPanel::StopStarPulseLoop() {
  _starPulseDisplayCount = 0;
  if (_starPulseLoopCts) _starPulseLoopCts->Cancel();
  _starPulseLoopCts.reset();
  ResetStarSlotScale();
}

void UserInfoPanel::ResetStarSlotScale() {
  for (const Ref<Image>& slot : StarSlots) {
    if (slot) slot->GetNode().SetLocalScale(Vec3(1));
  }
}

Task<> UserInfoPanel::RunStarPulseLoopAsync(CancellationToken token) {
  try {
    while (!token.IsCancelled()) {
      const float started = Time::Unscaled();
      co_await PlayStarPulseOnceAsync(token);
      // The time the pass took comes off the pause, so passes start one interval apart. With the
      // default 1.25 s and five stars, the four steps of 0.06 s take about 0.24 s and leave about
      // 1.01 s to wait.
      const float wait = StarPulseLoopInterval - (Time::Unscaled() - started);
      if (wait > 0) co_await DelayUnscaled(wait, token);
    }
  } catch (const Cancelled&) {
  }
}

// Enlarges the shown stars one after another, each shrinking back through its own LeanRestore
// while the next one starts. The count is fixed for the whole pass, and there is no delay after
// the last star.
Task<> UserInfoPanel::PlayStarPulseOnceAsync(CancellationToken token) {
  const int count = std::min(_starPulseDisplayCount, int(StarSlots.size()));
  for (int i = 0; i < count; ++i) {
    if (token.IsCancelled()) co_return;
    const Ref<Image> slot = StarSlots[size_t(i)];
    if (!slot) continue;
    slot->GetNode().SetLocalScale(Vec3(StarPulseScale));
    LeanRestore(slot->GetNode());
    if (i < count - 1) co_await DelayUnscaled(StarPulseStepDelay, token);
  }
}

// Puts the scale back to 1 after three frames. Callers do not wait for it, so the node is held by
// value and tested after the frames, not before. It takes no token, so it still runs to its end
// when the pulse loop is stopped.
Task<> UserInfoPanel::LeanRestore(Ref<Node> rectangle) {
  for (int frame = 0; frame < RestoreFrames; ++frame)
    co_await NextFrame();
  if (rectangle) rectangle->SetLocalScale(Vec3(1));
}

// The explicit target wins over the bar itself. The result is null when neither is set, and
// callers have to allow for that.
Ref<Node> UserInfoPanel::HeatTarget() const {
  if (HeatTargetRect) return HeatTargetRect;
  return HeatProgressBar ? Ref<Node>(HeatProgressBar->GetNode()) : Ref<Node>();
}

// The arguments are the heat, the start position, the overflow flag, the gold and the research
// points already granted, and the hold-only flag; those from the third on may be missing. The hold
// is given back in ApplyHeatGain, which runs when the flight ends or at once when there is none.
void UserInfoPanel::PlayHeatRewardEffect(const EventArg& event) {
  try {
    const int heat = event[0].GetNumber<int>();
    if (IsHoldOnly(event, 5)) {
      // A negative amount gives heat back without a flight; the hold itself stops at zero.
      _heldHeat = std::max(_heldHeat + heat, 0);
      RefreshHeatHub();
      return;
    }
    const Vec2 start = event[1].Get<Vec2>();
    const bool skip = event.Count() > 2 && event[2].IsNotNull() && event[2].Get<bool>();
    const int gold = event.Count() > 3 && event[3].IsNotNull() ? event[3].GetNumber<int>() : 0;
    const int rp = event.Count() > 4 && event[4].IsNotNull() ? event[4].GetNumber<int>() : 0;
    // Three particles for each point of heat, within 2 to 15: a gain of 1 sends 3, 4 sends 12, and
    // 5 or more send 15. The product is taken in 64 bits so that a huge gain cannot overflow
    // before the clamp.
    const int count = int(std::clamp<int64_t>(3 * int64_t(heat), MinHeatParticles, MaxHeatParticles));
    const Ref<Node> target = HeatTarget();
    const Ref<FlyingParticleItem> effect = _hasHeatEffectPool ? SpawnEffect(_heatEffectPool, start, 1) : nullptr;
    // Nothing to fly with: the heat is in the record already, so it is shown at once.
    if (!effect || !target) {
      if (effect) _heatEffectPool.Destroy(effect);
      ApplyHeatGain(heat, skip, gold, rp);
      return;
    }
    effect->Play(count, target->WorldPosition(), {this, [this, effect, heat, skip, gold, rp] {
                                                    if (effect) _heatEffectPool.Destroy(effect);
                                                    ApplyHeatGain(heat, skip, gold, rp);
                                                  }});
    effect->OnSingleParticleFinish = {this, [this, target] {
                                        if (!target) return;
                                        target->SetLocalScale(Vec3(HeatTargetPunch));
                                        LeanRestore(target);
                                      }};
  } catch (const std::exception& failure) {
    Log::Error("[UserInfoPanel] Heat Effect Error: {}", failure.what());
  }
}

void UserInfoPanel::ApplyHeatGain(int heat, bool skipOverflowGrant, int preGrantedGoldReward, int preGrantedRpReward) {
  // The record has the heat already: the landing shows its rise, and gives that much of the hold back.
  const int from = ShownHeat();
  // The rise stops at HeatMax, so heat beyond the top takes nothing more off the hold. If HeatMax
  // is 100, the record 100 and the hold 20, the gauge shows 80; a landing of 30 then rises by 20,
  // clears the hold and counts from 80 to 100.
  const int rise = std::max(int(std::min<int64_t>(int64_t(from) + heat, HeatEngineConfig::HeatMax)) - from, 0);
  _heldHeat = std::max(_heldHeat - rise, 0);
  AnimateHeatHub(from, ShownHeat());
  // Heat beyond the top is paid by whoever wrote it; the gauge shows what was paid, and its coins only let the
  // counters catch up.
  if (!skipOverflowGrant) return;
  const int gold = std::max(preGrantedGoldReward, 0);
  const int rp = std::max(preGrantedRpReward, 0);
  if (gold < 1 && rp < 1) return;
  const Ref<Node> target = HeatTarget();
  const Vec2 at = target ? UIKit::GetUIScreenPos(target, _uiCamera) : Vec2(0);
  ShowHeatOverflowConversionText(at, gold, rp);
  // The hold comes before the two events, so that the counters are already held back when the
  // coins are asked for.
  HoldPreGrantedOverflowReward(gold, rp);
  if (gold > 0) EventManager::Instance()->SendEvent(GameEventCode::AddGoldByAnim, gold, at, true, true);
  if (rp > 0) EventManager::Instance()->SendEvent(GameEventCode::AddRpByAnim, rp, at, true, true);
}

// Counts the percentage from the old value to the new one. An earlier count is killed first, or
// two tweens would write to the same label. The cooldown and the stars do not wait for the count.
void UserInfoPanel::AnimateHeatHub(int fromHeat, int toHeat) {
  _heatTextTween.Kill();
  if (HeatValueText) {
    const Callback<float> write{this, [label = HeatValueText](float value) {
                                  if (label) label->SetText(fmt::format("{0}%", RoundToInt(double(value))));
                                }};
    _heatTextTween = Tween::Value(this, float(fromHeat), float(toHeat), HeatTextSeconds, write).WithEase(Ease::OutSine);
  }
  UpdateCooldownDisplay();
  RefreshHeatStars();
}

void UserInfoPanel::ShowHeatOverflowConversionText(Vec2 screenPos, int goldReward, int rpReward) {
  const auto show = [](std::string text, Vec2 at) {
    EventManager::Instance()->SendEvent(
        GameEventCode::ShowTextHud,
        TextHudData(TextHudType::LotteryReward, std::move(text), at, OverflowTextScale, false, 15));
  };
  if (goldReward > 0) show("金币转化 +" + NumberShowText::ShowText(goldReward), screenPos);
  // Raised by 48 so that the two texts do not start at the same point when both rewards are paid.
  if (rpReward > 0) show("科研点转化 +" + NumberShowText::ShowText(rpReward), screenPos + Vec2(0, OverflowRpRise));
}

void UserInfoPanel::HoldPreGrantedOverflowReward(int goldReward, int rpReward) {
  if (goldReward > 0) {
    _moneyDynamicData.Hold(goldReward);
    RefreshMoney();
  }
  if (rpReward > 0) {
    _pointDynamicData.Hold(rpReward);
    RefreshPoint();
  }
}

// Takes the number of stars, the start position and an optional hold-only flag. Each star flies to
// its own slot and gives back one held star when it lands, so the slots fill one by one.
void UserInfoPanel::PlayStarRewardEffect(const EventArg& event) {
  try {
    const int count = event[0].GetNumber<int>();
    if (IsHoldOnly(event, 2)) {
      // Taken before the hold changes, so that the lottery is called when the fifth star comes
      // into view and not again for a row that was already full. With 5 recorded and 1 held, a
      // count of -1 moves the shown stars from 4 to 5 and calls it.
      const bool wasFull = ShownStars() >= HeatEngineConfig::StarSlotsMax;
      _heldStars = std::max(_heldStars + count, 0);
      RefreshHeatStars();
      // Given back without a landing, as when the verdict closes before its stars fly: the fifth still calls the
      // lottery.
      if (count < 0 && !wasFull) CallLotteryIfFull();
      return;
    }
    // Nothing to fly with: the stars are in the record already, so they are shown at once.
    if (!_hasStarEffectPool || StarSlots.empty()) {
      for (int k = 0; k < count; ++k)
        LandStar();
      return;
    }
    const Vec2 start = event[1].Get<Vec2>();
    AudioManagerExpend::PlaySoundEffect(SeAudio::Gameplay_RewardExtra);
    // Stars still in flight have their slots spoken for, so new ones aim behind them. With 2 shown
    // and 1 flying, the next goes to index 3. A landing moves one from pending to shown, which
    // leaves the sum as it was.
    const int first = ShownStars() + _starPendingCount;
    // Counted before the loop, because a star that cannot fly lands inside it and takes its one
    // off again.
    _starPendingCount += std::max(count, 0);
    for (int k = 0; k < count; ++k) {
      // Stars beyond the row aim at the last slot rather than past the end of the vector.
      const int index = std::clamp(first + k, 0, int(StarSlots.size()) - 1);
      const Ref<Image> slot = StarSlots[size_t(index)];
      const Ref<FlyingParticleItem> effect = SpawnEffect(_starEffectPool, start, 1);
      if (!effect || !slot) {
        OnStarLanded();
        continue;
      }
      effect->Play(1, slot->GetNode().WorldPosition(), {this, [this, effect] {
                                                          if (effect) _starEffectPool.Destroy(effect);
                                                          OnStarLanded();
                                                        }});
      effect->OnSingleParticleFinish = {this, [this, slot] {
                                          if (!slot) return;
                                          slot->GetNode().SetLocalScale(Vec3(StarSlotPunch));
                                          LeanRestore(slot->GetNode());
                                        }};
    }
  } catch (const std::exception& failure) {
    Log::Error("[UserInfoPanel] Star Effect Error: {}", failure.what());
  }
}

void UserInfoPanel::OnStarLanded() {
  _starPendingCount = std::max(0, _starPendingCount - 1);
  LandStar();
}

// The hold is lowered before the refresh and the lottery check, since both work from ShownStars.
void UserInfoPanel::LandStar() {
  _heldStars = std::max(_heldStars - 1, 0);
  RefreshHeatStars();
  CallLotteryIfFull();
}

// The shown stars must be full and the engine must agree. The first event comes back to this panel
// as OnLotteryReadyFeedback, which shows the text; the second queues the lottery itself.
void UserInfoPanel::CallLotteryIfFull() {
  // The fifth star to be shown is the one that calls the lottery, whenever the record had it.
  if (ShownStars() < HeatEngineConfig::StarSlotsMax || !HeatEngineManager::Instance()->CanStartLottery()) return;
  EventManager::Instance()->SendEvent(GameEventCode::Heat_LotteryReady);
  EventManager::Instance()->SendEvent(GameEventCode::Home_EnqueueAutoEvent,
                                      HomeAutoEventFactory::CreateLotteryAutoEvent());
}

// The text appears at the last slot, where the completing star lands; without that slot there is
// none.
void UserInfoPanel::OnLotteryReadyFeedback(const EventArg&) {
  if (StarSlots.empty() || !StarSlots.back()) return;
  const Vec2 at = UIKit::GetUIScreenPos(StarSlots.back()->GetNode(), _uiCamera);
  EventManager::Instance()->SendEvent(GameEventCode::ShowTextHud,
                                      TextHudData(TextHudType::Critical, "即将开始抽奖！", at));
}

}  // namespace sprout
