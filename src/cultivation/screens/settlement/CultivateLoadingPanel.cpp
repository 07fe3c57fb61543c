/*
 * Plays a loading scene as one timed sequence: a capsule flies in and swells while a ring fills,
 * its lids shut, a chart moves from the earlier stats to the present ones, and the capsule leaves.
 * Opening, closing and destroying the view each raise a shared version. The sequence carries the
 * version it began with and checks it after its waits, so an outdated run ends without touching
 * the panel. The callback handed over at opening runs on closing.
 */
#include "cultivation/screens/settlement/CultivateLoadingPanel.h"

#include "engine/flow/Waits.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "game/startup/account/Account.h"
#include "game/startup/account/AccountGameData.h"
#include "plants/model/UserCultivateData.h"
#include "ui/effects/materials/HoloTV.h"
#include "ui/motion/MatrixAnimator.h"
#include "ui/motion/ObjectShake.h"
#include "ui/motion/Tentacle2D.h"
#include "ui/tween/BasilAnim.h"
#include "ui/tween/BasilTweenOptions.h"
#include "ui/view/UIPanel.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"
#include "ui/widgets/radar/RadarChartGraphic.h"
#include "ui/widgets/texts/RichTextTyper.h"

namespace sprout {

namespace {

// Gives null without an account or its game data, which the chart methods take as default stats.
// The account data keeps ownership, so the pointer is fetched afresh after a wait.
const UserCultivateData* CurrentRecord() {
  const Ref<Account> account = Account::Instance();
  if (!account || !account->AccountGameData) return nullptr;
  return account->AccountGameData->CultivateData.get();
}

std::shared_ptr<BasilTweenOptions> OptionsOf(const Ref<BasilAnimBase>& anim) {
  return anim ? anim->BasilAnimation().TweenOptions : nullptr;
}

}  // namespace

void CultivateLoadingPanel::OnInitView() {
  if (CloseBtn) CloseBtn->GetNode().SetActive(false);
  _gaizi1Options = OptionsOf(Gaizi1);
  _gaizi2Options = OptionsOf(Gaizi2);
  _radarChartBgOptions = OptionsOf(radarChartBG);
}

void CultivateLoadingPanel::OnOpenView(const SW_ViewData& msgData) {
  const int version = ++_openViewVersion;
  // The callback is optional: with no message, or a first one of another type, an empty one
  // replaces what an earlier opening left.
  callBack = msgData.MsgCount() > 0 && msgData.Is<Callback<>>(0) ? msgData.GetValue<Callback<>>(0) : Callback<>();
  PlayOpenSequenceAsync(version);
}

// The version goes up before the callback runs, so the sequence is already outdated by then. The
// callback is taken out of the member first, so a repeated close cannot run it twice.
void CultivateLoadingPanel::OnCloseView() {
  ++_openViewVersion;
  KillTweens();
  // Whoever waits for the panel wakes however it closed.
  if (const Callback<> done = std::exchange(callBack, {})) done();
}

void CultivateLoadingPanel::OnDestroyView() {
  ++_openViewVersion;
  KillTweens();
}

void CultivateLoadingPanel::KillTweens() {
  if (movableRoot) Tween::KillAllOf(movableRoot.Get());
  if (Progress) Tween::KillAllOf(Progress.Get());
}

bool CultivateLoadingPanel::IsCurrent(int version) const {
  // The destroyed check stands first, so that the node is not asked about once the panel has gone.
  return !IsDestroyed() && IsActiveAndEnabled() && GetNode().IsActiveInHierarchy() && version == _openViewVersion;
}

// Undoes what an earlier opening left behind: the full ring, the tip and the swollen scale.
void CultivateLoadingPanel::ResetVisuals() {
  if (holoTV_G) holoTV_G->ApplyProgress(0);
  if (TipText) TipText->ShowTextFixed(std::string(), TypeSecondsPerCharacter);
  if (Progress) Progress->SetFillAmount(0);
  if (movableRoot) movableRoot->SetLocalScale(Vec3(1));
}

// A duration of 0 keeps the one the lid already has, and outSine false leaves its ease alone. A
// lid without its animation or options is skipped.
void CultivateLoadingPanel::StartLids(bool reversed, float duration, bool outSine) {
  for (const auto& [anim, options] : {std::pair{Gaizi1, _gaizi1Options}, std::pair{Gaizi2, _gaizi2Options}}) {
    if (!anim || !options) continue;
    options->IsFlip = reversed;
    if (duration > 0) options->Duration = duration;
    if (outSine) {
      options->IsCustomEase = false;
      options->EaseType = BasilEaseMethod::OutSine;
    }
    anim->StartAnim();
  }
}

void CultivateLoadingPanel::SetChartFromPreStrategy(const UserCultivateData* record) {
  if (!radarChartGraphic) return;
  // Without a record or its phase context the chart shows default stats.
  const PlantBaseData before = record && record->PhaseContext ? record->PhaseContext->PreStrategyData : PlantBaseData();
  for (int index = 0; index < ChartDimensions; ++index)
    radarChartGraphic->SetValue(index, before.GetValueByIndex(index));
}

void CultivateLoadingPanel::AnimateChartToCurrent(const UserCultivateData* record) {
  if (!radarChartGraphic) return;
  const PlantBaseData now = record ? record->PlantAttributes() : PlantBaseData();
  for (int index = 0; index < ChartDimensions; ++index) {
    radarChartGraphic->SetValueAnimated(index, now.GetValueByIndex(index), ChartMoveSeconds, BasilEaseMethod::OutQuad);
  }
}

Task<> CultivateLoadingPanel::PlayOpenSequenceAsync(int version) {
  ResetVisuals();
  StartLids(true, 0, false);

  // The capsule flies in.
  if (movableRoot && StartPos && EndPos) {
    MatrixAnimator::FlyWithMatrix(movableRoot, MatrixAnimator::UiPoint::Of(*StartPos),
                                  MatrixAnimator::UiPoint::Of(*EndPos), enterDuration, *this);
  }
  if (tou1) tou1->Init();
  if (tou2) tou2->Init();
  // Lasts as long as the flight started above, so the swell begins when the capsule has arrived.
  co_await Delay(enterDuration);
  if (!IsCurrent(version)) co_return;

  // It swells while the ring fills.
  if (holoTV_G) holoTV_G->StartAnim(HoloOpenSeconds);
  if (Progress) TweenFill(Progress, 1, progressDuration).WithEase(Ease::InSine);
  if (movableRoot) {
    // Turns the tween's completion into something to await, so the tip appears when the swell is
    // done.
    co_await WhenCalled([this](Callback<> done) {
      TweenScale(movableRoot, Vec3(pushScale), pushDuration).WithEase(Ease::InOutSine).OnComplete(std::move(done));
    });
  }
  if (!IsCurrent(version)) co_return;

  if (TipText) TipText->ShowTextFixed(std::string(TipLine), TypeSecondsPerCharacter);
  // The ring started together with the swell, so just the remainder is waited for: a 2 second ring
  // with a 0.5 second swell leaves 1.5 seconds. A ring that is no longer than the swell needs no
  // wait.
  if (progressDuration > pushDuration) {
    co_await Delay(progressDuration - pushDuration);
    if (!IsCurrent(version)) co_return;
  }

  // The lids snap shut.
  StartLids(false, LidCloseSeconds, true);
  co_await Delay(LidCloseSeconds);
  if (!IsCurrent(version)) co_return;

  // The impact, and the chart as it was before this stage's strategies.
  if (Shake) {
    // The capsule has moved since the opening, so the shake takes its start position anew before
    // it begins.
    Shake->RefreshStartPos();
    Shake->ShakeFor(ImpactShakeSeconds, 1);
  }
  EventManager::Instance()->SendEvent(GameEventCode::OnScreenFlicker, 1);
  const UserCultivateData* record = CurrentRecord();
  SetChartFromPreStrategy(record);
  if (radarChartBG) {
    if (_radarChartBgOptions) _radarChartBgOptions->Duration = ChartBackgroundSeconds;
    radarChartBG->StartAnim();
  }
  co_await Delay(ChartBackgroundSeconds);
  if (!IsCurrent(version)) co_return;

  // The record is looked up again, since the account's data may have been replaced during the
  // wait.
  AnimateChartToCurrent(CurrentRecord());
  co_await Delay(ChartHoldSeconds);
  if (!IsCurrent(version)) co_return;

  // The capsule flies out; the panel closes before the flight ends.
  if (movableRoot && StartPos && EndPos) {
    MatrixAnimator::FlyWithMatrix(movableRoot, MatrixAnimator::UiPoint::Of(*EndPos),
                                  MatrixAnimator::UiPoint::Of(*StartPos), enterDuration, *this);
  }
  if (xian1) xian1->trailSpeed *= ExitTrailSpeedFactor;
  if (xian2) xian2->trailSpeed *= ExitTrailSpeedFactor;
  co_await Delay(exitDuration);
  if (!IsCurrent(version)) co_return;

  // Saving comes before CloseView, because the close runs the waiting callback. A sequence cut
  // short returns earlier and does not reach this save.
  if (const Ref<Account> account = Account::Instance()) account->Save(SaveData::Game);
  CloseView();
}

}  // namespace sprout
