/*
 * Lets an automated player drive the run screen through three groups of methods: questions about
 * what is possible now, commands that start a flow, and lookups of the node that belongs to an
 * action. The questions read the current run data, the config, the gold balance and the panel's
 * busy flags, and change nothing themselves. Commands come in two kinds: the ExecuteAfk methods
 * start their flow without any check here, while TryExecuteAfkAction tests the matching condition
 * first and reports whether it started something. Both end in the same Run...Async flows, so a
 * caller should ask again before each step, since phase, gold and busy state may have moved on.
 */
#include <stdexcept>

#include "cultivation/engine/host/PlantFlowTransitionGuard.h"
#include "cultivation/engine/progression/PlantV3ProtocolUnlockState.h"
#include "cultivation/engine/rules/PlantV3Calculator.h"
#include "cultivation/phases/Phase1SeedView.h"
#include "cultivation/phases/Phase2RouletteView.h"
#include "cultivation/protocols/PlantV3ProtocolRoot.h"
#include "cultivation/screens/run/PlantV3HostPanel.h"
#include "cultivation/screens/settlement/SettlementView.h"
#include "engine/scene/Node.h"
#include "game/startup/account/Account.h"
#include "game/startup/audio/AudioManagerExpend.h"
#include "story/intro/InitStoryBlueFlowController.h"
#include "story/intro/InitStoryGreenFlowController.h"
#include "story/intro/InitStoryRedFlowController.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIPanel.h"

// What the idle robot asks of the run screen, and the steps it runs there: the very flows of the player's buttons.

namespace sprout {
namespace {

int64_t Gold() {
  return Account::Instance()->AccountGameData->GoldCurrency();
}

// The null tests come first because callers pass pointers that may be empty. A true answer
// therefore also proves that both pointers can be dereferenced, which the Precision and Extreme
// checks below rely on.
bool IsUnfinishedProtocolOf(const PlantV3RunData* runData, const ProtocolResult* result, ProtocolType protocol) {
  return runData && result && runData->CurrentPhase == PlantV3Phase::Protocol &&
         runData->SelectedProtocol == protocol && !result->Finished;
}

}  // namespace

// Any one running flow, pending transition or playing animation makes the panel busy. Nearly every
// CanAfk check includes this, so a new flow flag that should hold the robot back belongs here.
bool PlantV3HostPanel::IsAfkBusy() const {
  return _isPhaseFlowRunning || _isSettlementResolveRunning || _isProtocolSettlementTransitionPending ||
         IsAfkUiAnimationPlaying();
}

bool PlantV3HostPanel::IsAfkUiAnimationPlaying() const {
  // The top info animation counts only while its root is active in the hierarchy; the desk
  // background animation counts in either case.
  const bool topPlaying = topInfoRoot && topInfoRoot->IsActiveInHierarchy() && IsBasilAnimationPlaying(TopInfoAnim);
  return topPlaying || IsBasilAnimationPlaying(DeskBgAnim);
}

bool PlantV3HostPanel::CanAfkUseStrategyBrain() const {
  return bool(RunData());
}

std::shared_ptr<PlantV3RunData> PlantV3HostPanel::CurrentAfkRunData() const {
  return RunData();
}

const PlantV3ConfigData* PlantV3HostPanel::CurrentAfkConfig() const {
  return _host->Config();
}

// Before the Protocol phase the answer is true whatever protocol is selected. Within it, only None
// and Natural pass: a run in Protocol with Precision selected gives false, while the same
// selection in Growth gives true.
bool PlantV3HostPanel::CanAfkUseFixedStrategy() const {
  const auto runData = RunData();
  if (!runData) return false;
  return runData->CurrentPhase != PlantV3Phase::Protocol || runData->SelectedProtocol == ProtocolType::None ||
         runData->SelectedProtocol == ProtocolType::Natural;
}

bool PlantV3HostPanel::CanAfkRunPhase1() const {
  const auto runData = RunData();
  const PlantV3ConfigData* config = _host->Config();
  if (IsAfkBusy() || !config || !runData) return false;
  // The cost is widened to 64 bits to match the gold balance. Having exactly the cost is enough:
  // with a cost of 100, a balance of 100 passes and 99 does not.
  if (Gold() < int64_t(config->p1.cost)) return false;
  // The Seedling phase is enough by itself; in any other phase the step is offered only while
  // phase 1 is not yet completed.
  return runData->CurrentPhase == PlantV3Phase::Seedling || !runData->HasPhase1Completed();
}

bool PlantV3HostPanel::CanAfkRunPhase2() const {
  const auto runData = RunData();
  const PlantV3ConfigData* config = _host->Config();
  if (IsAfkBusy() || !config || !runData) return false;
  // Unlike phase 1, a completed phase 2 rules the step out even if the phase below would still
  // match.
  if (Gold() < int64_t(config->p2.cost) || runData->HasPhase2Completed()) return false;
  return runData->CurrentPhase == PlantV3Phase::Growth || runData->CurrentPhase == PlantV3Phase::Maturity;
}

bool PlantV3HostPanel::CanAfkEnterNaturalProtocol() const {
  const auto runData = RunData();
  return !IsAfkBusy() && runData && runData->CurrentPhase == PlantV3Phase::Maturity && runData->HasPhase2Completed() &&
         runData->SelectedProtocol == ProtocolType::None;
}

// Returns null unless the run is in the Protocol phase with Natural selected, so the result of
// another protocol is not mistaken for a Natural one. The stored result may itself be null, so
// callers must test it either way.
std::shared_ptr<ProtocolResult> PlantV3HostPanel::CurrentAfkNaturalProtocolResult() const {
  const auto runData = RunData();
  if (!runData || runData->CurrentPhase != PlantV3Phase::Protocol ||
      runData->SelectedProtocol != ProtocolType::Natural) {
    return nullptr;
  }
  return runData->ProtocolResult;
}

bool PlantV3HostPanel::CanAfkResolveNaturalPrediction() const {
  const auto result = CurrentAfkNaturalProtocolResult();
  return !IsAfkBusy() && result && !result->Finished;
}

bool PlantV3HostPanel::CanAfkInspectNaturalLeft() const {
  // The left operand has already proved the result non-null and unfinished, so the order of the
  // two operands must stay.
  return CanAfkResolveNaturalPrediction() && CurrentAfkNaturalProtocolResult()->CanPeekLeft;
}

bool PlantV3HostPanel::CanAfkInspectNaturalRight() const {
  return CanAfkResolveNaturalPrediction() && CurrentAfkNaturalProtocolResult()->CanPeekRight;
}

bool PlantV3HostPanel::CanAfkResolveSettlement() const {
  const auto runData = RunData();
  return !IsAfkBusy() && runData && runData->CurrentPhase == PlantV3Phase::Settlement;
}

bool PlantV3HostPanel::CanAfkOpenAssessment() const {
  const auto runData = RunData();
  // The Submit phase alone is not enough; the final summary must also have been shown.
  // OpenAssessmentViewFromSettlement tests the phase again but not the summary, so this is the
  // place where the robot waits for it.
  return !IsAfkBusy() && runData && runData->CurrentPhase == PlantV3Phase::Submit &&
         _settlementView->HasFinalSummaryShown();
}

bool PlantV3HostPanel::CanAfkEnterProtocol(ProtocolType type) const {
  const auto runData = RunData();
  const PlantV3ConfigData* config = _host->Config();
  if (IsAfkBusy() || !config || !runData) return false;
  if (!PlantV3ProtocolUnlockState::IsUnlocked(type) || !IsProtocolEntrySelection(runData.get())) return false;
  // The entry cost depends on the growth multiplier of the run as well as on the protocol, so it
  // is worked out afresh at each call.
  return Gold() >= int64_t(PlantV3Calculator::GetProtocolEntryCost(*config, type, runData->GrowthMultiplier));
}

void PlantV3HostPanel::ExecuteAfkPhase1() {
  RunPhase1FlowAsync();
}

void PlantV3HostPanel::ExecuteAfkPhase2() {
  RunPhase2FlowAsync();
}

void PlantV3HostPanel::ExecuteAfkEnterNaturalProtocol() {
  RunEnterProtocolAsync(ProtocolType::Natural, false);
}

void PlantV3HostPanel::ExecuteAfkInspectNatural(ProtocolSide side) {
  RunNaturalInspectFlowAsync(side);
}

void PlantV3HostPanel::ExecuteAfkResolveNaturalPrediction(NaturalPrediction prediction) {
  RunNaturalPredictionFlowAsync(prediction);
}

void PlantV3HostPanel::ExecuteAfkResolveSettlement() {
  RunSettlementResolveFlowAsync();
}

void PlantV3HostPanel::ExecuteAfkOpenAssessment() {
  OpenAssessmentViewFromSettlement();
}

// Takes its data as arguments and does not look at the busy state; TryExecuteAfkAction tests that
// before calling. The same holds for the two Extreme checks below.
bool PlantV3HostPanel::CanExecutePrecisionAction(const PlantV3RunData* runData, const ProtocolResult* result,
                                                 bool isHit) {
  if (!IsUnfinishedProtocolOf(runData, result, ProtocolType::Precision)) return false;
  return isHit ? result->CanHit : result->CanStand;
}

bool PlantV3HostPanel::CanExecuteExtremeGuess(const PlantV3RunData* runData, const ProtocolResult* result) {
  return IsUnfinishedProtocolOf(runData, result, ProtocolType::Extreme);
}

bool PlantV3HostPanel::CanExecuteExtremeCashOut(const PlantV3RunData* runData, const ProtocolResult* result) {
  return IsUnfinishedProtocolOf(runData, result, ProtocolType::Extreme) && result->CanCashOut;
}

// True means that a flow was started, not that it has finished. False means that nothing was
// started, because the panel is busy, the action's condition fails or the action is not listed.
bool PlantV3HostPanel::TryExecuteAfkAction(PlantV3StrategyAction action) {
  if (IsAfkBusy()) return false;
  const auto runData = RunData();
  // A borrowed pointer into the run data; the local shared pointer above keeps that run data alive
  // while the checks read it.
  const ProtocolResult* result = runData ? runData->ProtocolResult.get() : nullptr;
  switch (action) {
    case PlantV3StrategyAction::EnterNatural:
      if (!CanAfkEnterProtocol(ProtocolType::Natural)) return false;
      RunEnterProtocolAsync(ProtocolType::Natural, false);
      return true;
    case PlantV3StrategyAction::EnterPrecision:
      if (!CanAfkEnterProtocol(ProtocolType::Precision)) return false;
      RunEnterProtocolAsync(ProtocolType::Precision, false);
      return true;
    case PlantV3StrategyAction::EnterExtreme:
      if (!CanAfkEnterProtocol(ProtocolType::Extreme)) return false;
      RunEnterProtocolAsync(ProtocolType::Extreme, false);
      return true;
    case PlantV3StrategyAction::InspectLeft:
      if (!CanAfkInspectNaturalLeft()) return false;
      RunNaturalInspectFlowAsync(ProtocolSide::Left);
      return true;
    case PlantV3StrategyAction::InspectRight:
      if (!CanAfkInspectNaturalRight()) return false;
      RunNaturalInspectFlowAsync(ProtocolSide::Right);
      return true;
    case PlantV3StrategyAction::PredictLeft:
    case PlantV3StrategyAction::PredictEqual:
    case PlantV3StrategyAction::PredictRight: {
      if (!CanAfkResolveNaturalPrediction()) return false;
      // The case labels admit just three actions, so the last branch can only be PredictRight.
      // PredictEqual, for example, fails the first test, matches the second and gives Equal. A
      // fourth label added here would silently become Right.
      const NaturalPrediction prediction = action == PlantV3StrategyAction::PredictLeft    ? NaturalPrediction::Left
                                           : action == PlantV3StrategyAction::PredictEqual ? NaturalPrediction::Equal
                                                                                           : NaturalPrediction::Right;
      RunNaturalPredictionFlowAsync(prediction);
      return true;
    }
    case PlantV3StrategyAction::PrecisionHit:
      if (!CanExecutePrecisionAction(runData.get(), result, true)) return false;
      RunPrecisionHitFlowAsync();
      return true;
    case PlantV3StrategyAction::PrecisionStand:
      if (!CanExecutePrecisionAction(runData.get(), result, false)) return false;
      RunPrecisionStandFlowAsync();
      return true;
    case PlantV3StrategyAction::GuessHigher:
    case PlantV3StrategyAction::GuessLower:
      if (!CanExecuteExtremeGuess(runData.get(), result)) return false;
      // Both guesses share one flow and differ only in this flag: GuessHigher passes true,
      // GuessLower passes false.
      RunExtremeGuessFlowAsync(action == PlantV3StrategyAction::GuessHigher);
      return true;
    case PlantV3StrategyAction::ExtremeCashOut:
      if (!CanExecuteExtremeCashOut(runData.get(), result)) return false;
      RunExtremeCashOutFlowAsync();
      return true;
    default:
      return false;
  }
}

Ref<Node> PlantV3HostPanel::GetAfkPhase1Target() const {
  return _phase1View->GetAfkPhase1Target();
}

Ref<Node> PlantV3HostPanel::GetAfkPhase2Target() const {
  return _phase2View->GetAfkPhase2Target();
}

Ref<Node> PlantV3HostPanel::GetAfkOpenAssessmentTarget() const {
  return _settlementView->GetAfkAssessmentTarget();
}

// The entry buttons live on this panel, while targets for actions inside a protocol come from the
// protocol root view. A missing entry button yields an empty reference. An unlisted action throws,
// whereas TryExecuteAfkAction merely returns false for it.
Ref<Node> PlantV3HostPanel::GetAfkActionTarget(PlantV3StrategyAction action) const {
  const auto nodeOf = [](const Ref<QButton>& button) { return button ? Ref<Node>(button->GetNode()) : Ref<Node>(); };
  switch (action) {
    case PlantV3StrategyAction::EnterNatural:
      return nodeOf(naturalEntryButton);
    case PlantV3StrategyAction::EnterPrecision:
      return nodeOf(precisionEntryButton);
    case PlantV3StrategyAction::EnterExtreme:
      return nodeOf(extremeEntryButton);
    case PlantV3StrategyAction::InspectLeft:
    case PlantV3StrategyAction::InspectRight:
    case PlantV3StrategyAction::PredictLeft:
    case PlantV3StrategyAction::PredictEqual:
    case PlantV3StrategyAction::PredictRight:
    case PlantV3StrategyAction::PrecisionHit:
    case PlantV3StrategyAction::PrecisionStand:
    case PlantV3StrategyAction::GuessHigher:
    case PlantV3StrategyAction::GuessLower:
    case PlantV3StrategyAction::ExtremeCashOut:
      return _protocolRootView->GetAfkActionTarget(action);
    default:
      throw std::out_of_range("action");
  }
}

void PlantV3HostPanel::OpenAssessmentViewFromSettlement() {
  if (_isPhaseFlowRunning) return;
  const auto runData = RunData();
  // A call outside the Submit phase is answered with the warning sound and a redraw, and the panel
  // stays open. A call during a phase flow, by contrast, is dropped above without a sound.
  if (!runData || runData->CurrentPhase != PlantV3Phase::Submit) {
    AudioManagerExpend::PlaySoundEffect(SeAudio::Gameplay_InvalidWarning);
    RefreshView();
    return;
  }
  AudioManagerExpend::PlaySoundEffect(SeAudio::Gameplay_MechBtn_02);
  // The transition guard begins before the story controllers are told of the submit and before any
  // view changes, so all of those steps run after it has begun.
  PlantFlowTransitionGuard::Begin();
  InitStoryGreenFlowController::OnGreenFinalSubmitClicked();
  InitStoryBlueFlowController::OnBlueFinalSubmitClicked();
  InitStoryRedFlowController::OnRedFinalSubmitClicked();
  UIManager::Instance()->OpenView(UIPanel::AssessmentLoadingPanel);
  // Closing this panel stays last, so no other step here runs after its own view has been told to
  // close.
  UIManager::Instance()->CloseView(UIPanel::PlantV3HostPanel);
}

}  // namespace sprout
