/*
 * Carries a run through its stages: seedling, roulette, the three protocols and the settlement,
 * and it rebuilds a protocol table on recovery. The host changes the run at once and returns a
 * result; the views then play what has already happened. For that reason, values the presentation
 * needs from before, such as face-up states, counts and multipliers, are copied ahead of the host
 * call. The protocol actions share one closing routine, while entering, settlement and recovery
 * each have their own. One running flag keeps a second flow from starting, and the opening number,
 * read before the first wait, is compared after the waits.
 */
#include "cultivation/cardkit/V3CardAnimHelper.h"
#include "cultivation/engine/feedback/PlantV3ProtocolMultiplierFeedbackResolver.h"
#include "cultivation/phases/Phase1SeedView.h"
#include "cultivation/phases/Phase2RouletteView.h"
#include "cultivation/protocols/PlantV3ProtocolRoot.h"
#include "cultivation/screens/hud/PlantV3ProtocolChipHud.h"
#include "cultivation/screens/run/PlantV3HostPanel.h"
#include "cultivation/screens/settlement/SettlementView.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "game/startup/audio/AudioManagerExpend.h"

// The flows of the run screen. Each asks the host first and takes the board only when the host has accepted; the
// presentation then plays inside a guard, and the closing step gives the board back, also after a failure. A flow
// that wakes into a later opening of the screen leaves at once: the board is no longer its own.

namespace sprout {
namespace {

void PlaySound(SeAudio sound) {
  AudioManagerExpend::PlaySoundEffect(sound);
}

void LogPresentationFailure(std::string_view flow, const std::exception& error) {
  Log::Error("[PlantV3HostPanel] {} 表现失败: {}", flow, error.what());
}

// Copied before the host acts, so that the stage can tell which cards turned over.
std::vector<bool> FaceUpStates(const PlantV3RunData* runData, std::vector<PlantV3Card> PlantV3RunData::* cards) {
  return runData ? V3CardAnimHelper::CaptureFaceUpStates(runData->*cards) : std::vector<bool>();
}

}  // namespace

// ---- Seedling and roulette ----

Task<> PlantV3HostPanel::RunPhase1FlowAsync() {
  if (_isPhaseFlowRunning) co_return;
  // The host acts here, before anything is shown. A refusal gives the warning sound and a refresh
  // and leaves the board untaken, so there is nothing to give back.
  const std::shared_ptr<const Phase1Result> result = _host->ExecutePhase1();
  if (!result || !result->Success) {
    PlaySound(SeAudio::Gameplay_InvalidWarning);
    RefreshView();
    co_return;
  }
  const int opening = _openVersion;
  PlaySound(SeAudio::Gameplay_Shuffle_01);
  BeginFlow();
  RefreshRuntimeTexts(false);
  try {
    // The view calls back while it plays: the first callback brings the top summary along as cards
    // resolve, the second shows a card's points at its place on screen.
    co_await _phase1View->PlayPhase1FlowAsync(
        result, _host, {this, [this](PlantV3Data snapshot) { ApplyCardResolveSnapshotToTopSummary(snapshot); }},
        {this, [this](PlantV3Card card, int points, Vec2 point) { ShowCardScoreHud(card, points, point); }});
    if (!IsCurrentOpening(opening)) co_return;
    // Not awaited, so the preview plant changes while the root switches. Only the switch holds up
    // the flow.
    PlayPreviewPlantTransitionAsync(result->ResultData);
    co_await PlayRootSwitchTransitionAsync(_phase1View->GetNode());
  } catch (const std::exception& error) {
    LogPresentationFailure("育苗", error);
  }
  // Checked again outside the try block, because a failure can also come out of a wait during
  // which the screen was opened anew. If the opening still holds, a failed presentation goes on to
  // clear the cards and end the flow, so the run can continue.
  if (!IsCurrentOpening(opening)) co_return;
  _phase1View->ClearCards();
  EndFlow();
  // The machine is brought in after the board has been given back, and only if the run, as it is
  // now, calls for it.
  if (Phase2RouletteView::ShouldShowMachine(RunData().get())) _phase2View->ShowMachine(false, _host);
}

Task<> PlantV3HostPanel::RunPhase2FlowAsync() {
  if (_isPhaseFlowRunning) co_return;
  // Read before the host spins, since the run holds the new multiplier as soon as ExecutePhase2
  // returns.
  const float beforeMultiplier = GetDisplayedTotalMultiplier(RunData().get());
  const std::shared_ptr<const Phase2RouletteResult> result = _host->ExecutePhase2();
  if (!result || !result->Success) {
    PlaySound(SeAudio::Gameplay_InvalidWarning);
    RefreshView();
    co_return;
  }
  const int opening = _openVersion;
  PlaySound(SeAudio::Gameplay_Slot_Start_02);
  BeginFlow();
  // The old multiplier is put back on screen so that the result is not given away before the reels
  // have shown it. If it was 1.5 and is now 2, the text reads 1.5 until the feedback below, which
  // gets both values.
  if (multiplierText) multiplierText->SetText(FormatRuntimeMultiplierText(beforeMultiplier));
  SetTopInfoVisible(false);
  SetTopInfoRobotVisible(false);
  try {
    co_await _phase2View->PlayPhase2FlowAsync(result, _host);
    if (!IsCurrentOpening(opening)) co_return;
    const float afterMultiplier = GetDisplayedTotalMultiplier(RunData().get());
    co_await PlayPhase2MultiplierFeedbackIfNeeded(beforeMultiplier, afterMultiplier);
    if (!IsCurrentOpening(opening)) co_return;
    PlayPreviewPlantTransitionAsync(result->ResultData);
    co_await PlayRootSwitchTransitionAsync(_phase2View->GetNode());
  } catch (const std::exception& error) {
    LogPresentationFailure("轮盘", error);
  }
  if (!IsCurrentOpening(opening)) co_return;
  _phase2View->ClearCards();
  EndFlow();
}

// ---- Entering a protocol ----

Task<> PlantV3HostPanel::RunEnterNaturalProtocolAsync() {
  return RunEnterProtocolAsync(ProtocolType::Natural, true);
}

Task<> PlantV3HostPanel::RunEnterPrecisionProtocolAsync() {
  return RunEnterProtocolAsync(ProtocolType::Precision, true);
}

Task<> PlantV3HostPanel::RunEnterExtremeProtocolAsync() {
  return RunEnterProtocolAsync(ProtocolType::Extreme, true);
}

// The three entries above differ only in the protocol they pass. In each switch here, whatever is
// neither Natural nor Precision is treated as Extreme.
Task<> PlantV3HostPanel::RunEnterProtocolAsync(ProtocolType protocolType, bool offerGuide) {
  PlantV3Host& host = *_host;
  const PlantV3Host::Result result = BeginProtocolFlow(
      [&host, protocolType]() -> PlantV3Host::Result {
        switch (protocolType) {
          case ProtocolType::Natural:
            return host.EnterNaturalProtocol();
          case ProtocolType::Precision:
            return host.EnterPrecisionProtocol();
          default:
            return host.EnterExtremeProtocol();
        }
      },
      true);
  if (!result) co_return;
  const int opening = _openVersion;
  bool shouldFlushAchievements = false;
  bool shouldPlayGuide = false;
  try {
    // The transition starts from the button that was pressed, and the stage of that protocol is
    // shown only when it has ended.
    co_await PlayProtocolSelectionTransitionAsync(EntryButtonOf(protocolType)->GetNode(), protocolType);
    if (!IsCurrentOpening(opening)) co_return;
    const std::shared_ptr<PlantV3RunData> runData = RunData();
    switch (protocolType) {
      case ProtocolType::Natural:
        co_await _protocolRootView->ShowNaturalEnterAsync(result, runData);
        break;
      case ProtocolType::Precision:
        co_await _protocolRootView->ShowPrecisionEnterAsync(result, runData);
        break;
      default:
        co_await _protocolRootView->ShowExtremeEnterAsync(result, runData);
        break;
    }
    if (!IsCurrentOpening(opening)) co_return;
    _protocolRootView->RefreshDisplay(protocolType, runData, result, _host->Config());
    if (protocolType == ProtocolType::Precision)
      _protocolRootView->SyncPrecisionTwentyOnePlayerShakeState(runData, true);
    EnableProtocolPassForCurrentProtocol();
    RefreshRuntimeTexts(false);
    // Set as the last steps of the presentation, so an entry that failed on the way gives the
    // board back but neither flushes achievements nor starts a guide.
    shouldFlushAchievements = true;
    shouldPlayGuide = true;
  } catch (const std::exception& error) {
    LogPresentationFailure("进入协议", error);
  }
  if (!IsCurrentOpening(opening)) co_return;
  // The flow ends before the guide starts, so that the guide finds a board that can be played.
  EndFlow();
  if (shouldFlushAchievements) _host->FlushPendingProtocolAchievements();
  if (!shouldPlayGuide || !offerGuide) co_return;
  switch (protocolType) {
    case ProtocolType::Natural:
      TryPlayNaturalProtocolGuide();
      break;
    case ProtocolType::Precision:
      TryPlayPrecisionProtocolGuide();
      break;
    default:
      TryPlayExtremeProtocolGuide();
      break;
  }
}

// ---- Protocol actions ----

Task<> PlantV3HostPanel::PlayProtocolActionAsync(const char* flowName, ProtocolType protocolType,
                                                 PlantV3ProtocolFeedbackAction feedbackAction,
                                                 PlantV3Host::Result result, std::shared_ptr<PlantV3RunData> runData,
                                                 PlantV3ProtocolFeedbackSnapshot feedbackBefore,
                                                 std::function<Task<>()> present, std::function<void()> afterPresent,
                                                 std::function<void()> afterRefresh) {
  // The shared second half of every protocol action, called after the host has accepted. The
  // callables come in by value and so live in this coroutine until it ends. The two hooks may be
  // empty; present may not.
  const int opening = _openVersion;
  try {
    co_await present();
    if (!IsCurrentOpening(opening)) co_return;
    // The order matters to the hooks: afterPresent runs while the display has not yet been
    // refreshed for this action, afterRefresh when it has. The multiplier feedback comes between
    // them and compares the run with the snapshot from before the host acted.
    if (afterPresent) afterPresent();
    PlayProtocolMultiplierFeedbackIfNeeded(feedbackAction, feedbackBefore, result);
    _protocolRootView->RefreshDisplay(protocolType, runData, result, _host->Config());
    if (afterRefresh) afterRefresh();
    RefreshRuntimeTexts(false);
  } catch (const std::exception& error) {
    LogPresentationFailure(flowName, error);
  }
  // Reached after success and failure alike. A later opening has its own board, so EndFlow must
  // not be called for it.
  if (!IsCurrentOpening(opening)) co_return;
  EndFlow();
}

Task<> PlantV3HostPanel::RunNaturalInspectFlowAsync(ProtocolSide side) {
  // This comes before the running check, so a press completes the guide even when the action
  // itself is turned away.
  CompleteNaturalProtocolGuideIfGuiding();
  if (_isPhaseFlowRunning) co_return;
  DisableProtocolPassByOperation();
  const std::shared_ptr<PlantV3RunData> runData = RunData();
  // The host changes the same run object that runData points to. Taken after the call, these lists
  // would show the cards already turned, and the view could not tell which ones to flip.
  std::vector<bool> leftStates = FaceUpStates(runData.get(), &PlantV3RunData::NaturalLeftCards);
  std::vector<bool> rightStates = FaceUpStates(runData.get(), &PlantV3RunData::NaturalRightCards);
  const PlantV3ProtocolFeedbackSnapshot feedbackBefore = CaptureProtocolFeedbackSnapshot(runData.get());
  PlantV3Host& host = *_host;
  const PlantV3Host::Result result = BeginProtocolFlow([&host, side] { return host.InspectNatural(side); }, false);
  if (!result) co_return;
  co_await PlayProtocolActionAsync(
      "自然协议查看", ProtocolType::Natural, PlantV3ProtocolFeedbackAction::Inspect, result, runData, feedbackBefore,
      [this, runData, leftStates, rightStates]() -> Task<> {
        // The lambda is no coroutine itself; it plays the sound and hands back the view's task,
        // which the shared routine awaits.
        PlaySound(SeAudio::Gameplay_Flip_02);
        return _protocolRootView->ShowNaturalInspectAsync(runData, leftStates, rightStates);
      },
      [this, result] { ShowNaturalInspectFeedbackHudIfNeeded(result); });
}

Task<> PlantV3HostPanel::RunNaturalPredictionFlowAsync(NaturalPrediction prediction) {
  CompleteNaturalProtocolGuideIfGuiding();
  if (_isPhaseFlowRunning) co_return;
  DisableProtocolPassByOperation();
  const std::shared_ptr<PlantV3RunData> runData = RunData();
  std::vector<bool> leftStates = FaceUpStates(runData.get(), &PlantV3RunData::NaturalLeftCards);
  std::vector<bool> rightStates = FaceUpStates(runData.get(), &PlantV3RunData::NaturalRightCards);
  // Taken ahead of the host call like the face-up states, so the multiplier feedback can tell what
  // the prediction changed.
  const PlantV3ProtocolFeedbackSnapshot feedbackBefore = CaptureProtocolFeedbackSnapshot(runData.get());
  PlantV3Host& host = *_host;
  const PlantV3Host::Result result =
      BeginProtocolFlow([&host, prediction] { return host.ResolveNaturalPrediction(prediction); }, false);
  if (!result) co_return;
  co_await PlayProtocolActionAsync(
      "自然协议预测", ProtocolType::Natural, PlantV3ProtocolFeedbackAction::Predict, result, runData, feedbackBefore,
      [this, result, runData, leftStates, rightStates] {
        return _protocolRootView->ShowNaturalPredictionResultAsync(result, runData, leftStates, rightStates);
      },
      [this, result] { ShowNaturalPredictionFeedbackHudIfNeeded(result); });
}

Task<> PlantV3HostPanel::RunPrecisionHitFlowAsync() {
  CompletePrecisionProtocolGuideIfGuiding();
  if (_isPhaseFlowRunning) co_return;
  DisableProtocolPassByOperation();
  const std::shared_ptr<PlantV3RunData> runData = RunData();
  // The size before the hit marks where the new cards begin: with 2 cards in hand, index 2 is the
  // first new one. Without a run the count is 0.
  const int prevCount = runData ? int(runData->PrecisionPlayerCards.size()) : 0;
  const int prevTotal =
      PlantV3ProtocolRoot::GetPrecisionPlayerTotal(runData ? &runData->PrecisionPlayerCards : nullptr);
  const PlantV3ProtocolFeedbackSnapshot feedbackBefore = CaptureProtocolFeedbackSnapshot(runData.get());
  // The dealer's cards are recorded too, so that any the hit turns over can be shown turning.
  std::vector<bool> dealerStates = FaceUpStates(runData.get(), &PlantV3RunData::PrecisionDealerCards);
  PlantV3Host& host = *_host;
  const PlantV3Host::Result result = BeginProtocolFlow([&host] { return host.HitPrecision(); }, false);
  if (!result) co_return;
  co_await PlayProtocolActionAsync(
      "精密协议要牌", ProtocolType::Precision, PlantV3ProtocolFeedbackAction::Hit, result, runData, feedbackBefore,
      [this, result, runData, prevCount, dealerStates]() -> Task<> {
        PlaySound(SeAudio::Gameplay_Draw_04);
        return _protocolRootView->ShowPrecisionHitResultAsync(result, runData, prevCount, dealerStates);
      },
      [this, result] {
        // The chip's triggers of this hit wait for its card to be on screen.
        if (protocolChipHud) protocolChipHud->NotifyPrecisionHitCardsReady();
        ShowPrecisionHitFeedbackHudIfNeeded(result);
      },
      [this, runData, prevCount, prevTotal] {
        // Run after the refresh, when the display matches the new hand. The run no longer holds
        // the hand from before, so its count and total are passed in. The sync follows and brings
        // the shake in line with the hand as it now stands.
        _protocolRootView->TryStartPrecisionTwentyOnePlayerShakeAfterHit(runData, true, prevCount, prevTotal,
                                                                         precision21LoopShakeIntensity);
        _protocolRootView->SyncPrecisionTwentyOnePlayerShakeState(runData, true);
      });
}

Task<> PlantV3HostPanel::RunPrecisionStandFlowAsync() {
  CompletePrecisionProtocolGuideIfGuiding();
  if (_isPhaseFlowRunning) co_return;
  DisableProtocolPassByOperation();
  const std::shared_ptr<PlantV3RunData> runData = RunData();
  std::vector<bool> dealerStates = FaceUpStates(runData.get(), &PlantV3RunData::PrecisionDealerCards);
  const PlantV3ProtocolFeedbackSnapshot feedbackBefore = CaptureProtocolFeedbackSnapshot(runData.get());
  PlantV3Host& host = *_host;
  const PlantV3Host::Result result = BeginProtocolFlow([&host] { return host.StandPrecision(); }, false);
  if (!result) co_return;
  co_await PlayProtocolActionAsync(
      "精密协议停牌", ProtocolType::Precision, PlantV3ProtocolFeedbackAction::Stand, result, runData, feedbackBefore,
      [this, result, runData, dealerStates]() -> Task<> {
        // The shake is stopped before the result is played, and the last hook syncs it again once
        // the display has been refreshed.
        _protocolRootView->StopPrecisionTwentyOnePlayerShake();
        return _protocolRootView->ShowPrecisionStandResultAsync(result, runData, dealerStates);
      },
      [this, result] { ShowPrecisionStandFeedbackHudIfNeeded(result); },
      [this, runData] { _protocolRootView->SyncPrecisionTwentyOnePlayerShakeState(runData, true); });
}

Task<> PlantV3HostPanel::RunExtremeGuessFlowAsync(bool guessHigher) {
  CompleteExtremeProtocolGuideIfGuiding();
  if (_isPhaseFlowRunning) co_return;
  DisableProtocolPassByOperation();
  const std::shared_ptr<PlantV3RunData> runData = RunData();
  // The host may move the index on, so the old one is kept to show which card the guess was made
  // from. It is -1 when there is no run.
  const int previousIndex = runData ? runData->ExtremeCurrentIndex : -1;
  const PlantV3ProtocolFeedbackSnapshot feedbackBefore = CaptureProtocolFeedbackSnapshot(runData.get());
  PlantV3Host& host = *_host;
  const PlantV3Host::Result result =
      BeginProtocolFlow([&host, guessHigher] { return host.GuessExtreme(guessHigher); }, false);
  if (!result) co_return;
  co_await PlayProtocolActionAsync(
      "极限协议猜测", ProtocolType::Extreme, PlantV3ProtocolFeedbackAction::Guess, result, runData, feedbackBefore,
      [this, result, runData, previousIndex]() -> Task<> {
        PlaySound(SeAudio::Gameplay_Flip_03);
        return _protocolRootView->ShowExtremeGuessResultAsync(result, runData, previousIndex);
      },
      [this, result] { ShowExtremeGuessFeedbackHudIfNeeded(result); });
}

Task<> PlantV3HostPanel::RunExtremeCashOutFlowAsync() {
  CompleteExtremeProtocolGuideIfGuiding();
  if (_isPhaseFlowRunning) co_return;
  DisableProtocolPassByOperation();
  const std::shared_ptr<PlantV3RunData> runData = RunData();
  const PlantV3ProtocolFeedbackSnapshot feedbackBefore = CaptureProtocolFeedbackSnapshot(runData.get());
  PlantV3Host& host = *_host;
  const PlantV3Host::Result result = BeginProtocolFlow([&host] { return host.CashOutExtreme(); }, false);
  if (!result) co_return;
  // Cashing out needs no feedback hud of its own, so the first hook is an empty function, which
  // the shared routine skips. The multiplier feedback still plays.
  co_await PlayProtocolActionAsync("极限协议收手", ProtocolType::Extreme, PlantV3ProtocolFeedbackAction::CashOut,
                                   result, runData, feedbackBefore,
                                   [this, result, runData]() -> Task<> {
                                     PlaySound(SeAudio::Gameplay_ChipThrow_01);
                                     return _protocolRootView->ShowExtremeCashOutAsync(result, runData);
                                   },
                                   {});
}

// ---- Settlement ----

Task<> PlantV3HostPanel::RunSettlementResolveFlowAsync() {
  // The settlement has a flag of its own beside the common one, and either of them turns a second
  // call away. Both this check and the phase check come before anything is changed.
  if (_isPhaseFlowRunning || _isSettlementResolveRunning) co_return;
  const std::shared_ptr<PlantV3RunData> runData = RunData();
  if (!runData || runData->CurrentPhase != PlantV3Phase::Settlement) co_return;
  _isSettlementResolveRunning = true;
  // A copy of the plant as it was before the settlement, which the final flow plays from. It must
  // be taken before ExecuteSettlement changes the run.
  const std::optional<PlantV3Data> beforeData = runData->CurrentPlantData;
  const int opening = _openVersion;
  PlaySound(SeAudio::Gameplay_Deal_02);
  BeginFlow();
  bool shouldFlushAchievements = false;
  // Reset for each settlement, so that the skill multiplier feedback can play again in this one.
  _hasPlayedSettlementSkillMultiplierFeedback = false;
  try {
    // If the host refuses, nothing is presented, but the closing steps below still run and free
    // the board.
    if (_host->ExecuteSettlement()) {
      // The settlement's achievements are due now; waiting for the whole presentation would lose them to a quit or
      // to a presentation that fails.
      shouldFlushAchievements = true;
      // Asked for anew, since the run to present is the one the host holds after settling. If
      // there is none, afterData stays empty.
      const auto settled = RunData();
      // The host has paid the gold and research points; the top bar shows them as their fly-ins land.
      if (settled) HoldSettlementRewards(*settled);
      std::optional<PlantV3Data> afterData;
      if (settled) afterData = settled->CurrentPlantData;
      co_await PlaySettlementFinalFlowAsync(beforeData, afterData);
    }
  } catch (const std::exception& error) {
    LogPresentationFailure("结算", error);
  }
  // Ended, failed or closed: what never flew is let go.
  ReleaseUnsentSettlementRewards();
  if (!IsCurrentOpening(opening)) co_return;
  // Both flags are cleared before the refresh, so that the view is drawn for a board that is free
  // again. The achievements follow last, and also after a failed presentation, because their flag
  // was set before it began.
  _isSettlementResolveRunning = false;
  _isPhaseFlowRunning = false;
  RefreshView();
  if (shouldFlushAchievements) FlushPendingAchievements();
}

// ---- Recovery ----

Task<> PlantV3HostPanel::RestoreProtocolForRecoveryAsync() {
  const std::shared_ptr<PlantV3RunData> runData = RunData();
  if (!runData || runData->CurrentPhase != PlantV3Phase::Protocol) co_return;
  // The stage lays the cards out again from the run; a press before that has ended would act on a half-built table.
  const int opening = _openVersion;
  // The board is taken by hand here, as no host action starts this flow. The flag turns presses
  // away, and the busy state and the pass are brought up to date before the first wait.
  _isPhaseFlowRunning = true;
  ApplyBusyState(true);
  RefreshProtocolPass(runData.get(), true);
  try {
    co_await _protocolRootView->RestoreForRecovery(runData, _host->Config());
  } catch (const std::exception& error) {
    Log::Error("[PlantV3HostPanel] 协议恢复失败: {}", error.what());
  }
  if (!IsCurrentOpening(opening)) co_return;
  // Also reached when the rebuild failed: the board is freed and redrawn from the run, so the
  // player is not left locked out.
  _isPhaseFlowRunning = false;
  RefreshView();
}

}  // namespace sprout
