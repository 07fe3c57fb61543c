/*
 * Drives the run screen: it derives the board from the host's run and a few pending flags, and
 * runs the player's actions as flows that lock the input while they last. Clicks reach it through
 * the handlers bound in BindEvents; a protocol step starts in BeginProtocolFlow, is closed by
 * EndFlow, and the result is drawn by RefreshView. When a protocol finishes, a hand-over keeps its
 * board up until the settlement can take its place. Waiting tasks compare version counters after a
 * wait, and opening, closing or a new step raises those counters so that stale tasks stop.
 */
#include "cultivation/screens/run/PlantV3HostPanel.h"

#include <fmt/format.h>

#include "cultivation/cardkit/PlantV3LabelHelper.h"
#include "cultivation/cardkit/V3CardAnimHelper.h"
#include "cultivation/engine/chips/PlantV3ProtocolChipRuntime.h"
#include "cultivation/engine/host/PlantFlowTransitionGuard.h"
#include "cultivation/engine/progression/PlantV3ProgressionResolver.h"
#include "cultivation/engine/progression/PlantV3ProtocolUnlockState.h"
#include "cultivation/engine/rules/PlantV3Calculator.h"
#include "cultivation/engine/rules/PlantV3EnumUtility.h"
#include "cultivation/phases/Phase1SeedView.h"
#include "cultivation/phases/Phase2RouletteView.h"
#include "cultivation/protocols/PlantV3ProtocolPassController.h"
#include "cultivation/protocols/PlantV3ProtocolRoot.h"
#include "cultivation/screens/hud/PlantV3ProtocolChipHud.h"
#include "cultivation/screens/hud/PlantV3ProtocolEntryLockController.h"
#include "cultivation/screens/settlement/PlantV3EvolutionPresenter.h"
#include "cultivation/screens/settlement/PlantV3FinalPresentationTip.h"
#include "cultivation/screens/settlement/SettlementView.h"
#include "engine/core/Log.h"
#include "engine/flow/Waits.h"
#include "engine/host/Application.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/scene/Node.h"
#include "game/startup/account/Account.h"
#include "game/startup/assets/SpriteCacheManager.h"
#include "game/startup/audio/AudioManagerExpend.h"
#include "plants/strategy/PlantStrategySystem.h"
#include "platform/ads/ADManager.h"
#include "platform/ads/AD_SceneCode.h"
#include "story/quests/FeatureUnlockFlow.h"
#include "ui/cameras/CameraGroup.h"
#include "ui/tween/BasilPlayer.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIManagerExtend.h"
#include "ui/view/UIPanel.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {

// What the board shows, derived from the run and the pending hand-overs.
struct PlantV3HostPanel::BoardState {
  // The run has already moved on to settlement while the board still shows the finished protocol.
  // It holds ShowSettlement back and keeps ProtocolActive on.
  bool SettlementHandOver = false;
  // A protocol is selected but its entry buttons are still on screen. It can't be true together
  // with EntrySelection, which needs that no protocol is selected.
  bool EntryHandOver = false;
  bool ShowSeedling = false;
  bool ShowRouletteDesk = false;
  bool EntrySelection = false;
  // Narrower than ProtocolDesk, which is also true while the player is still choosing a protocol.
  bool ProtocolActive = false;
  bool ProtocolDesk = false;
  bool ShowSettlement = false;
  // True when at least one of the board's parts is up. RefreshView watches it go from false to
  // true to put the desk back in place.
  bool OperationBoard = false;
};

namespace {

void PlaySound(SeAudio sound) {
  AudioManagerExpend::PlaySoundEffect(sound);
}

// An unset node is ignored, and a node already in the wanted state gets no second SetActive call.
void SetActiveIfDiffers(const Ref<Node>& node, bool active) {
  if (node && node->IsActiveSelf() != active) node->SetActive(active);
}

}  // namespace

// Members are built in the order the class declares them, not in the order of this list, so
// _configProvider must stay declared ahead of _host, which is made from it.
PlantV3HostPanel::PlantV3HostPanel()
    : _configProvider(std::make_shared<PlantV3ConfigProvider>()),
      _host(std::make_shared<PlantV3Host>(_configProvider)),
      _animBridge(std::make_shared<PlantV3AnimBridge>()),
      _evolutionPresenter(std::make_shared<PlantV3EvolutionPresenter>()),
      _protocolAutoSkipConfigProvider(std::make_unique<PlantV3ProtocolAutoSkipConfigProvider>()),
      _protocolAutoSkipTimeService(std::make_unique<PlantV3ProtocolAutoSkipTimeService>()) {}

PlantV3HostPanel::~PlantV3HostPanel() = default;

std::shared_ptr<PlantV3RunData> PlantV3HostPanel::RunData() const {
  return _host->RunData();
}

// ---- Lifecycle ----

void PlantV3HostPanel::OnInitView() {
  _uiCamera = CameraGroup::GetCamera(CameraType::Base);
  _panelRect = GetNode();
  _panelRootShake = GetNode().GetComponent<ObjectShake>();

  // These caches must be filled before anything animates. StopRuntimeStatTweens restores the
  // scales and colours read here, so values taken in the middle of a punch would become the new
  // normal.
  CacheRuntimeStatTextDefaults();
  CacheProtocolEntryButtonSnapshots();
  CacheDeskBgRect();
  EnsureProtocolEntryLockControllers();
  ResetRootAnimationDefaults();
  ResetRatingFxState();

  if (TopInfoAnim) {
    // Removing this panel's handler before adding it leaves exactly one, whether or not one was
    // there before.
    TopInfoAnim->OnComplete.RemoveOwnedBy(this);
    TopInfoAnim->OnComplete.Add(this, &PlantV3HostPanel::OnTopInfoAnimComplete);
  }
  EnsureSettlementForegroundOrder();

  // One helper serves all four card views, so it has to be created and initialised before their
  // Init calls below receive it.
  _cardHelper = std::make_shared<V3CardAnimHelper>();
  _cardHelper->Init(_uiCamera, _panelRect, positiveParticleTemplate, negativeParticleTemplate, particleRoot,
                    dealStartAnchor, dealStartCardOffset, _animBridge, enableParticleDebugLog, particleVisualScale);

  _phase1View->Init(_cardHelper, _animBridge.get());
  _phase2View->Init(_cardHelper, _animBridge.get());
  _protocolRootView->Init(_cardHelper);
  if (protocolChipHud) protocolChipHud->Init();
  // The settlement gets a function rather than a config, so the config is resolved at the moment
  // it is needed and not fixed at this point.
  _settlementView->Init(_cardHelper, [this] { return ResolveSettlementConfig(); });
  _evolutionPresenter->Init(
      finalPresentationTip, closeButton, _uiCamera, _animBridge.get(), Ref<Component>(*this),
      [this] { OnBeforeFullEvolutionShareCapture(); }, [this] { OnAfterFullEvolutionShareCapture(); });

  BindEvents();

  // The application object outlives this screen, so OnDestroyView has to remove these three
  // handlers again.
  Application& application = Application::Get();
  application.FocusChanged.Add(this, &PlantV3HostPanel::HandleApplicationFocusChanged);
  application.PauseChanged.Add(this, &PlantV3HostPanel::HandleApplicationPauseChanged);
  application.Quitting.Add(this, &PlantV3HostPanel::HandleApplicationQuitting);
}

void PlantV3HostPanel::BindEvents() {
  // The exchange sets the flag and returns its old value, so a second call leaves before it can
  // bind a handler twice.
  if (std::exchange(_areEventsBound, true)) return;
  _phase1View->OnPhase1Clicked.Add(this, [this] { RunPhase1FlowAsync(); });
  _phase2View->OnPhase2Clicked.Add(this, [this] { RunPhase2FlowAsync(); });
  _protocolRootView->OnExtremeHigherClicked.Add(this, [this] { RunExtremeGuessFlowAsync(true); });
  _protocolRootView->OnExtremeLowerClicked.Add(this, [this] { RunExtremeGuessFlowAsync(false); });
  _protocolRootView->OnExtremeCashOutClicked.Add(this, [this] { RunExtremeCashOutFlowAsync(); });
  _protocolRootView->OnNaturalLeftInspectClicked.Add(this, [this] { RunNaturalInspectFlowAsync(ProtocolSide::Left); });
  _protocolRootView->OnNaturalRightInspectClicked.Add(this,
                                                      [this] { RunNaturalInspectFlowAsync(ProtocolSide::Right); });
  _protocolRootView->OnNaturalPredictionClicked.Add(
      this, [this](NaturalPrediction prediction) { RunNaturalPredictionFlowAsync(prediction); });
  _protocolRootView->OnPrecisionHitClicked.Add(this, [this] { RunPrecisionHitFlowAsync(); });
  _protocolRootView->OnPrecisionStandClicked.Add(this, [this] { RunPrecisionStandFlowAsync(); });
  if (protocolPassController) {
    protocolPassController->OnAdClicked.Add(this, &PlantV3HostPanel::OnProtocolPassAdClicked);
    protocolPassController->OnPassClicked.Add(this, &PlantV3HostPanel::OnProtocolPassClicked);
    protocolPassController->OnGoOnClicked.Add(this, &PlantV3HostPanel::OnProtocolPassGoOnClicked);
    protocolPassController->OnActiveTimeExpired.Add(this, &PlantV3HostPanel::RefreshProtocolPassByTimerExpired);
    protocolPassController->OnAutoSkipShakeRequested.Add(this, &PlantV3HostPanel::PlayProtocolPassBoardShake);
    protocolPassController->OnAutoSkipSegmentApplied.Add(this,
                                                         &PlantV3HostPanel::PlayProtocolPassRuntimeMultiplierFeedback);
    // The remaining and total times are passed as functions, so the pass controller reads the
    // current value on each call.
    protocolPassController->Init([this] { return _protocolAutoSkipTimeService->RemainingSeconds(); },
                                 [this] { return _protocolAutoSkipTimeService->TotalSeconds(); });
  }
  BindUIEvent(GameEventCode::DayChanged, [this](const EventArg&) { RefreshProtocolPassByDayChanged(); });
  _settlementView->OnAssessmentClicked.Add(this, &PlantV3HostPanel::OpenAssessmentViewFromSettlement);
  _settlementView->OnCollectionClicked.Add(this, &PlantV3HostPanel::SavePlantToCollectionFromSettlement);
  BindUIButton(closeButton, [this] { CloseView(); }, SeAudio::Gameplay_ShortBtn_02);
  const auto bindEntry = [this](const Ref<QButton>& button, ProtocolType type) {
    if (!button) return;
    // The button is captured by copy. The click comes long after BindEvents has returned, when the
    // reference parameter no longer exists.
    BindUIButton(Ref<Button>(button), [this, button, type] {
      TryRunEnterProtocolWithFeedbackAsync(type, button ? Ref<Node>(button->GetNode()) : Ref<Node>());
    });
  };
  bindEntry(naturalEntryButton, ProtocolType::Natural);
  bindEntry(precisionEntryButton, ProtocolType::Precision);
  bindEntry(extremeEntryButton, ProtocolType::Extreme);
}

void PlantV3HostPanel::OnOpenView(const SW_ViewData&) {
  // The number goes up on opening and again on closing. If one opening has number 1, closing makes
  // it 2 and the next opening 3, so a task that kept 1 matches neither.
  ++_openVersion;
  ADManager::Instance()->EnterAdScenario(AD_Type::AwardVideo, AD_SceneCode::AdUnlockProtocol);
  ADManager::Instance()->EnterAdScenario(AD_Type::AwardVideo, AD_SceneCode::AdPassTime);

  ResetRootAnimationDefaults();
  SetDeskBgFullEvolutionShareOffset(false);
  RestoreDeskBgBoardPosition();
  RestoreProtocolEntryButtonStates();
  ResetRatingFxState();
  RefreshProtocolEntryLockControllers();
  _protocolRootView->RestoreBackgroundImmediate();
  _protocolRootView->RestoreCardTargetImageAlphas();
  _protocolRootView->SetAllInfoTextsActive(true);
  _evolutionPresenter->ResetViewState();
  BorrowHomePlant();

  // A failure to bind the run is logged and the opening goes on: RefreshView below still runs and
  // shows the empty board if the host has no run.
  try {
    _host->Init(Account::Instance()->AccountGameData->CultivateData);
    _cardHelper->ClearAllCards();
    _cardHelper->ClearPools();
    _settlementView->ResetViewState();
    _evolutionPresenter->ResetViewState();

    ResetFlowState();

    const auto runData = RunData();
    const bool submitted = runData && runData->CurrentPhase == PlantV3Phase::Submit;
    // A run that was already submitted has had its settlement feedback, so all three marks start
    // as played and reopening does not repeat it. In any other phase, Settlement included, they
    // start false and the feedback can still come.
    _hasPlayedSettlementSkillMultiplierFeedback = submitted;
    _hasPlayedSettlementTopInfoAnim = submitted;
    _hasPlayedSettlementViewEnterAudio = submitted;
    ++_plantVisualTransitionVersion;
    _playDeskRiseAudioOnNextRefresh = true;

    // Cleared first, so that without a run no plant of an earlier opening is left as the last one
    // rendered.
    _lastRenderedPlantData.reset();
    if (runData) _lastRenderedPlantData = runData->CurrentPlantData;
    _hasPlantGrowthSizeAudioBaseline = false;
    TryUpdatePlantGrowthSizeAudioBaseline();

    // The flag pairs this with EndPhaseHighlight in OnCloseView, so a repeated opening without a
    // close does not begin a second highlight.
    if (!_hasHostHighlightStarted) {
      _animBridge->BeginPhaseHighlight();
      _hasHostHighlightStarted = true;
    }
  } catch (const std::exception& error) {
    Log::Error("[PlantV3HostPanel] 绑定培育记录失败: {}", error.what());
  }

  // The refresh comes before recovery: it activates the views that fit the run's phase, and the
  // recovery steps then work on those.
  RefreshView();
  _phase2View->RestoreForRecovery(RunData().get());
  StartRecovery();
}

// No flow of an earlier opening holds the board, and a pending hand-over to the settlement is dropped.
void PlantV3HostPanel::ResetFlowState() {
  _isPhaseFlowRunning = false;
  _isProtocolSettlementTransitionPending = false;
  _isProtocolEntrySelectionTransitionPending = false;
  _isProtocolEntryButtonFeedbackRunning = false;
  _isProtocolPassDisabledByOperation = false;
  _isProtocolPassAdRunning = false;
  _wasOperationBoardVisible = false;
  _isSettlementResolveRunning = false;
  // Lowering the pending flag is not enough, because a later hand-over may raise it again. The new
  // version makes a FinishProtocolSettlementTransitionAsync that is still waiting give up at its
  // next check.
  ++_protocolSettlementTransitionVersion;
}

void PlantV3HostPanel::StartRecovery() {
  RestoreProtocolForRecoveryAsync();
  RestoreSettlementForRecoveryAsync();
}

void PlantV3HostPanel::OnFocusActive() {
  if (PlantFlowTransitionGuard::IsTransitioning()) PlantFlowTransitionGuard::Clear();
  ApplyConfiguredHubAttr();
  // Each focus passes a freshly raised version, so the loop started by an earlier focus sees a
  // different number and stops.
  ApplyConfiguredHubAttrAfterFocusSettledAsync(++_hubAttrApplyVersion);
}

void PlantV3HostPanel::OnCloseView() {
  StopNaturalProtocolGuide();
  StopExtremeProtocolGuide();
  StopPrecisionProtocolGuide();
  // Whatever the run earned is pushed now: a closed screen presents nothing more.
  FlushPendingAchievements();
  ReleaseUnsentSettlementRewards();

  ResetRootAnimationDefaults();
  // The share offset has to be switched off before the desk is restored, because
  // RestoreDeskBgBoardPosition does nothing while an offset is active.
  SetDeskBgFullEvolutionShareOffset(false);
  RestoreDeskBgBoardPosition();
  RestoreProtocolEntryButtonStates();
  ResetRatingFxState();
  _protocolRootView->RestoreNormalDeskBackground();
  _protocolRootView->RestoreCardTargetImageAlphas();
  _protocolRootView->SetAllInfoTextsActive(true);
  _phase1View->ClearCards();
  _phase2View->ClearCards();
  _protocolRootView->ClearCards();
  _settlementView->ResetViewState();
  _evolutionPresenter->ResetViewState();
  _cardHelper->ClearAllCards();
  _cardHelper->ClearPools();

  ResetFlowState();
  _playDeskRiseAudioOnNextRefresh = false;
  ++_plantVisualTransitionVersion;
  // From here on, tasks started during this opening fail their IsCurrentOpening check and leave
  // the closed screen alone.
  ++_openVersion;
  _lastRenderedPlantData.reset();
  _hasPlantGrowthSizeAudioBaseline = false;
  // Passing true also puts the texts back to their cached scale and colour, so the next opening
  // does not start from a half-played punch.
  StopRuntimeStatTweens(true);

  SetActiveIfDiffers(protocolEntryRoot, false);
  if (protocolPassController) protocolPassController->Hide();
  if (protocolChipHud) protocolChipHud->Hide();
  _phase2View->HideMachine(true);
  if (_hasHostHighlightStarted) {
    _animBridge->EndPhaseHighlight();
    _hasHostHighlightStarted = false;
  }
  // Gives back what BorrowHomePlant took in OnOpenView. OnDestroyView makes the same call, so it
  // must accept being called with nothing borrowed.
  ReturnHomePlant();
}

void PlantV3HostPanel::OnDestroyView() {
  // Before this screen's nodes go, the home's plant among them.
  ReturnHomePlant();
  _settlementView->OnAssessmentClicked.RemoveOwnedBy(this);
  _settlementView->OnCollectionClicked.RemoveOwnedBy(this);
  for (const Ref<Button>& button : {Ref<Button>(closeButton), Ref<Button>(naturalEntryButton),
                                    Ref<Button>(precisionEntryButton), Ref<Button>(extremeEntryButton)}) {
    // Clear drops every handler of the button, not only this panel's as RemoveOwnedBy does.
    if (button) button->Clicked.Clear();
  }
  if (protocolPassController) {
    protocolPassController->OnAdClicked.RemoveOwnedBy(this);
    protocolPassController->OnPassClicked.RemoveOwnedBy(this);
    protocolPassController->OnGoOnClicked.RemoveOwnedBy(this);
    protocolPassController->OnActiveTimeExpired.RemoveOwnedBy(this);
    protocolPassController->OnAutoSkipShakeRequested.RemoveOwnedBy(this);
    protocolPassController->OnAutoSkipSegmentApplied.RemoveOwnedBy(this);
  }
  if (TopInfoAnim) TopInfoAnim->OnComplete.RemoveOwnedBy(this);
  Application& application = Application::Get();
  application.FocusChanged.RemoveOwnedBy(this);
  application.PauseChanged.RemoveOwnedBy(this);
  application.Quitting.RemoveOwnedBy(this);
  StopRuntimeStatTweens(true);
  if (protocolChipHud) protocolChipHud->Dispose();
  _protocolAutoSkipConfigProvider->Release();
  _cardHelper->Dispose();
}

// ---- The application's focus, pause and quit ----

void PlantV3HostPanel::HandleApplicationFocusChanged(bool hasFocus) {
  _evolutionPresenter->HandleApplicationFocusChanged(hasFocus);
}

void PlantV3HostPanel::HandleApplicationPauseChanged(bool paused) {
  _evolutionPresenter->HandleApplicationPauseChanged(paused);
  // Both directions are forwarded to the presenter, but only going to the background needs a
  // flush; on return there is nothing new to save.
  if (!paused) return;
  // The game saves as it goes to the background; what waits here must be in that save.
  FlushPendingAchievementsIntoSave();
}

void PlantV3HostPanel::HandleApplicationQuitting() {
  FlushPendingAchievementsIntoSave();
}

void PlantV3HostPanel::FlushPendingAchievements() {
  _host->FlushPendingProtocolAchievements();
  _host->FlushPendingSettlementAchievements();
}

// The game has written its save before this screen hears of a pause or a quit. A flush marks the document only when
// it pushed something, and then it is written again.
void PlantV3HostPanel::FlushPendingAchievementsIntoSave() {
  FlushPendingAchievements();
  // Without a loaded account there is no document to write, so the instance is not asked for.
  if (Account::IsLoaded()) Account::Instance()->FlushIfDirty();
}

// ---- The board ----

bool PlantV3HostPanel::IsProtocolEntrySelection(const PlantV3RunData* runData) {
  // A null run is never in entry selection. Maturity alone does not suffice: until phase 2 is
  // completed that phase still belongs to the roulette desk, as DeriveBoard shows.
  return runData && runData->CurrentPhase == PlantV3Phase::Maturity && runData->HasPhase2Completed() &&
         runData->SelectedProtocol == ProtocolType::None;
}

// Reads the run and the two pending flags and changes nothing, so it can be called at any moment.
// Take a run in Settlement with a finished Precision result: while the hand-over is pending,
// ProtocolActive and ProtocolDesk are true and ShowSettlement is false. Once the flag drops, the
// same run gives the reverse.
PlantV3HostPanel::BoardState PlantV3HostPanel::DeriveBoard(const PlantV3RunData& run) const {
  BoardState board;
  const bool selected = run.SelectedProtocol != ProtocolType::None;
  const PlantV3Phase phase = run.CurrentPhase;
  board.SettlementHandOver =
      _isProtocolSettlementTransitionPending && run.ProtocolResult && run.ProtocolResult->Finished && selected;
  board.EntryHandOver = _isProtocolEntrySelectionTransitionPending && selected;
  // Until phase 1 is completed the seed view shows whatever the phase says. The roulette desk
  // needs phase 1 completed and a phase other than Seedling, so the two never show together.
  board.ShowSeedling = phase == PlantV3Phase::Seedling || !run.HasPhase1Completed();
  board.ShowRouletteDesk = run.HasPhase1Completed() && !run.HasPhase2Completed() &&
                           (phase == PlantV3Phase::Growth || phase == PlantV3Phase::Maturity);
  board.EntrySelection = IsProtocolEntrySelection(&run);
  board.ProtocolActive = phase == PlantV3Phase::Protocol || board.SettlementHandOver;
  board.ProtocolDesk = board.EntrySelection || board.ProtocolActive;
  // Submit shows the settlement too, since the final summary and its buttons belong to that view.
  board.ShowSettlement =
      (phase == PlantV3Phase::Settlement || phase == PlantV3Phase::Submit) && !board.SettlementHandOver;
  board.OperationBoard =
      board.ShowSettlement || board.ProtocolDesk || board.EntryHandOver || board.ShowSeedling || board.ShowRouletteDesk;
  return board;
}

// Redraws the whole board from the run and the flags, so a flow changes those first and then calls
// this. The order inside matters: general resets come before the protocol's own look, and the
// input lock comes last.
void PlantV3HostPanel::RefreshView() {
  const std::shared_ptr<PlantV3RunData> runData = RunData();
  // The captions are set before the check for a run, because prices can be shown without one.
  RefreshCostButtonTexts(runData.get(), _host->Config());
  if (!runData) {
    RefreshEmptyBoard();
    return;
  }
  RefreshRuntimeTexts(true);
  const PlantV3RunData& run = *runData;
  const BoardState board = DeriveBoard(run);
  const ProtocolType selected = run.SelectedProtocol;
  const bool hasSelection = selected != ProtocolType::None;

  // Done only when the board comes up, not on each refresh, so a redraw in between does not cut
  // off a desk shake.
  if (board.OperationBoard && !_wasOperationBoardVisible) RestoreDeskBgBoardPosition();
  _wasOperationBoardVisible = board.OperationBoard;

  SetTopInfoVisible(!board.ShowRouletteDesk);
  const bool showRobot = hasSelection &&
                         (board.ProtocolActive || board.ShowSettlement || run.CurrentPhase == PlantV3Phase::Submit) &&
                         !board.ShowRouletteDesk;
  SetTopInfoRobotVisible(showRobot);
  if (showRobot) ApplyTopInfoRobotProtocol(selected);
  // In settlement the top part stays only until its animation has played; afterwards a refresh
  // must not bring it back. On the other boards it is always shown.
  SetTopInfoTopVisible(board.ShowSettlement ? !_hasPlayedSettlementTopInfoAnim : true);

  // During the hand-over the background, card alphas and texts are left to the transition;
  // resetting them here would undo it halfway.
  if (!board.SettlementHandOver) {
    _protocolRootView->RestoreBackgroundImmediate();
    _protocolRootView->RestoreCardTargetImageAlphas();
    _protocolRootView->SetAllInfoTextsActive(true);
    // Must follow the restore above, which would otherwise wipe the protocol's background again.
    if (board.ProtocolDesk && hasSelection) _protocolRootView->ApplyProtocolBackground(selected);
  }

  _phase1View->GetNode().SetActive(board.ShowSeedling);
  _phase2View->GetNode().SetActive(board.ShowRouletteDesk);
  // A run with an active chip keeps the protocol root on outside the protocol desk as well.
  // Whether a protocol's view shows in it is settled by SetActiveProtocol further down.
  _protocolRootView->SetActive(board.ProtocolDesk || PlantV3ProtocolChipRuntime::GetActiveDefinition(run));

  if (board.EntrySelection) RestoreProtocolEntryButtonStates();
  const bool showEntryRoot = board.EntrySelection || board.EntryHandOver;
  SetActiveIfDiffers(protocolEntryRoot, showEntryRoot);
  RefreshProtocolChipEntryWatermarks(&run, showEntryRoot);
  RefreshProtocolEntryLockControllers();

  _settlementView->SetActive(board.ShowSettlement);
  // Three cases: Settlement clears the summary and the presenter, because the result is still to
  // be worked out; Submit clears nothing, so the finished summary survives a redraw; any other
  // board resets the settlement completely.
  if (board.ShowSettlement) {
    if (run.CurrentPhase == PlantV3Phase::Settlement) {
      _settlementView->ResetSummaryState();
      _evolutionPresenter->ResetViewState();
    }
  } else {
    _settlementView->ResetViewState();
    _evolutionPresenter->ResetViewState();
  }

  _protocolRootView->RefreshDeskBackground(runData, board.ProtocolDesk || board.ShowSettlement, board.ShowRouletteDesk);
  _protocolRootView->SetActiveProtocol(selected, board.ProtocolActive);
  if (board.ProtocolActive && hasSelection) {
    _protocolRootView->RefreshDisplay(selected, runData, run.ProtocolResult, _host->Config());
  }
  _protocolRootView->SyncPrecisionTwentyOnePlayerShakeState(runData, board.ProtocolActive);

  RefreshProtocolPass(&run, board.ProtocolActive);
  if (protocolChipHud) protocolChipHud->Refresh(&run, _settlementView->GetFinalScoreText());

  if (board.ShowRouletteDesk) {
    if (Phase2RouletteView::ShouldShowMachine(&run)) _phase2View->ShowMachine(true, _host);
  } else {
    _phase2View->HideMachine(true);
  }

  // The exchange stands first so that the request is used up even when the other conditions fail.
  // The rise sound therefore plays on the first refresh after an opening or not at all, never on a
  // later one.
  if (std::exchange(_playDeskRiseAudioOnNextRefresh, false) && board.OperationBoard && !_isPhaseFlowRunning &&
      !board.SettlementHandOver && !board.EntryHandOver) {
    PlaySound(SeAudio::Gameplay_Table_Rise_BoardGame_01);
  }

  // A pending hand-over counts as busy even if no flow is running. This goes last because the
  // calls above also touch the entry locks and views.
  ApplyBusyState(_isPhaseFlowRunning || _isProtocolSettlementTransitionPending);
}

void PlantV3HostPanel::RefreshEmptyBoard() {
  SetTopInfoVisible(false);
  SetTopInfoRobotVisible(false);
  for (const Ref<Label>& text :
       {rootSummaryText, leafSummaryText, fruitSummaryText, totalSummaryText, multiplierText}) {
    if (text) text->SetText("");
  }
  _phase1View->GetNode().SetActive(false);
  _phase2View->GetNode().SetActive(false);
  _protocolRootView->RestoreBackgroundImmediate();
  _protocolRootView->HideAllViews();
  _protocolRootView->ResetRuntimeState();
  _protocolRootView->SetActive(false);
  if (protocolPassController) protocolPassController->Hide();
  if (protocolChipHud) protocolChipHud->Hide();
  SetActiveIfDiffers(protocolEntryRoot, false);
  RefreshProtocolChipEntryWatermarks(nullptr, false);
  _settlementView->SetActive(false);
  _settlementView->ResetViewState();
  _evolutionPresenter->ResetViewState();
  ApplyBusyState(false);
  _phase2View->HideMachine(true);
  // Makes the next board count as newly shown, so RefreshView restores the desk position for it.
  _wasOperationBoardVisible = false;
}

// The one place that locks or frees the screen's input. Besides the flag it looks at the unlock
// state and the run's phase, so freeing the input does not enable what is not available yet.
void PlantV3HostPanel::ApplyBusyState(bool isBusy) {
  const bool interactable = !isBusy;
  _phase1View->SetInteractable(interactable);
  _phase2View->SetInteractable(interactable);
  _protocolRootView->SetInteractable(interactable);
  if (closeButton) closeButton->SetInteractable(interactable);
  for (const auto& lock : {naturalEntryLockController, precisionEntryLockController, extremeEntryLockController}) {
    if (lock) lock->SetInteractable(interactable);
  }
  for (const ProtocolType type : {ProtocolType::Natural, ProtocolType::Precision, ProtocolType::Extreme}) {
    if (const Ref<QButton> button = EntryButtonOf(type)) {
      // An idle board is not enough: the entry of a locked protocol stays disabled, and its lock
      // controller offers the unlock instead.
      button->SetInteractable(interactable && PlantV3ProtocolUnlockState::IsUnlocked(type));
    }
  }
  const std::shared_ptr<PlantV3RunData> runData = RunData();
  // The settlement's actions open only when the run is submitted and its final summary is on
  // screen, so the player can't leave in the middle of the count.
  const bool canLeave = interactable && runData && runData->CurrentPhase == PlantV3Phase::Submit &&
                        _settlementView->HasFinalSummaryShown();
  _settlementView->SetActionInteractable(canLeave);
  const bool collectionUnlocked = FeatureUnlockFlow::IsFeatureUnlocked("CollectionRoom");
  _settlementView->SetCollectionActive(collectionUnlocked);
  if (collectionUnlocked) _settlementView->SetCollectionInteractable(canLeave);
}

Ref<QButton> PlantV3HostPanel::EntryButtonOf(ProtocolType protocolType) const {
  switch (protocolType) {
    case ProtocolType::Natural:
      return naturalEntryButton;
    case ProtocolType::Precision:
      return precisionEntryButton;
    case ProtocolType::Extreme:
      return extremeEntryButton;
    // ProtocolType::None ends up here, so callers must check for a null button.
    default:
      return nullptr;
  }
}

// ---- Flow primitives ----

void PlantV3HostPanel::BeginFlow() {
  // The flag is raised without a look at its old value, so the caller has to make sure that no
  // other flow is running. BeginProtocolFlow makes that check itself.
  _isPhaseFlowRunning = true;
  ++_plantVisualTransitionVersion;
  ApplyBusyState(true);
}

// Asks the host to act and locks the board if it agreed. Null means that a flow was already
// running or the host refused, and the caller must stop. A non-null result means the board is now
// locked, and the caller owes an EndFlow.
PlantV3Host::Result PlantV3HostPanel::BeginProtocolFlow(const std::function<PlantV3Host::Result()>& hostAction,
                                                        bool refreshViewImmediately) {
  // Read before the action runs, because the action may select a protocol and the run then no
  // longer counts as being in entry selection.
  const bool wasEntrySelection = IsProtocolEntrySelection(RunData().get());
  // Checked before the host is asked: its action changes the run, which another flow may still be
  // presenting.
  if (_isPhaseFlowRunning) return nullptr;
  PlantV3Host::Result result = hostAction();
  if (!result || !result->Success) {
    // A refusal leaves the busy flag down, so after the warning and a redraw the player can try
    // something else.
    PlaySound(SeAudio::Gameplay_InvalidWarning);
    RefreshView();
    return nullptr;
  }
  // Has to come before any redraw. The action may already have moved the run to Settlement, and
  // without the pending flag RefreshView would jump straight to the settlement board.
  PrepareProtocolSettlementTransition(RunData().get(), result.get());
  ++_plantVisualTransitionVersion;
  _isPhaseFlowRunning = true;
  ApplyBusyState(true);
  // A step taken from entry selection is not redrawn here, so the entry buttons stay on screen
  // until a later refresh.
  if (!wasEntrySelection && refreshViewImmediately) RefreshView();
  return result;
}

void PlantV3HostPanel::PrepareProtocolSettlementTransition(const PlantV3RunData* runData,
                                                           const ProtocolResult* result) {
  // Assigned on each successful step, so an unfinished result also clears an older flag. A
  // Precision hit that does not end the protocol has Finished false and gives no hand-over, while
  // the version below still goes up.
  _isProtocolSettlementTransitionPending = runData && result && result->Success && result->Finished &&
                                           runData->CurrentPhase == PlantV3Phase::Settlement &&
                                           runData->SelectedProtocol != ProtocolType::None;
  ++_protocolSettlementTransitionVersion;
}

void PlantV3HostPanel::EndFlow() {
  // With a hand-over pending the busy flag stays up, and the input stays locked until
  // FinishProtocolSettlementTransitionAsync lowers both flags.
  if (_isProtocolSettlementTransitionPending) {
    FinishProtocolSettlementTransitionAsync(_protocolSettlementTransitionVersion);
    return;
  }
  _isPhaseFlowRunning = false;
  RefreshView();
  // Starts the settlement without waiting for it: the cards come in animated and the resolve
  // follows by itself.
  if (SettlementView::ShouldShowSettlementCards(RunData().get())) EnsureSettlementStageReadyAsync(true, true);
}

Task<> PlantV3HostPanel::FinishProtocolSettlementTransitionAsync(int version) {
  if (version != _protocolSettlementTransitionVersion || !_isProtocolSettlementTransitionPending) co_return;
  const bool transferred = co_await PlayProtocolSettlementTransitionAsync(version);
  // Checked again after the wait. A close or a newer step has raised the version in the meantime,
  // and its state must not be overwritten from here.
  if (version != _protocolSettlementTransitionVersion || !_isProtocolSettlementTransitionPending) co_return;
  // Both flags drop before the refresh, which makes DeriveBoard switch from the protocol to the
  // settlement and frees the input in one redraw.
  _isProtocolSettlementTransitionPending = false;
  _isPhaseFlowRunning = false;
  RefreshView();
  const int opening = _openVersion;
  if (!transferred && SettlementView::ShouldShowSettlementCards(RunData().get())) {
    // The transition did not bring the cards over, so the settlement sets them up at once, without
    // animation. Automatic resolving is off because the end of this method starts it for both
    // cases; otherwise it would start twice.
    co_await EnsureSettlementStageReadyAsync(false, false);
    if (!IsCurrentOpening(opening)) co_return;
  }
  // The run is read anew, as its phase may have changed during the waits. A run already in Submit
  // is not resolved again.
  const auto runData = RunData();
  if (runData && runData->CurrentPhase == PlantV3Phase::Settlement) RunSettlementResolveFlowAsync();
}

Task<> PlantV3HostPanel::EnsureSettlementStageReadyAsync(bool animateCards, bool autoResolveSettlement) {
  const std::shared_ptr<PlantV3RunData> runData = RunData();
  // Checked before the wait, so that a run with no settlement cards to show does not touch the
  // settlement view.
  if (!SettlementView::ShouldShowSettlementCards(runData.get())) co_return;
  const int opening = _openVersion;
  co_await _settlementView->EnsureCardsReadyAsync(runData, animateCards);
  if (!IsCurrentOpening(opening)) co_return;
  const auto now = RunData();
  // The run from before the wait may be out of date, so the phase is taken from the current one.
  if (autoResolveSettlement && now && now->CurrentPhase == PlantV3Phase::Settlement) RunSettlementResolveFlowAsync();
}

// ---- Top summary ----

void PlantV3HostPanel::RefreshRuntimeTexts(bool includeSummary) {
  const std::shared_ptr<PlantV3RunData> runData = RunData();
  if (!runData) return;
  // ApplyPreviewSummary stops the summary tween, so while the total is being counted up this
  // refresh must leave it alone. The multiplier below has a flag of its own for the same reason.
  if (includeSummary && !_isRuntimeTotalAnimating) ApplyPreviewSummary(runData->CurrentPlantData);
  if (!_isRuntimeMultiplierAnimating && multiplierText) {
    multiplierText->SetText(PlantV3LabelHelper::FormatTotalMultiplierText(GetDisplayedTotalMultiplier(runData.get())));
  }
}

void PlantV3HostPanel::ApplyPreviewSummary(const std::optional<PlantV3Data>& data) {
  // The running tween is killed before the texts are set, or its next step would write over them.
  StopRuntimeSummaryTween();
  // Without plant data the texts show a default PlantV3Data. The copy records what is on display.
  _runtimeSummaryDisplayData = data.value_or(PlantV3Data());
  const PlantV3Data& shown = *_runtimeSummaryDisplayData;
  SetSummaryTexts(shown.Root, shown.Leaf, shown.Fruit, shown.TotalStats());
}

void PlantV3HostPanel::SetSummaryTexts(int root, int leaf, int fruit, int total) {
  if (rootSummaryText) rootSummaryText->SetText(fmt::format("根\n{}", root));
  if (leafSummaryText) leafSummaryText->SetText(fmt::format("叶\n{}", leaf));
  if (fruitSummaryText) fruitSummaryText->SetText(fmt::format("果\n{}", fruit));
  if (totalSummaryText) totalSummaryText->SetText(fmt::format("{}\n<size=25>底分</size>", total));
}

void PlantV3HostPanel::CacheRuntimeStatTextDefaults() {
  if (multiplierText) {
    _multiplierTextBaseScale = multiplierText->GetNode().LocalScale();
    _multiplierTextBaseColor = multiplierText->GetColor();
  }
  if (totalSummaryText) {
    _totalSummaryTextBaseScale = totalSummaryText->GetNode().LocalScale();
    _totalSummaryTextBaseColor = totalSummaryText->GetColor();
  }
  if (rootSummaryText) _rootSummaryTextBaseScale = rootSummaryText->GetNode().LocalScale();
  if (leafSummaryText) _leafSummaryTextBaseScale = leafSummaryText->GetNode().LocalScale();
  if (fruitSummaryText) _fruitSummaryTextBaseScale = fruitSummaryText->GetNode().LocalScale();
}

void PlantV3HostPanel::StopRuntimeStatTweens(bool restoreTextState) {
  for (Tween* sequence : {&_runtimeMultiplierSequence, &_runtimeTotalSequence, &_runtimeSummarySequence}) {
    sequence->Kill();
    *sequence = Tween();
  }
  // Lowered by hand, because RefreshRuntimeTexts skips the texts for as long as these flags are
  // up.
  _isRuntimeMultiplierAnimating = false;
  _isRuntimeTotalAnimating = false;
  ++_runtimeMultiplierAnimVersion;
  ++_runtimeTotalAnimVersion;
  // Without the restore the texts keep the scale and colour at which the tweens were cut off.
  if (!restoreTextState) return;
  if (multiplierText) {
    multiplierText->GetNode().SetLocalScale(_multiplierTextBaseScale);
    multiplierText->SetColor(_multiplierTextBaseColor);
  }
  if (totalSummaryText) {
    totalSummaryText->GetNode().SetLocalScale(_totalSummaryTextBaseScale);
    totalSummaryText->SetColor(_totalSummaryTextBaseColor);
  }
  if (rootSummaryText) rootSummaryText->GetNode().SetLocalScale(_rootSummaryTextBaseScale);
  if (leafSummaryText) leafSummaryText->GetNode().SetLocalScale(_leafSummaryTextBaseScale);
  if (fruitSummaryText) fruitSummaryText->GetNode().SetLocalScale(_fruitSummaryTextBaseScale);
}

// Stops only the summary sequence. The multiplier's animation goes on, and text scales are not
// restored; the next punch does that for its own text.
void PlantV3HostPanel::StopRuntimeSummaryTween() {
  _runtimeSummarySequence.Kill();
  _runtimeSummarySequence = Tween();
  _isRuntimeTotalAnimating = false;
  ++_runtimeTotalAnimVersion;
}

void PlantV3HostPanel::PlayRuntimeSummaryTextPunch(const Ref<Label>& text, bool changed, Vec3 baseScale) {
  if (!text || !changed) return;
  // Starting from the base scale keeps quick repeats from growing a text that is still enlarged.
  text->GetNode().SetLocalScale(baseScale);
  // Joining lets the punches of several changed texts run side by side in one sequence. Two yoyo
  // loops mean one way up to the punch scale and one way back, so the text ends at its base scale
  // after twice the flash duration.
  _runtimeSummarySequence = _runtimeSummarySequence.Join(
      TweenScale(text->GetNode(), baseScale * RuntimeStatPunchScale, RuntimeStatFlashDurationSeconds)
          .WithEase(Ease::OutBack)
          .Loop(2, LoopStyle::Yoyo)
          .Unscaled());
}

std::string PlantV3HostPanel::FormatSignedRuntimeDelta(int value) {
  // Negative numbers bring their own sign, and zero counts as a gain: 5 gives "+5", 0 gives "+0"
  // and -3 gives "-3".
  return value >= 0 ? fmt::format("+{}", value) : std::to_string(value);
}

// ---- Top info ----

void PlantV3HostPanel::SetTopInfoVisible(bool visible) {
  SetActiveIfDiffers(topInfoRoot, visible);
  if (visible) EnsureSettlementForegroundOrder();
}

void PlantV3HostPanel::SetTopInfoRobotVisible(bool visible) {
  SetActiveIfDiffers(topInfoRobotRoot, visible);
}

void PlantV3HostPanel::SetTopInfoTopVisible(bool visible) {
  if (!TopInfoAnim) return;
  Node& top = TopInfoAnim->GetNode();
  if (visible) {
    // Put back before the node is activated, so it does not appear at the scale an earlier
    // animation left it with.
    top.SetLocalScale(Vec3(1));
    EnsureSettlementForegroundOrder();
  }
  if (top.IsActiveSelf() != visible) top.SetActive(visible);
}

std::string_view PlantV3HostPanel::ResolveTopInfoRobotSpritePath(ProtocolType type) {
  switch (type) {
    case ProtocolType::Precision:
      return TopInfoPrecisionRobotSpritePath;
    case ProtocolType::Extreme:
      return TopInfoExtremeRobotSpritePath;
    // None falls to the Natural robot too, though RefreshView asks for a sprite only when a
    // protocol is selected.
    default:
      return TopInfoNaturalRobotSpritePath;
  }
}

std::shared_ptr<Sprite> PlantV3HostPanel::ResolveTopInfoRobotSprite(ProtocolType type) const {
  return SpriteCacheManager::Instance()->Get(ResolveTopInfoRobotSpritePath(type), true);
}

void PlantV3HostPanel::ApplyTopInfoRobotProtocol(ProtocolType type) {
  if (topInfoRobotImage) topInfoRobotImage->SetSprite(ResolveTopInfoRobotSprite(type));
}

// ---- Entry captions and badges ----

void PlantV3HostPanel::RefreshCostButtonTexts(const PlantV3RunData* runData, const PlantV3ConfigData* config) {
  // Without a config there are no prices, so the captions stay as they were, and the levels and
  // locks are not refreshed either.
  if (!config) return;
  _phase1View->SetButtonCostText(config->p1.cost);
  _phase2View->SetButtonCostText(config->p2.cost);
  // The entry price depends on the run's growth; with no run a multiplier of 1 is used.
  const float growth = runData ? runData->GrowthMultiplier : 1;
  for (const ProtocolType type : {ProtocolType::Natural, ProtocolType::Precision, ProtocolType::Extreme}) {
    if (const Ref<QButton> button = EntryButtonOf(type)) {
      button->SetText(fmt::format("消耗{}金币", PlantV3Calculator::GetProtocolEntryCost(*config, type, growth)));
    }
  }
  RefreshProtocolEntryInfo();
  RefreshProtocolEntryLockControllers();
}

void PlantV3HostPanel::RefreshProtocolEntryInfo() {
  const bool upgradeUnlocked = FeatureUnlockFlow::IsFeatureUnlocked("ProtocolUpgrade");
  const auto& levels = Account::Instance()->AccountGameData->MvpStrategyLevels;
  const std::array<std::tuple<ProtocolType, Ref<Label>, Ref<Node>>, 3> entries{{
      {ProtocolType::Natural, naturalProtocolLevelText, naturalProtocolCanUpgradeImage},
      {ProtocolType::Precision, precisionProtocolLevelText, precisionProtocolCanUpgradeImage},
      {ProtocolType::Extreme, extremeProtocolLevelText, extremeProtocolCanUpgradeImage},
  }};
  for (const auto& [type, levelText, upgradeImage] : entries) {
    const bool unlocked = PlantV3ProtocolUnlockState::IsUnlocked(type);
    // The account keeps its levels under this colour key, not under the protocol's own name.
    const std::string key(PlantV3EnumUtility::ToLegacyColor(type));
    const auto found = levels.find(key);
    // A protocol with no entry in the account counts as level 0.
    const int level = found != levels.end() ? found->second : 0;
    if (levelText) {
      levelText->GetNode().SetActive(unlocked);
      if (unlocked) levelText->SetText(fmt::format("LV.{}", level));
    }
    // The sign needs all three: the protocol unlocked, the upgrade feature open, and an upgrade
    // that is both below the maximum and affordable.
    if (upgradeImage) upgradeImage->SetActive(unlocked && upgradeUnlocked && CanUpgradeProtocol(type, key, level));
  }
}

bool PlantV3HostPanel::CanUpgradeProtocol(ProtocolType protocolType, std::string_view strategyKey,
                                          int currentLevel) const {
  const auto strategy = PlantStrategySystem::Instance()->GetStrategyConfig(strategyKey);
  // The cap applies only if a strategy config is found. With a maxLevel of 5, level 5 ends here
  // and level 4 goes on to the price.
  if (strategy && currentLevel >= strategy->maxLevel) return false;
  const auto config = _configProvider->GetActiveConfig();
  if (!config) return false;
  const int cost = PlantV3ProgressionResolver::GetProtocolUpgradeCost(*config, protocolType, currentLevel);
  // Having exactly the price is enough: 100 gold covers a cost of 100. The cost is widened so that
  // both sides are compared in 64 bits.
  return Account::Instance()->AccountGameData->GoldCurrency() >= int64_t(cost);
}

void PlantV3HostPanel::RefreshProtocolChipEntryWatermarks(const PlantV3RunData* runData, bool showProtocolEntryRoot) {
  const PlantV3ProtocolChipDefinition* chip = nullptr;
  // While the entry buttons are hidden the chip stays null, which switches all three watermarks
  // off in the loop below.
  if (showProtocolEntryRoot && runData) chip = PlantV3ProtocolChipRuntime::GetActiveDefinition(*runData);
  const std::array<std::pair<ProtocolType, Ref<Label>>, 3> watermarks{{
      {ProtocolType::Natural, naturalProtocolChipWatermarkText},
      {ProtocolType::Precision, precisionProtocolChipWatermarkText},
      {ProtocolType::Extreme, extremeProtocolChipWatermarkText},
  }};
  for (const auto& [type, text] : watermarks) {
    if (!text) continue;
    // A chip marks only the entry of its own protocol, and a chip of the Common series marks none.
    // A Precision chip of another series thus shows one watermark, on the Precision entry.
    const bool shown = chip && chip->Protocol == type && chip->Series != PlantV3ProtocolChipSeries::Common;
    text->GetNode().SetActive(shown);
    if (shown) text->SetText("特性倍率 150%");
  }
}

void PlantV3HostPanel::RefreshProtocolEntryLockControllers() {
  for (const auto& lock : {naturalEntryLockController, precisionEntryLockController, extremeEntryLockController}) {
    if (lock) lock->Refresh();
  }
}

void PlantV3HostPanel::RestoreDeskBgBoardPosition() {
  CacheDeskBgRect();
  // An active share offset holds the desk away from its base on purpose, so the restore must wait
  // until it has been switched off.
  if (!_deskBgRect || !_hasDeskBgBaseAnchoredPosition || _isDeskBgOffsetActive) return;
  _deskBgRect->SetAnchoredPosition(_deskBgBaseAnchoredPosition);
  // The shake keeps its own start position, which has to be taken again after the move, or the
  // next shake would return the desk to the old place.
  if (DeskBgShake) DeskBgShake->StopShakeAndRefreshStartPos();
}

void PlantV3HostPanel::ResetRootAnimationDefaults() {
  if (!DeskBgAnim) return;
  // The options belong to the animation and last from one play to the next, so direction and
  // duration are set back on opening and closing.
  BasilTweenOptions& options = *DeskBgAnim->BasilAnimation().TweenOptions;
  options.IsFlip = false;
  options.Duration = RootEnterAnimDurationSeconds;
}

// ---- Hub attributes ----

void PlantV3HostPanel::ApplyConfiguredHubAttr() {
  // With no attribute setter on the panel, the hub falls back to showing only its top part.
  EventManager::Instance()->SendEvent(GameEventCode::SetHubAttr,
                                      _hubAttrSetter ? _hubAttrSetter->ActiveHubAttr : EHubAttr::OnlyTop);
}

Task<> PlantV3HostPanel::ApplyConfiguredHubAttrAfterFocusSettledAsync(int version) {
  // Sends the attribute again on three successive frames, so a different one sent while the focus
  // settles does not remain. It stops early when a newer focus has raised the version or another
  // view holds the focus, since the hub is then no longer this panel's to set.
  for (int frame = 0; frame < 3; ++frame) {
    co_await NextFrame();
    if (version != _hubAttrApplyVersion) co_return;
    const auto focused = UIManager::Instance()->CurFocusView();
    if (!focused || focused->Table() != UIPanel::PlantV3HostPanel) co_return;
    ApplyConfiguredHubAttr();
  }
}

}  // namespace sprout
