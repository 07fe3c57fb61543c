// The protocol pass: with banked time the host plays the protocol out at once and the pass bar shows the multiplier
// climbing. Time is earned once a day for free or by a rewarded ad. The pass is offered only until the first move.
#include <cmath>

#include <fmt/format.h>

#include "cultivation/cardkit/PlantV3LabelHelper.h"
#include "cultivation/engine/autoskip/PlantV3ProtocolAutoSkipConfig.h"
#include "cultivation/engine/feedback/PlantV3ProtocolMultiplierFeedbackResolver.h"
#include "cultivation/protocols/PlantV3ProtocolPassController.h"
#include "cultivation/protocols/PlantV3ProtocolRoot.h"
#include "cultivation/screens/run/PlantV3HostPanel.h"
#include "cultivation/screens/settlement/SettlementView.h"
#include "engine/core/Log.h"
#include "engine/flow/Waits.h"
#include "game/startup/audio/AudioManagerExpend.h"
#include "platform/ads/ADManager.h"
#include "platform/ads/AD_SceneCode.h"
#include "ui/view/UIManagerExtend.h"

namespace sprout {
namespace {

constexpr int SecondsPerMinute = 60;

}  // namespace

void PlantV3HostPanel::OnProtocolPassAdClicked() {
  RunProtocolPassAdFlowAsync();
}

void PlantV3HostPanel::OnProtocolPassClicked() {
  RunProtocolPassFlowAsync();
}

void PlantV3HostPanel::OnProtocolPassGoOnClicked() {
  ContinueProtocolPassFlow();
}

// ---- Visibility ----

bool PlantV3HostPanel::IsProtocolActiveForPass(const PlantV3RunData* runData) {
  return runData && runData->CurrentPhase == PlantV3Phase::Protocol;
}

std::shared_ptr<const PlantV3ProtocolAutoSkipConfig> PlantV3HostPanel::GetProtocolAutoSkipConfig() const {
  try {
    // A config that cannot be read is logged and comes back as null. The pass is then not offered,
    // because ShouldShowProtocolPass needs a config, and both earning flows treat null as no
    // automatic skip.
    return _protocolAutoSkipConfigProvider->GetConfig();
  } catch (const std::runtime_error& error) {
    Log::Error("[PlantV3HostPanel] 协议跳过配置无法读取：{}", error.what());
    return nullptr;
  }
}

bool PlantV3HostPanel::ShouldShowProtocolPass(const PlantV3RunData* runData, bool protocolActive) const {
  // Every condition has to hold before the bar appears: a run in its protocol phase with a
  // protocol chosen and not yet completed, no operation made so far, and neither the entry nor the
  // settlement transition under way. The config is fetched last, so the cheap checks answer first.
  if (!runData || !protocolActive || runData->SelectedProtocol == ProtocolType::None) return false;
  if (runData->HasProtocolCompleted() || _isProtocolPassDisabledByOperation) return false;
  if (_isProtocolSettlementTransitionPending || _isProtocolEntrySelectionTransitionPending) return false;
  const std::shared_ptr<const PlantV3ProtocolAutoSkipConfig> config = GetProtocolAutoSkipConfig();
  return config && config->EnableAutoSkip();
}

void PlantV3HostPanel::RefreshProtocolPass(const PlantV3RunData* runData, bool protocolActive) {
  if (!protocolPassController) return;
  // This decides only whether the bar takes taps; whether it shows at all is settled separately by
  // ShouldShowProtocolPass. An ad in progress or a running phase flow therefore leaves the bar
  // visible but locked.
  const bool interactable =
      !_isProtocolPassAdRunning && !_isPhaseFlowRunning && !_isProtocolSettlementTransitionPending;
  protocolPassController->Refresh(ShouldShowProtocolPass(runData, protocolActive),
                                  _protocolAutoSkipTimeService->HasActiveTime(), interactable,
                                  _protocolAutoSkipTimeService->IsDailyFreeGrantAvailable());
}

void PlantV3HostPanel::RefreshProtocolPassByTimerExpired() {
  const PlantV3RunData* run = _host->RunData().get();
  RefreshProtocolPass(run, IsProtocolActiveForPass(run));
}

// The new day may bring back its free activation. A running flow redraws the bar as it ends, and until then the bar
// may be showing a pass.
void PlantV3HostPanel::RefreshProtocolPassByDayChanged() {
  if (!ViewConnector || !ViewConnector->IsOpen() || _isPhaseFlowRunning) return;
  RefreshProtocolPassByTimerExpired();
}

void PlantV3HostPanel::EnableProtocolPassForCurrentProtocol() {
  // Takes back what DisableProtocolPassByOperation set, so it has to be called for each protocol
  // that should offer the pass again.
  _isProtocolPassDisabledByOperation = false;
}

void PlantV3HostPanel::DisableProtocolPassByOperation() {
  // Hiding the bar alone would not last, since the next RefreshProtocolPass would show it again.
  // The flag makes ShouldShowProtocolPass answer false until EnableProtocolPassForCurrentProtocol
  // clears it.
  _isProtocolPassDisabledByOperation = true;
  if (protocolPassController) protocolPassController->Hide();
}

// ---- Earning time ----

Task<> PlantV3HostPanel::RunProtocolPassAdFlowAsync() {
  // A second tap while an ad is playing or a phase flow is running ends here, so one tap cannot
  // start two ads.
  if (_isProtocolPassAdRunning || _isPhaseFlowRunning) co_return;
  const std::shared_ptr<const PlantV3ProtocolAutoSkipConfig> config = GetProtocolAutoSkipConfig();
  // The free grant goes first: while it is available no ad is played, and the same button leads to
  // the free flow instead.
  if (_protocolAutoSkipTimeService->IsDailyFreeGrantAvailable()) {
    co_await RunProtocolPassDailyFreeFlowAsync(config);
    co_return;
  }
  // Taken before the wait, so that the code after the ad can tell whether the screen is still the
  // opening that asked for it.
  const int version = _openVersion;
  _isProtocolPassAdRunning = true;
  RefreshProtocolPassByTimerExpired();
  const CompletionSource<bool> watched;
  // The ad reports through a callback; the completion source turns that into something this
  // coroutine can wait for, with the ad's success as its result.
  ADManager::Instance()->AsyncPlayAD(AD_Type::AwardVideo, AD_SceneCode::AdPassTime,
                                     Callback<bool>(this, [watched](bool success) { watched.Complete(success); }));
  const bool success = co_await watched.GetTask();
  // A watched ad earns its time even when the screen has been closed or opened again meanwhile.
  const float seconds = success ? _protocolAutoSkipTimeService->GrantAdTime(config.get()) : 0;
  // Below this point the panel's own state and view are touched, so a result that belongs to an
  // earlier opening stops here, with its time already granted above.
  if (version != _openVersion) co_return;
  // Cleared before the refreshes on both paths below, because the bar stays locked as long as the
  // flag is set.
  _isProtocolPassAdRunning = false;
  if (!success) {
    AudioManagerExpend::PlaySoundEffect(SeAudio::Gameplay_InvalidWarning, 1);
    UIManagerExtend::OpenPropTip("广告未完成，未获得协议跳过时长");
    RefreshProtocolPassByTimerExpired();
    co_return;
  }
  AudioManagerExpend::PlaySoundEffect(SeAudio::Get_Rewarad, 1);
  RefreshProtocolPassByTimerExpired();
  if (protocolPassController) protocolPassController->SetTimeProgressFull();
  UIManagerExtend::OpenPropTip("已获得 " + FormatProtocolPassDuration(seconds) + " 协议跳过时长");
  // With this setting the earned time is spent at once on the current protocol; otherwise the
  // player starts the pass with a tap of their own.
  if (config && config->AutoSkipAfterAd()) {
    co_await RunProtocolPassFlowAsync();
  } else {
    RefreshProtocolPassByTimerExpired();
  }
}

Task<> PlantV3HostPanel::RunProtocolPassDailyFreeFlowAsync(
    std::shared_ptr<const PlantV3ProtocolAutoSkipConfig> config) {
  _isProtocolPassAdRunning = true;
  RefreshProtocolPassByTimerExpired();
  // The grant returns its seconds directly, without a wait, so the opening cannot change between
  // the call and the tip, and no version check is needed as in the ad flow.
  const float seconds = _protocolAutoSkipTimeService->GrantDailyFreeTime(config.get());
  _isProtocolPassAdRunning = false;
  AudioManagerExpend::PlaySoundEffect(SeAudio::Get_Rewarad, 1);
  RefreshProtocolPassByTimerExpired();
  if (protocolPassController) protocolPassController->SetTimeProgressFull();
  UIManagerExtend::OpenPropTip("已免费激活 " + FormatProtocolPassDuration(seconds) + " 协议跳过时长");
  if (config && config->AutoSkipAfterAd()) {
    co_await RunProtocolPassFlowAsync();
  } else {
    RefreshProtocolPassByTimerExpired();
  }
}

std::string PlantV3HostPanel::FormatProtocolPassDuration(float seconds) {
  // Part minutes round up and negative values become 0: 61 seconds give 61 / 60 = 1.02 and show as
  // 2 minutes, 60 seconds show as 1, and 0 seconds as 0.
  const int minutes = std::max(0, int(std::ceil(seconds / SecondsPerMinute)));
  return fmt::format("{}分钟", minutes);
}

// ---- Passing ----

Task<> PlantV3HostPanel::RunProtocolPassFlowAsync() {
  if (_isPhaseFlowRunning) co_return;
  // The time can run out between the drawing of the bar and the tap. The refresh then shows the
  // bar without active time instead of starting a pass.
  if (!_protocolAutoSkipTimeService->HasActiveTime()) {
    RefreshProtocolPassByTimerExpired();
    co_return;
  }
  const std::shared_ptr<const PlantV3ProtocolAutoSkipConfig> config = GetProtocolAutoSkipConfig();
  CompleteActiveProtocolGuideIfGuiding();
  // Read before AutoSkipProtocol plays the protocol out, because the bar climbs from this value to
  // the multiplier that the run holds afterwards.
  const float startMultiplier = GetDisplayedTotalMultiplier(_host->RunData().get());
  const PlantV3Host::Result result =
      BeginProtocolFlow([this, config] { return _host->AutoSkipProtocol(config.get()); }, false);
  if (!result) co_return;
  const int version = _openVersion;
  // With this flag down, the canContinue test in PlayProtocolSettlementTransitionAsync answers
  // false, and RefreshProtocolPass no longer counts the transition as a reason to lock or hide the
  // bar.
  _isProtocolSettlementTransitionPending = false;
  try {
    const std::shared_ptr<PlantV3RunData> run = _host->RunData();
    // If the run has gone, the start value serves as the end value too, so the presentation shows
    // no change.
    const float finalMultiplier = run ? run->TotalMultiplier() : startMultiplier;
    const PlantV3ProtocolAutoSkipPresentation presentation =
        PlantV3ProtocolAutoSkipPresentationBuilder::Build(startMultiplier, finalMultiplier, result.get());
    HideProtocolGameplayForPassMultiplier();
    if (protocolPassController) {
      co_await protocolPassController->ShowAutoSkipMultiplierAsync(
          presentation, {this, &PlantV3HostPanel::PlayProtocolPassRootRewardFeedback});
    }
    // The opening is checked after each wait. A pass from an earlier opening must not hide the bar
    // or end the flow of the reopened screen.
    if (version != _openVersion) co_return;
    co_await Delay(ProtocolPassAutoContinueDelaySeconds);
    if (version != _openVersion) co_return;
    ContinueProtocolPassFlow();
  } catch (const std::exception& error) {
    // A failed presentation does not undo the pass, as the host has already played the protocol
    // out. The flow is still ended, so that the screen does not stay stuck in it, but only for the
    // opening that began it.
    Log::Error("[PlantV3HostPanel] 协议跳过表现失败：{}", error.what());
    if (version == _openVersion) EndFlow();
  }
}

void PlantV3HostPanel::ContinueProtocolPassFlow() {
  // Reached from the go-on button and from the automatic continuation after the delay. The
  // settlement view is switched on before EndFlow, so it is already active when the flow ends.
  if (protocolPassController) protocolPassController->Hide();
  if (_settlementView) _settlementView->SetActive(true);
  EndFlow();
}

void PlantV3HostPanel::HideProtocolGameplayForPassMultiplier() {
  if (!_protocolRootView) return;
  _protocolRootView->HideAllViews();
  _protocolRootView->SetAllInfoTextsActive(false);
}

// ---- Feedback that the bar asks for ----

void PlantV3HostPanel::PlayProtocolPassBoardShake(float duration, float scale) {
  PlayProtocolRootShake(duration, scale);
}

void PlantV3HostPanel::PlayProtocolPassRuntimeMultiplierFeedback(const PlantV3ProtocolPassSegment& segment) {
  // A change of exactly 0 counts as a gain. Going from 3.0 to 2.5 has a delta of -0.5 and gives a
  // Penalty in the Bad tone, while 2.5 to 3.0 gives a Committed change in the Good tone. Neither
  // asks for a shake through the record.
  const bool isDrop = segment.DeltaMultiplier < 0;
  const PlantV3ProtocolMultiplierHudData record{
      .Kind = isDrop ? PlantV3MultiplierChangeKind::Penalty : PlantV3MultiplierChangeKind::Committed,
      .BeforeValue = segment.BeforeMultiplier,
      .AfterValue = segment.AfterMultiplier,
      .DeltaValue = segment.DeltaMultiplier,
      .MainText = isDrop ? "倍率调整" : "协议跳过倍率",
      .SubText = PlantV3LabelHelper::FormatSignedMultiplierText(segment.DeltaMultiplier),
      .Tone = isDrop ? PlantV3ProtocolFeedbackTone::Bad : PlantV3ProtocolFeedbackTone::Good,
      .ShakeLevel = PlantV3FeedbackShakeLevel::None};
  PlayRuntimeMultiplierJump(segment.BeforeMultiplier, segment.AfterMultiplier, record, false);
}

void PlantV3HostPanel::PlayProtocolPassRootRewardFeedback(int points) {
  const std::shared_ptr<PlantV3RunData> run = _host->RunData();
  // The points only decide whether the strip animates; the values it moves to come from the run's
  // current plant data.
  if (!run || points <= 0) return;
  ApplyPreviewSummaryAnimated(run->CurrentPlantData);
}

void PlantV3HostPanel::CompleteActiveProtocolGuideIfGuiding() {
  const std::shared_ptr<PlantV3RunData> run = _host->RunData();
  if (!run) return;
  // Only the guide of the chosen protocol is completed; a run without one of these three protocols
  // changes nothing.
  switch (run->SelectedProtocol) {
    case ProtocolType::Natural:
      return CompleteNaturalProtocolGuideIfGuiding();
    case ProtocolType::Precision:
      return CompletePrecisionProtocolGuideIfGuiding();
    case ProtocolType::Extreme:
      return CompleteExtremeProtocolGuideIfGuiding();
    default:
      return;
  }
}

}  // namespace sprout
