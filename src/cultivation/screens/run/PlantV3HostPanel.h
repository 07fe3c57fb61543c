#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cultivation/engine/autoskip/PlantV3ProtocolAutoSkipConfigProvider.h"
#include "cultivation/engine/autoskip/PlantV3ProtocolAutoSkipPresentation.h"
#include "cultivation/engine/autoskip/PlantV3ProtocolAutoSkipTimeService.h"
#include "cultivation/engine/config/PlantV3ConfigProvider.h"
#include "cultivation/engine/host/PlantV3AnimBridge.h"
#include "cultivation/engine/host/PlantV3Host.h"
#include "cultivation/engine/records/PlantV3Card.h"
#include "cultivation/engine/records/PlantV3Data.h"
#include "cultivation/engine/records/PlantV3Enums.h"
#include "cultivation/engine/records/PlantV3RunData.h"
#include "cultivation/engine/records/ProtocolResult.h"
#include "engine/animation/ParticleEmitter.h"
#include "engine/core/Math.h"
#include "engine/flow/Task.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/graphics/Image.h"
#include "home/hub/CommonHubAttrSetter.h"
#include "idle/PlantV3StrategyAction.h"
#include "story/guides/GuideNode.h"
#include "ui/motion/FlyingParticleItem.h"
#include "ui/motion/ObjectShake.h"
#include "ui/tween/BasilAnim.h"
#include "ui/view/SW_AbstractModule.h"
#include "ui/widgets/buttons/QButton.h"

namespace sprout {

class Phase1SeedView;
class Phase2RouletteView;
class PlantV3ProtocolRoot;
class PlantV3ProtocolPassController;
class PlantV3ProtocolChipHud;
class PlantV3ProtocolEntryLockController;
class V3CardAnimHelper;
class SettlementView;
class PlantV3EvolutionPresenter;
class PlantV3FinalPresentationTip;
struct PlantV3ProtocolFeedbackSnapshot;
struct PlantV3ProtocolFeedbackData;
struct PlantV3ProtocolMultiplierHudData;
class PlantV3ProtocolAutoSkipConfig;
enum class PlantV3FeedbackShakeLevel;

// Which comes first in the final-score cinematic.
enum class FinalScoreCinematicMode { ScoreThenBeansThenPlant, BeansThenScoreAndPlant };
ENUM_NAMES(FinalScoreCinematicMode, ScoreThenBeansThenPlant, BeansThenScoreAndPlant)

// How strong and how long each part of the final-score cinematic is, worked out once from the score and the rank.
struct FinalScoreCinematicProfile {
  float Intensity01 = 0;
  float ScoreNumberDuration = 0;
  float BeanStartDelay = 0;
  int ParticleCount = 0;
  float WhiteHoldSeconds = 0;
  float UiShakeDuration = 0;
  float UiShakeScaleMin = 0;
  float UiShakeScaleMax = 0;
  float PlantChargeTargetScale = 1;
  float PlantChargeDuration = 0;
  float PlantBoomScale = 1;
  float PlantBoomDuration = 0;

  bool operator==(const FinalScoreCinematicProfile&) const = default;
};

// The main play screen of a run: one board that shows the seedling draw, the growth roulette, the protocol entry
// buttons, the protocol stage or the settlement, with the run's stats and total multiplier above it.
//
// Every press that changes the run is one flow: the host is asked first, and only when it has accepted does the flow
// take the board, play what happened and give the board back in a closing step that always runs. The idle robot plays
// through the same flows (the Afk hooks below), except that its entry into a protocol offers no first guide. Stale work
// is never cancelled: each opening of the screen bumps the versions, and a flow that wakes into a newer opening leaves
// without touching the board.
class PlantV3HostPanel : public SW_AbstractModule {
 public:
  // Class-wide switches.
  static constexpr bool EnableProtocolFlavorTextHud = false;
  static constexpr bool SkipDeskBgRetractAnimation = true;
  static constexpr bool SkipProtocolEntryButtonDropAnimation = false;

  static constexpr float ProtocolPassAutoContinueDelaySeconds = 0.35f;
  static constexpr float RootEnterAnimDurationSeconds = 0.35f;
  static constexpr float ProtocolEntryButtonDropDurationSeconds = 0.5f;
  static constexpr float ProtocolResultHudFallbackWaitSeconds = 3.0f;
  static constexpr float ProtocolGuessHudFallbackWaitSeconds = 1.15f;
  static constexpr float ProtocolRootShakeDurationSeconds = 0.08f;
  static constexpr float ProtocolEntryRootShakeDurationSeconds = 0.16f;
  static constexpr float ProtocolEntryRootShakeScale = 0.7f;
  static constexpr float ProtocolMultiplierHudOffsetY = 96;
  static constexpr float RuntimeStatDeltaHudOffsetY = 48;
  static constexpr float FullEvolutionShareDeskBgOffsetY = -300;
  static constexpr float RuntimeStatJumpDurationSeconds = 0.32f;
  static constexpr float RuntimeStatFlashDurationSeconds = 0.18f;
  static constexpr float RuntimeStatPunchScale = 1.18f;
  static constexpr float RuntimeStatHudLeadSeconds = 0.16f;
  static constexpr float RuntimeStatScoreDelaySeconds = 0.05f;
  static constexpr float EvolutionFullScreenShakeDurationSeconds = 0.28f;
  static constexpr float EvolutionFullScreenShakeScale = 0.55f;
  static constexpr std::string_view NaturalProtocolGuideKey = "PlantV3_NaturalProtocol_FirstGuide";
  static constexpr std::string_view ExtremeProtocolGuideKey = "PlantV3_ExtremeProtocol_FirstGuide";
  static constexpr std::string_view PrecisionProtocolGuideKey = "PlantV3_PrecisionProtocol_FirstGuide";
  static constexpr std::string_view TopInfoNaturalRobotSpritePath = "Assets/GameRes/AutoSource/UI/Card/green.png";
  static constexpr std::string_view TopInfoPrecisionRobotSpritePath = "Assets/GameRes/AutoSource/UI/Card/blue.png";
  static constexpr std::string_view TopInfoExtremeRobotSpritePath = "Assets/GameRes/AutoSource/UI/Card/red.png";

  PlantV3HostPanel();
  ~PlantV3HostPanel() override;

  // ---- The board ----
  void RefreshView();
  void ApplyBusyState(bool isBusy);
  static bool IsProtocolEntrySelection(const PlantV3RunData* runData);
  PlantV3Host& Host() { return *_host; }
  const PlantV3Host& Host() const { return *_host; }
  // The run's state, or null.
  std::shared_ptr<PlantV3RunData> RunData() const;
  bool IsPhaseFlowRunning() const { return _isPhaseFlowRunning; }
  bool IsSettlementResolveRunning() const { return _isSettlementResolveRunning; }
  bool IsProtocolSettlementTransitionPending() const { return _isProtocolSettlementTransitionPending; }
  // Bumped by every opening and closing: a flow that started under another value is stale.
  int OpenVersion() const { return _openVersion; }

  // ---- Flows: one for each press that changes the run. Each is started and forgotten. ----
  Task<> RunPhase1FlowAsync();
  Task<> RunPhase2FlowAsync();
  Task<> RunEnterNaturalProtocolAsync();
  Task<> RunEnterPrecisionProtocolAsync();
  Task<> RunEnterExtremeProtocolAsync();
  Task<> RunNaturalInspectFlowAsync(ProtocolSide side);
  Task<> RunNaturalPredictionFlowAsync(NaturalPrediction prediction);
  Task<> RunPrecisionHitFlowAsync();
  Task<> RunPrecisionStandFlowAsync();
  Task<> RunExtremeGuessFlowAsync(bool guessHigher);
  Task<> RunExtremeCashOutFlowAsync();
  Task<> RunSettlementResolveFlowAsync();
  // The rest of a protocol action that the host has accepted: the table's presentation, the feedback, the refresh and
  // the closing step. `afterPresent` runs once the presentation has ended on this opening, `afterRefresh` after the
  // table's refresh.
  Task<> PlayProtocolActionAsync(const char* flowName, ProtocolType protocolType,
                                 PlantV3ProtocolFeedbackAction feedbackAction, PlantV3Host::Result result,
                                 std::shared_ptr<PlantV3RunData> runData,
                                 PlantV3ProtocolFeedbackSnapshot feedbackBefore, std::function<Task<>()> present,
                                 std::function<void()> afterPresent, std::function<void()> afterRefresh = {});
  // Rebuilds the protocol stage from the run after an opening; the board stays busy until it has laid out.
  Task<> RestoreProtocolForRecoveryAsync();

  // ---- Flow primitives ----
  void BeginFlow();
  // Runs one host operation and, when it is accepted, takes the board. Null when busy, refused or failed.
  PlantV3Host::Result BeginProtocolFlow(const std::function<PlantV3Host::Result()>& hostAction,
                                        bool refreshViewImmediately);
  void PrepareProtocolSettlementTransition(const PlantV3RunData* runData, const ProtocolResult* result);
  void EndFlow();
  Task<> FinishProtocolSettlementTransitionAsync(int version);
  Task<> EnsureSettlementStageReadyAsync(bool animateCards, bool autoResolveSettlement);

  // ---- Top summary and top info ----
  void RefreshRuntimeTexts(bool includeSummary);
  void ApplyPreviewSummary(const std::optional<PlantV3Data>& data);
  void SetSummaryTexts(int root, int leaf, int fruit, int total);
  void CacheRuntimeStatTextDefaults();
  void StopRuntimeStatTweens(bool restoreTextState);
  void StopRuntimeSummaryTween();
  void PlayRuntimeSummaryTextPunch(const Ref<Label>& text, bool changed, Vec3 baseScale);
  static std::string FormatSignedRuntimeDelta(int value);
  void SetTopInfoVisible(bool visible);
  void SetTopInfoRobotVisible(bool visible);
  void SetTopInfoTopVisible(bool visible);
  void ApplyTopInfoRobotProtocol(ProtocolType type);
  static std::string_view ResolveTopInfoRobotSpritePath(ProtocolType type);
  std::shared_ptr<Sprite> ResolveTopInfoRobotSprite(ProtocolType type) const;
  Task<> PlayTopInfoEnterToProtocolAsync(ProtocolType protocol);
  Task<> PlaySettlementTopInfoExitAsync();
  void HideTopInfoStatsForFinalSummary();
  void EnsureSettlementForegroundOrder();
  void ApplyPreviewSummaryAnimated(const std::optional<PlantV3Data>& target);
  void ApplyCardResolveSnapshotToTopSummary(const PlantV3Data& snapshot) { ApplyPreviewSummaryAnimated(snapshot); }
  void ShowCardScoreHud(const PlantV3Card& card, int points, Vec2 screenPoint) const;
  // How hard a change of the total multiplier by that much shakes the desk.
  static PlantV3FeedbackShakeLevel ResolveRuntimeMultiplierShakeLevel(float absDelta);
  // What the stats strip shows now.
  const std::optional<PlantV3Data>& RuntimeSummaryDisplayData() const { return _runtimeSummaryDisplayData; }

  // ---- Entry captions and badges ----
  void RefreshCostButtonTexts(const PlantV3RunData* runData, const PlantV3ConfigData* config);
  void RefreshProtocolEntryInfo();
  bool CanUpgradeProtocol(ProtocolType protocolType, std::string_view strategyKey, int currentLevel) const;
  void RefreshProtocolChipEntryWatermarks(const PlantV3RunData* runData, bool showProtocolEntryRoot);
  void RefreshProtocolEntryLockControllers();
  void RestoreDeskBgBoardPosition();
  void ApplyConfiguredHubAttr();
  Task<> ApplyConfiguredHubAttrAfterFocusSettledAsync(int version);

  // ---- Achievements that wait for the presentation ----
  // Pushes both queues of the host; for a close, a pause and a quit, so that nothing waits in memory then.
  void FlushPendingAchievements();
  void FlushPendingAchievementsIntoSave();

  // ---- Idle robot ----
  bool IsAfkBusy() const;
  bool IsAfkUiAnimationPlaying() const;
  bool CanAfkUseStrategyBrain() const;
  std::shared_ptr<PlantV3RunData> CurrentAfkRunData() const;
  const PlantV3ConfigData* CurrentAfkConfig() const;
  bool CanAfkUseFixedStrategy() const;
  bool CanAfkRunPhase1() const;
  bool CanAfkRunPhase2() const;
  bool CanAfkEnterNaturalProtocol() const;
  std::shared_ptr<ProtocolResult> CurrentAfkNaturalProtocolResult() const;
  bool CanAfkResolveNaturalPrediction() const;
  bool CanAfkInspectNaturalLeft() const;
  bool CanAfkInspectNaturalRight() const;
  bool CanAfkResolveSettlement() const;
  bool CanAfkOpenAssessment() const;
  bool CanAfkEnterProtocol(ProtocolType type) const;
  void ExecuteAfkPhase1();
  void ExecuteAfkPhase2();
  void ExecuteAfkEnterNaturalProtocol();
  void ExecuteAfkInspectNatural(ProtocolSide side);
  void ExecuteAfkResolveNaturalPrediction(NaturalPrediction prediction);
  void ExecuteAfkResolveSettlement();
  void ExecuteAfkOpenAssessment();
  bool TryExecuteAfkAction(PlantV3StrategyAction action);
  Ref<Node> GetAfkPhase1Target() const;
  Ref<Node> GetAfkPhase2Target() const;
  Ref<Node> GetAfkOpenAssessmentTarget() const;
  // Throws std::out_of_range for an action that is not pressed on this screen.
  Ref<Node> GetAfkActionTarget(PlantV3StrategyAction action) const;
  static bool CanExecutePrecisionAction(const PlantV3RunData* runData, const ProtocolResult* result, bool isHit);
  static bool CanExecuteExtremeGuess(const PlantV3RunData* runData, const ProtocolResult* result);
  static bool CanExecuteExtremeCashOut(const PlantV3RunData* runData, const ProtocolResult* result);
  void OpenAssessmentViewFromSettlement();

  // ---- The application's focus and pause ----
  void HandleApplicationFocusChanged(bool hasFocus);
  void HandleApplicationPauseChanged(bool paused);
  void HandleApplicationQuitting();

  // ---- Settlement, final score and resume ----
  Task<bool> PlayProtocolSettlementTransitionAsync(int version);
  Task<> PlaySettlementFinalFlowAsync(std::optional<PlantV3Data> beforeData, std::optional<PlantV3Data> afterData);
  Task<> RestoreSettlementForRecoveryAsync();
  void SavePlantToCollectionFromSettlement();
  void ResetRootAnimationDefaults();
  void ResetRatingFxState();
  // The summary before the first settlement card has added its points.
  std::optional<PlantV3Data> ResolveSettlementCardPreviewBaseData(const std::optional<PlantV3Data>& beforeData) const;
  static int ResolveSettlementCardAppliedPoints(const PlantV3RunData* runData, const PlantV3Card& card);
  static void ApplySettlementCardPointDelta(PlantV3Data& data, const PlantV3Card& card, int points);
  void ApplySettlementCardResolveToTopSummary(std::optional<PlantV3Data>& preview, const PlantV3Card* card, int points,
                                              Vec2 screenPoint);
  Task<> PlaySettlementDeltaFlowAsync(std::optional<PlantV3Data> beforeData, std::optional<PlantV3Data> afterData);
  Task<> PlaySettlementSkillMultiplierFeedbackIfNeeded();
  static std::string ResolveSettlementSkillMultiplierText(const PlantV3RunData* runData);
  // Marks the settlement view as entered; its entrance has no sound of its own.
  void PlaySettlementViewEnterAudioIfNeeded() { _hasPlayedSettlementViewEnterAudio = true; }
  // The stat cap of the configuration, or no cap without one.
  int ResolveSettlementStatCap() const;

  // The final-score cinematic.
  Task<> PlayFinalScoreCinematicFlowAsync(std::optional<PlantV3Data> afterData);
  Task<> PlayScoreThenBeansThenPlantAsync(std::shared_ptr<PlantV3RunData> runData, PlantV3Data afterData,
                                          FinalScoreCinematicProfile profile);
  Task<> PlayBeansThenScoreAndPlantAsync(std::shared_ptr<PlantV3RunData> runData, PlantV3Data afterData,
                                         FinalScoreCinematicProfile profile);
  FinalScoreCinematicProfile BuildFinalScoreCinematicProfile(const PlantV3RunData& runData) const;
  float ResolveFinalPlantChargeRankFactor(const PlantV3RunData* runData) const;
  float ResolveFinalPlantChargeTargetScale(const PlantV3RunData* runData) const;
  float ResolveFinalPlantChargeDuration(const PlantV3RunData* runData) const;
  float ResolveFinalPlantBoomScale(const PlantV3RunData* runData, float intensity01) const;
  float ResolveFinalPlantBoomDuration(float intensity01) const;
  static float ResolveFinalScoreUiShakeDuration(const FinalScoreCinematicProfile& profile, bool scoreFirst);
  Task<> PlayFinalScoreUiShakeAsync(FinalScoreCinematicProfile profile);
  Task<> PlayFinalScoreResolveFlowAsync(FinalScoreCinematicProfile profile);
  Task<> PlayFinalScoreSummaryAndSignalAsync(std::shared_ptr<PlantV3RunData> runData, float duration,
                                             CompletionSource<> completion);
  void PlayFinalScoreRevealMomentFeedback(const PlantV3RunData* runData);
  Task<> PlayFinalPlantAndEvolutionFlowAsync(PlantV3Data afterData, Task<> appearanceUpdateGate,
                                             float minimumWhiteHoldSeconds, Callback<> onRevealMoment,
                                             float plantChargeTargetScale, float plantChargeDuration,
                                             float plantBoomScale, float plantBoomDuration);
  bool HasPendingPartialEvolutionChance() const;
  Task<> PlayFinalResultTitleFlowAsync();
  Task<> PlayAbbreviatedSettlementSummaryFlowAsync(std::optional<PlantV3Data> afterData);
  Task<> PlayAbbreviatedFinalPlantTransitionAsync(PlantV3Data afterData, Task<> appearanceUpdateGate);
  void ResetSingleRatingFxState(const Ref<ParticleEmitter>& fx);

  // The settlement's gold and research points are paid by the host the moment it settles; the top bar holds its
  // counters back by them until each fly-in lands, and whatever is never flown is let go when the settlement ends.
  void HoldSettlementRewards(const PlantV3RunData& runData);
  void MarkSettlementRewardsSent(const PlantV3RunData& runData, bool cardBound, int sourceCardId);
  void ReleaseUnsentSettlementRewards();
  // Records a first global evolution that a resumed settlement shows, as its cinematic would have.
  void RecordFinalEvolutionInCatalogue(const std::shared_ptr<UserCultivateData>& cultivateData);
  int HeldSettlementGold() const { return _heldSettlementGold; }
  int HeldSettlementResearch() const { return _heldSettlementResearch; }

  // ==== Protocol entry, action feedback, plant transitions, guides, desk and pass ====
  // The press on an entry button, and what it leads to.
  Task<> TryRunEnterProtocolWithFeedbackAsync(ProtocolType protocolType, Ref<Node> buttonRoot);
  Task<> PlayProtocolEntryButtonFeedbackAsync(Ref<Node> buttonRoot);
  void TryRunEnterProtocol(ProtocolType protocolType);
  // The numbers that the top shows, with the bonuses that have been presented.
  float GetDisplayedTotalMultiplier(const PlantV3RunData* runData) const;
  float GetDisplayedProtocolMultiplier(const PlantV3RunData* runData) const;
  int GetDisplayedTotalScorePreview(const PlantV3RunData* runData, float totalMultiplier) const;
  static std::string FormatRuntimeMultiplierText(float value);
  PlantV3ProtocolFeedbackSnapshot CaptureProtocolFeedbackSnapshot(const PlantV3RunData* runData) const;
  void PlayProtocolMultiplierFeedbackIfNeeded(PlantV3ProtocolFeedbackAction action,
                                              const PlantV3ProtocolFeedbackSnapshot& before,
                                              std::shared_ptr<ProtocolResult> result);
  Task<> ShowExtremeGuessFeedbackHudIfNeeded(std::shared_ptr<ProtocolResult> result);
  Task<> ShowNaturalInspectFeedbackHudIfNeeded(std::shared_ptr<ProtocolResult> result);
  Task<> ShowNaturalPredictionFeedbackHudIfNeeded(std::shared_ptr<ProtocolResult> result);
  Task<> ShowPrecisionHitFeedbackHudIfNeeded(std::shared_ptr<ProtocolResult> result);
  Task<> ShowPrecisionStandFeedbackHudIfNeeded(std::shared_ptr<ProtocolResult> result);
  Task<> ShowProtocolResultHudIfNeeded(std::shared_ptr<ProtocolResult> result);
  void PlayProtocolRootShake(float duration, float scale);
  // Plant transitions.
  // The plant is the home's, which lies beneath this screen: while this screen is open it stands in
  // plantDisplayRoot, on this screen's pot, and closing gives it back.
  void BorrowHomePlant();
  void ReturnHomePlant();
  Task<> PlayPreviewPlantTransitionAsync(PlantV3Data previewData);
  Task<> PlayPhase2MultiplierFeedbackIfNeeded(float beforeMultiplier, float afterMultiplier);
  void TryUpdatePlantGrowthSizeAudioBaseline();
  // First-time protocol guides.
  void TryPlayNaturalProtocolGuide();
  void TryPlayPrecisionProtocolGuide();
  void TryPlayExtremeProtocolGuide();
  void CompleteNaturalProtocolGuideIfGuiding();
  void CompletePrecisionProtocolGuideIfGuiding();
  void CompleteExtremeProtocolGuideIfGuiding();
  void StopNaturalProtocolGuide();
  void StopPrecisionProtocolGuide();
  void StopExtremeProtocolGuide();
  // Stage animations, desk and entry buttons.
  bool IsBasilAnimationPlaying(const Ref<BasilAnimBase>& animation) const;
  Task<> PlayRootSwitchTransitionAsync(Ref<Node> exitRoot);
  Task<> PlayProtocolSelectionTransitionAsync(Ref<Node> selectedButton, ProtocolType protocolType);
  void CacheProtocolEntryButtonSnapshots();
  void RestoreProtocolEntryButtonStates();
  void CacheDeskBgRect();
  void SetDeskBgFullEvolutionShareOffset(bool visible);
  void OnBeforeFullEvolutionShareCapture();
  void OnAfterFullEvolutionShareCapture();
  void EnsureProtocolEntryLockControllers();
  const PlantV3ConfigData* ResolveSettlementConfig();
  void OnTopInfoAnimComplete();
  // The protocol pass.
  void OnProtocolPassAdClicked();
  void OnProtocolPassClicked();
  void OnProtocolPassGoOnClicked();
  void RefreshProtocolPassByTimerExpired();
  void RefreshProtocolPassByDayChanged();
  void PlayProtocolPassBoardShake(float duration, float scale);
  void PlayProtocolPassRuntimeMultiplierFeedback(const PlantV3ProtocolPassSegment& segment);
  void RefreshProtocolPass(const PlantV3RunData* runData, bool protocolActive);
  void EnableProtocolPassForCurrentProtocol();
  void DisableProtocolPassByOperation();

  // Where the feedback of an action shows, in screen points. The stage's middle serves when nothing better is known.
  Vec2 ResultHudScreenPosition() const;
  Vec2 ResolveProtocolMultiplierHudScreenPosition(PlantV3ProtocolFeedbackAction action,
                                                  const ProtocolResult* result) const;
  Vec2 ResolveNaturalFeedbackScreenPosition(const ProtocolResult* result) const;
  Vec2 ResolvePrecisionHitFeedbackScreenPosition(const ProtocolResult* result) const;
  // The last face-up card of that side's hand, searching from the end; 0 when there is none.
  static int ResolveNaturalFeedbackCardIndex(const ProtocolResult* result, ProtocolSide side);
  // The multiplier tag, the count-up of the top's total multiplier and the texts around it.
  void ShowProtocolMultiplierHud(const PlantV3ProtocolMultiplierHudData& data, Vec2 screenPos);
  void PlayRuntimeStatFeedback(const PlantV3ProtocolMultiplierHudData& data, bool showDeltaHud);
  void PlayRuntimeMultiplierJump(float beforeValue, float afterValue, const PlantV3ProtocolMultiplierHudData& data,
                                 bool showDeltaHud);
  void PlayRuntimeTextPulse(const Ref<Label>& text);
  void ShowRuntimeStatDeltaHud(const Ref<Label>& targetText, const std::string& text);
  Vec2 GetTextScreenPosition(const Ref<Label>& text);
  // A point of the text's canvas, on the screen.
  static Vec2 ScreenPositionOf(const Ref<Label>& text, Vec3 worldPoint);
  // The desk's shakes.
  void PlayProtocolRootShakeByLevel(PlantV3FeedbackShakeLevel shakeLevel);
  static float ResolveProtocolShakeScale(PlantV3FeedbackShakeLevel shakeLevel);
  static float ResolveFinalResultShakeScale(const ProtocolResult* result);
  // Flavour texts, which are shown only with EnableProtocolFlavorTextHud.
  void ShowProtocolActionFeedbackHud(const PlantV3ProtocolFeedbackData& feedback, Vec2 screenPos, float fallbackScale);
  // Completes the signal after that much game time, so that a text that never reports its end cannot hold a flow.
  static Task<> CompleteProtocolHudAfterFallbackAsync(CompletionSource<> completion, float fallbackWaitSeconds);
  static bool ShouldShowProtocolResultHud(const ProtocolResult* result);
  static bool ShouldShowExtremeGuessFeedbackHud(const ProtocolResult* result);
  static bool ShouldShowNaturalInspectFeedbackHud(const ProtocolResult* result);
  static bool ShouldShowNaturalPredictionFeedbackHud(const ProtocolResult* result);
  static bool ShouldShowPrecisionHitFeedbackHud(const ProtocolResult* result);
  static bool ShouldShowPrecisionStandFeedbackHud(const ProtocolResult* result);

  // The final redraws of the plant, which the final-score cinematic plays with its own timing. The gate holds the
  // plant white; `onRevealMoment` runs when it shows again.
  Task<> PlayFinalNormalPlantTransitionAsync(PlantV3Data afterData, Task<> appearanceUpdateGate,
                                             float minimumWhiteHoldSeconds, Callback<> onRevealMoment,
                                             float plantChargeTargetScale, float plantChargeDuration,
                                             float plantBoomScale, float plantBoomDuration, bool allowEvolutionRender);
  Task<> PlayFinalEvolutionRevealFlowAsync(PlantV3Data afterData, Task<> appearanceUpdateGate,
                                           float minimumWhiteHoldSeconds, Callback<> onRevealMoment,
                                           float plantChargeTargetScale, float plantChargeDuration,
                                           float plantBoomScale, float plantBoomDuration);
  void PlayFinalPlantChargeScale(float targetScale, float duration);
  Task<> PlayFinalPlantBoomMomentFeedbackAsync(bool isEvolutionReveal, float plantBoomScale, float plantBoomDuration);
  void PlayEvolutionFullScreenShake();
  Task<> PlayFinalQualityRatingBurstAAsync();
  Task<> PlayRatingBurstAsync(Ref<ParticleEmitter> fx);
  bool HasFinalEvolutionResult() const;
  bool HasFinalGlobalEvolutionResult() const;
  PlantV3VisualTier ResolveCurrentPlantGrowthSizeTier() const;
  void PlayPlantGrowthSizeAudioIfNeeded();
  static bool HasPlantDataChanged(const std::optional<PlantV3Data>& beforeData,
                                  const std::optional<PlantV3Data>& afterData);
  // Of the final-score cinematic: one rating effect played once, and how long it lasts.
  void PlaySingleRatingBurst(const Ref<ParticleEmitter>& fx);
  float GetRatingFxDuration(const Ref<ParticleEmitter>& fx) const;

  // The developer console's replays of the first-time protocol guides.
  bool DebugReplayNaturalProtocolGuide(std::string& message);
  bool DebugReplayExtremeProtocolGuide(std::string& message);
  bool DebugReplayPrecisionProtocolGuide(std::string& message);

  // An entry button's pose at rest.
  struct UiTransformSnapshot {
    Vec2 AnchoredPosition{0};
    // In degrees, as the engine turns nodes.
    Vec3 LocalRotation{0};
    Vec3 LocalScale{1};
  };
  static Task<> PlayBasilAnimationAsync(Ref<BasilAnimBase> animation, bool isFlip, float duration);
  static void ConfigureBasilAnimation(BasilAnimBase& animation, bool isFlip, float duration);
  static void PlayUiShake(const Ref<ObjectShake>& shake, float duration, float scale);
  // Plays the desk's switch: `switchView` changes the board while the desk is down.
  Task<> PlayDeskBgSwitchAnimationAsync(std::function<void()> switchView, std::function<Task<>()> afterSwitchAsync);
  Task<> PlayProtocolEntryButtonsDropAsync(Ref<Node> selectedButton);
  void AddProtocolEntryButtonDropTask(const Ref<QButton>& button, const Ref<Node>& selectedButton,
                                      std::vector<Task<>>& tasks);
  static Task<> PlayProtocolEntryButtonDropAsync(Ref<QButton> button);
  static UiTransformSnapshot CaptureButtonSnapshot(const Ref<QButton>& button);
  static void RestoreButtonSnapshot(const Ref<QButton>& button, const UiTransformSnapshot& snapshot);
  void EnsureProtocolEntryLockController(const Ref<PlantV3ProtocolEntryLockController>& controller,
                                         ProtocolType protocolType);
  void OnProtocolUnlockedByGold(ProtocolType protocolType);
  void OnProtocolUnlockedByAd(ProtocolType protocolType);
  void HandleProtocolUnlocked(ProtocolType protocolType);
  Task<> OpenProtocolStrategyPanel(ProtocolType protocolType);

  // The flows behind the pass bar's buttons.
  Task<> RunProtocolPassAdFlowAsync();
  Task<> RunProtocolPassDailyFreeFlowAsync(std::shared_ptr<const PlantV3ProtocolAutoSkipConfig> config);
  Task<> RunProtocolPassFlowAsync();
  void ContinueProtocolPassFlow();
  bool ShouldShowProtocolPass(const PlantV3RunData* runData, bool protocolActive) const;
  static bool IsProtocolActiveForPass(const PlantV3RunData* runData);
  // Null when the settings cannot be loaded, which is logged.
  std::shared_ptr<const PlantV3ProtocolAutoSkipConfig> GetProtocolAutoSkipConfig() const;
  void HideProtocolGameplayForPassMultiplier();
  void PlayProtocolPassRootRewardFeedback(int points);
  void CompleteActiveProtocolGuideIfGuiding();
  static std::string FormatProtocolPassDuration(float seconds);
  // ==== End of the stage's block ====

 protected:
  void OnInitView() override;
  void OnOpenView(const SW_ViewData& parameters) override;
  void OnFocusActive() override;
  void OnCloseView() override;
  void OnDestroyView() override;

 private:
  struct BoardState;
  BoardState DeriveBoard(const PlantV3RunData& runData) const;
  void RefreshEmptyBoard();
  void BindEvents();
  void StartRecovery();
  void ResetFlowState();
  // True while the flow that captured `version` still belongs to the open screen.
  bool IsCurrentOpening(int version) const { return version == _openVersion; }
  // An entry made by the robot offers no first-time guide. That guide ends only with a move in the protocol, which
  // the robot, waiting while any guide shows, would never make; so it waits for the player's own entry.
  Task<> RunEnterProtocolAsync(ProtocolType protocolType, bool offerGuide);
  Ref<QButton> EntryButtonOf(ProtocolType protocolType) const;

  // ---- Owned for the screen's whole life ----
  std::shared_ptr<IPlantV3ConfigProvider> _configProvider;
  std::shared_ptr<PlantV3Host> _host;
  std::shared_ptr<PlantV3AnimBridge> _animBridge;
  std::shared_ptr<PlantV3EvolutionPresenter> _evolutionPresenter;
  std::unique_ptr<PlantV3ProtocolAutoSkipConfigProvider> _protocolAutoSkipConfigProvider;
  std::unique_ptr<PlantV3ProtocolAutoSkipTimeService> _protocolAutoSkipTimeService;
  std::shared_ptr<V3CardAnimHelper> _cardHelper;
  std::array<Vec3, 4> _worldCorners{};

  // ---- Sub-views ----
  Ref<Phase1SeedView> _phase1View;
  Ref<Phase2RouletteView> _phase2View;
  Ref<SettlementView> _settlementView;
  Ref<PlantV3ProtocolRoot> _protocolRootView;
  // ---- Top texts and buttons ----
  Ref<Label> rootSummaryText;
  Ref<Label> leafSummaryText;
  Ref<Label> fruitSummaryText;
  Ref<Label> totalSummaryText;
  Ref<Label> multiplierText;
  Ref<Button> closeButton;
  Ref<PlantV3FinalPresentationTip> finalPresentationTip;
  // ---- Protocol entry ----
  Ref<Node> protocolEntryRoot;
  Ref<QButton> naturalEntryButton;
  Ref<QButton> precisionEntryButton;
  Ref<QButton> extremeEntryButton;
  Ref<PlantV3ProtocolEntryLockController> naturalEntryLockController;
  Ref<PlantV3ProtocolEntryLockController> precisionEntryLockController;
  Ref<PlantV3ProtocolEntryLockController> extremeEntryLockController;
  Ref<Label> naturalProtocolLevelText;
  Ref<Label> precisionProtocolLevelText;
  Ref<Label> extremeProtocolLevelText;
  Ref<Label> naturalProtocolChipWatermarkText;
  Ref<Label> precisionProtocolChipWatermarkText;
  Ref<Label> extremeProtocolChipWatermarkText;
  Ref<Node> naturalProtocolCanUpgradeImage;
  Ref<Node> precisionProtocolCanUpgradeImage;
  Ref<Node> extremeProtocolCanUpgradeImage;
  // ---- Roots ----
  Ref<Node> protocolRoot;
  Ref<PlantV3ProtocolPassController> protocolPassController;
  Ref<PlantV3ProtocolChipHud> protocolChipHud;
  // ---- Fly-in particles ----
  Ref<FlyingParticleItem> positiveParticleTemplate;
  Ref<FlyingParticleItem> negativeParticleTemplate;
  Ref<Node> particleRoot;
  float particleVisualScale = 0.78f;
  // ---- Rating effects ----
  Ref<ParticleEmitter> ratingBurstFxA;
  Ref<ParticleEmitter> ratingBurstFxS;
  Ref<Node> ratingFxRoot;
  float ratingFxContinueFactor = 0.5f;
  // ---- Dealing ----
  Ref<Node> dealStartAnchor;
  Vec2 dealStartCardOffset{};
  // ---- Animation timing ----
  float protocolDismissAnimDuration = 1.8f;
  FinalScoreCinematicMode finalScoreCinematicMode = FinalScoreCinematicMode::BeansThenScoreAndPlant;
  float finalScoreBeanStartDelay = 0.18f;
  int finalScoreParticleCountMin = 24;
  int finalScoreParticleCountMax = 96;
  float finalScoreWhiteHoldMin = 0.12f;
  float finalScoreWhiteHoldMax = 0.75f;
  float finalScoreUiShakeScaleMin = 0.08f;
  float finalScoreUiShakeScaleMax = 1.15f;
  float finalScoreUiShakePulseInterval = 0.12f;
  float finalPlantChargeShrinkMax = 0.14f;
  float finalPlantChargeDurationMin = 0.5f;
  float finalPlantChargeDurationMax = 1.8f;
  float finalPlantLowRankChargeDuration = 0.35f;
  float finalPlantBoomScaleMin = 1.18f;
  float finalPlantBoomScaleMax = 1.46f;
  float finalPlantBoomDurationMin = 0.35f;
  float finalPlantBoomDurationMax = 0.38f;
  float finalEvolutionBoomScaleBonus = 0.18f;
  // ---- Anchors ----
  Ref<Node> plantDisplayRoot;
  Ref<Node> guideAnchorPhase1;
  Ref<Node> guideAnchorPhase2;
  Ref<Node> guideAnchorProtocol;
  Ref<Node> guideAnchorSettlement;
  // ---- Protocol guides ----
  Ref<GuideNode> naturalProtocolGuideNode;
  Ref<GuideNode> extremeProtocolGuideNode;
  Ref<GuideNode> precisionProtocolGuideNode;
  // ---- Animation ----
  Ref<Node> topInfoRoot;
  Ref<Node> topInfoRobotRoot;
  Ref<Image> topInfoRobotImage;
  Ref<BasilAnimBase> TopInfoAnim;
  Ref<BasilAnimBase> DeskBgAnim;
  Ref<ObjectShake> DeskBgShake;
  // ---- Debugging ----
  bool enableParticleDebugLog = false;
  Ref<CommonHubAttrSetter> _hubAttrSetter;
  // ---- Precision's critical tremble ----
  float precision21LoopShakeIntensity = 1;

  // ---- Run-time state ----
  // What the top bar still holds back of the settlement's rewards, and which reward entries have flown.
  int _heldSettlementGold = 0;
  int _heldSettlementResearch = 0;
  std::vector<bool> _sentSettlementRewardEntries;
  bool _isPhaseFlowRunning = false;
  bool _isSettlementResolveRunning = false;
  bool _isProtocolSettlementTransitionPending = false;
  int _protocolSettlementTransitionVersion = 0;
  bool _isProtocolEntrySelectionTransitionPending = false;
  bool _isProtocolEntryButtonFeedbackRunning = false;
  int _plantVisualTransitionVersion = 0;
  int _openVersion = 0;
  bool _hasHostHighlightStarted = false;
  bool _hasPlayedSettlementSkillMultiplierFeedback = false;
  bool _hasPlayedSettlementViewEnterAudio = false;
  bool _hasPlayedSettlementTopInfoAnim = false;
  bool _playDeskRiseAudioOnNextRefresh = false;
  bool _wasOperationBoardVisible = false;
  int _hubAttrApplyVersion = 0;
  bool _isProtocolPassDisabledByOperation = false;
  bool _isProtocolPassAdRunning = false;
  std::optional<PlantV3Data> _lastRenderedPlantData;
  bool _hasPlantGrowthSizeAudioBaseline = false;
  int _lastPlantGrowthSizeStageIndex = -1;
  int _lastPlantGrowthSizeTier = -1;
  Tween _runtimeMultiplierSequence;
  Tween _runtimeTotalSequence;
  Tween _runtimeSummarySequence;
  bool _isRuntimeMultiplierAnimating = false;
  bool _isRuntimeTotalAnimating = false;
  int _runtimeMultiplierAnimVersion = 0;
  int _runtimeTotalAnimVersion = 0;
  Vec3 _multiplierTextBaseScale{1, 1, 1};
  Vec3 _rootSummaryTextBaseScale{1, 1, 1};
  Vec3 _leafSummaryTextBaseScale{1, 1, 1};
  Vec3 _fruitSummaryTextBaseScale{1, 1, 1};
  Vec3 _totalSummaryTextBaseScale{1, 1, 1};
  Color _multiplierTextBaseColor = Color::White();
  Color _totalSummaryTextBaseColor = Color::White();
  Ref<Node> _deskBgRect;
  Vec2 _deskBgBaseAnchoredPosition{};
  float _deskBgRestoreAnchoredPosY = 0;
  bool _isDeskBgOffsetActive = false;
  bool _hasDeskBgBaseAnchoredPosition = false;
  std::optional<PlantV3Data> _runtimeSummaryDisplayData;
  Ref<Camera> _uiCamera;
  Ref<Node> _panelRect;
  Ref<ObjectShake> _panelRootShake;
  bool _areEventsBound = false;

  // ==== The stage's state: protocol entry, feedback, transitions, guides, desk and pass ====
  UiTransformSnapshot _naturalEntryButtonSnapshot;
  UiTransformSnapshot _precisionEntryButtonSnapshot;
  UiTransformSnapshot _extremeEntryButtonSnapshot;
  bool _hasProtocolEntryButtonSnapshots = false;
  // The home's live plant while it stands here, and where it came from.
  Ref<Node> _borrowedPlant;
  Ref<Node> _borrowedPlantHome;
  Placement _borrowedPlantPlacement;
  int _borrowedPlantSiblingIndex = 0;
  // ==== End of the stage's state ====

  FIELDS_DERIVED(PlantV3HostPanel, SW_AbstractModule, (_phase1View, Required), (_phase2View, Required),
                 (_settlementView, Required), (_protocolRootView, Required), (rootSummaryText, Required),
                 (leafSummaryText, Required), (fruitSummaryText, Required), (totalSummaryText, Required),
                 (multiplierText, Required), (closeButton, Required), finalPresentationTip,
                 (protocolEntryRoot, Required), (naturalEntryButton, Required), (precisionEntryButton, Required),
                 (extremeEntryButton, Required), naturalEntryLockController, precisionEntryLockController,
                 extremeEntryLockController, naturalProtocolLevelText, precisionProtocolLevelText,
                 extremeProtocolLevelText, naturalProtocolChipWatermarkText, precisionProtocolChipWatermarkText,
                 extremeProtocolChipWatermarkText, naturalProtocolCanUpgradeImage, precisionProtocolCanUpgradeImage,
                 extremeProtocolCanUpgradeImage, (protocolRoot, Required), protocolPassController, protocolChipHud,
                 positiveParticleTemplate, negativeParticleTemplate, particleRoot, particleVisualScale, ratingBurstFxA,
                 ratingBurstFxS, ratingFxRoot, ratingFxContinueFactor, dealStartAnchor, dealStartCardOffset,
                 protocolDismissAnimDuration, finalScoreCinematicMode, finalScoreBeanStartDelay,
                 finalScoreParticleCountMin, finalScoreParticleCountMax, finalScoreWhiteHoldMin, finalScoreWhiteHoldMax,
                 finalScoreUiShakeScaleMin, finalScoreUiShakeScaleMax, finalScoreUiShakePulseInterval,
                 finalPlantChargeShrinkMax, finalPlantChargeDurationMin, finalPlantChargeDurationMax,
                 finalPlantLowRankChargeDuration, finalPlantBoomScaleMin, finalPlantBoomScaleMax,
                 finalPlantBoomDurationMin, finalPlantBoomDurationMax, finalEvolutionBoomScaleBonus, plantDisplayRoot,
                 guideAnchorPhase1, guideAnchorPhase2, guideAnchorProtocol, guideAnchorSettlement,
                 naturalProtocolGuideNode, extremeProtocolGuideNode, precisionProtocolGuideNode,
                 (topInfoRoot, Required), topInfoRobotRoot, topInfoRobotImage, TopInfoAnim, DeskBgAnim, DeskBgShake,
                 enableParticleDebugLog, _hubAttrSetter, precision21LoopShakeIntensity)
};

}  // namespace sprout
