#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "cultivation/engine/chips/PlantV3ProtocolChipContext.h"
#include "cultivation/engine/chips/PlantV3ProtocolChipDefinition.h"
#include "engine/flow/Task.h"
#include "engine/render/Material.h"
#include "engine/text/Label.h"
#include "engine/ui/graphics/Image.h"
#include "plants/skills/TipWindowPanel.h"
#include "ui/motion/ObjectShake.h"
#include "ui/panels/floating/TextHudData.h"
#include "ui/widgets/buttons/QButton.h"

namespace sprout {

// What the badge keeps of one trigger of the run's chip. The chip's context lives only for the action that raised it,
// so the badge copies what it shows.
struct PlantV3ProtocolChipHudTrigger {
  ProtocolType ProtocolType = ProtocolType::None;
  PlantV3ProtocolChipTriggerType TriggerType = PlantV3ProtocolChipTriggerType::OnRunChipRolled;
  PlantV3ProtocolFeedbackAction Action = PlantV3ProtocolFeedbackAction::Enter;
  // The card the trigger concerns, if any.
  std::optional<int> CardId;
  int ExtraFertilizerCardCount = 0;
  float AddProtocolMultiplier = 0;
  float CardBaseScoreMultiplier = 1;
  float TagMultiplierScale = 1;
  float AddTagValue = 0;
  float HitMultiplierScale = 1;
  float EvolutionChanceBonus = 0;
  std::string TriggerText;
  // A trigger heard without a context.
  bool IsEmpty = false;

  static PlantV3ProtocolChipHudTrigger From(const PlantV3ProtocolChipContext* context);
  bool IsPrecisionHit() const;
};

// The badge of the run's protocol chip on the run screen: its name, its icon under a moving foil, and at each trigger a
// shake, a light sweep, a pop of the icon and a floating text of what the chip did. A tap opens the tip window with the
// chip's description. During settlement it rises clear of the final score.
//
// Some triggers come before the run screen has shown the cards they concern; those wait until the screen says the cards
// are on screen (the Notify calls). Its motion runs on unscaled time.
class PlantV3ProtocolChipHud : public Component {
 public:
  // The foil's view property; a template without it leaves the foil still.
  static constexpr std::string_view FoilViewId = "_FoilView";

  // Once; adds the click handler and listens to the chip's triggers.
  void Init();
  void Dispose();
  // On every refresh of the run screen, with the settlement's final score text to keep clear of. Hides the badge
  // when the run has no chip.
  void Refresh(const PlantV3RunData* runData, Ref<Label> settlementAvoidText);
  void Hide();

  // The drawn card of a Precision hit is on screen.
  void NotifyPrecisionHitCardsReady();
  // The settlement's cards exist. True when a trigger was waiting for them.
  bool NotifySettlementCardsBuiltReady();
  // That settlement card is being resolved. True when a trigger of that card was waiting.
  bool NotifySettlementCardResolveReady(const PlantV3Card* card);
  // Ends when nothing is left to play, when the badge can no longer play, or when `canContinue` says no.
  Task<> WaitForTriggerFeedbackIdleAsync(std::function<bool()> canContinue = {});

  // The floating text that a trigger shows, at that screen point.
  TextHudData BuildTriggerHudData(const PlantV3ProtocolChipHudTrigger& trigger, Vec2 screenPosition) const;
  // The icon's scale factor at that time of a pop: it grows for the first 32 % and shrinks back over the rest.
  static float EvaluatePop(float elapsed, float duration, float maxScale);

  const PlantV3ProtocolChipDefinition* CurrentDefinition() const { return _currentDefinition; }
  bool IsBusy() const;
  bool CanPlay() const;
  int PendingPrecisionHitCount() const { return int(_pendingPrecisionHitContexts.size()); }
  int PendingSettlementCardResolveCount() const { return int(_pendingSettlementCardResolveContexts.size()); }
  float SettlementOffsetY() const { return _settlementHudOffsetY; }
  const std::shared_ptr<Material>& RuntimeMaterial() const { return _runtimeMaterial; }

  Ref<Node> root;
  Ref<QButton> chipButton;
  Ref<Image> chipIcon;
  bool useAutoNormalLayout = false;
  Vec2 normalHudTopLeftPadding{0, 24};
  float settlementHudGap = 24;
  float settlementHudMaxOffsetY = 110;
  float settlementHudMoveSmoothTime = 0.18f;
  float settlementHudDropSmoothTime = 0.28f;
  Ref<ObjectShake> chipShake;
  std::shared_ptr<Material> chipMaterialTemplate;
  bool playTriggerShake = true;
  float triggerFeedbackDelay = 0.15f;
  float precisionHitFeedbackDelay = 0.15f;
  float triggerSweepDuration = 0.6f;
  float triggerShakeDuration = 0.18f;
  float triggerShakeScale = 0.18f;
  float triggerPopScale = 1.22f;
  float triggerPopDuration = 0.32f;
  Vec2 triggerHudOffset{0, 72};
  float triggerHudScale = 1.15f;
  Color triggerHudBaseBackgroundColor{0.24f, 0.26f, 0.30f, 0.96f};
  Color triggerHudMultiplierBackgroundColor{0.06f, 0.07f, 0.10f, 0.96f};
  bool playIdleFoilMotion = true;
  float idleFoilMotionSpeed = 0.24f;
  float idleFoilTiltAngle = 16;
  float idleFoilPseudoHeight = 0.82f;
  float idleFoilMaterialViewAmp = 1.15f;
  Ref<Node> tipTarget;
  Vec2 tipOffset{0, -72.5f};
  int tipWindowSortOrder = 25;

 protected:
  void OnDestroy() override { Dispose(); }

 private:
  void HandleChipTriggered(const PlantV3ProtocolChipDefinition& definition, const PlantV3ProtocolChipContext& context);
  void EnqueueTriggerFeedback(PlantV3ProtocolChipHudTrigger trigger);
  void EnsureQueueRoutine();
  void StopTriggerFeedbackQueue();
  void ClearAllQueues();
  Routine RunTriggerFeedbackQueue();
  Routine PlayTriggerFeedback(PlantV3ProtocolChipHudTrigger trigger);
  void ResetTriggerSweep();
  void ApplyProtocolTriggerHudStyle(TextHudData& data) const;
  Vec2 ResolveIconTopScreenPosition() const;

  void EnsureMaterial(bool includeSweep);
  void LoadIcon();
  void StartIdleFoilMotion();
  void StopIdleFoilMotion();
  Routine RunIdleFoilMotion();
  void CacheIconRest();
  void ApplyFoilPose();

  void CacheHudRestPosition();
  void ApplyPhaseLayout(PlantV3Phase phase, Ref<Label> settlementAvoidText);
  void StopSettlementLayout();
  void ResetHudPosition();
  Routine RunSettlementLayout();
  void ApplySettlementAvoidance();
  std::optional<Rect> MeasureScreenRect(const Node& node) const;
  std::optional<Rect> MeasureAvoidTextScreenRect() const;

  void OnChipButtonClicked();
  Routine OpenTipNextFrame();

  std::deque<PlantV3ProtocolChipHudTrigger> _pendingTriggerContexts;
  std::deque<PlantV3ProtocolChipHudTrigger> _pendingPrecisionHitContexts;
  std::deque<PlantV3ProtocolChipHudTrigger> _pendingSettlementCardsBuiltContexts;
  std::deque<PlantV3ProtocolChipHudTrigger> _pendingSettlementCardResolveContexts;
  const PlantV3ProtocolChipDefinition* _currentDefinition = nullptr;
  std::shared_ptr<Material> _runtimeMaterial;
  Ref<Label> _settlementAvoidText;
  RoutineHandle _triggerFeedbackRoutine;
  RoutineHandle _idleFoilRoutine;
  RoutineHandle _settlementLayoutRoutine;
  Vec2 _hudInitialAnchoredPosition{0};
  bool _hasHudInitialAnchoredPosition = false;
  Vec3 _iconRestEuler{0};
  Vec3 _iconRestScale{1};
  bool _hasIconRest = false;
  float _idleFoilPhase = 0;
  float _settlementHudOffsetY = 0;
  float _settlementHudVelocity = 0;
  float _triggerSweepProgress = 0;
  float _triggerPopMultiplier = 1;
  bool _isTriggerSweepPlaying = false;
  bool _isSettlementLayoutActive = false;
  bool _initialized = false;
  bool _materialHasSweep = false;

  FIELDS_DERIVED(PlantV3ProtocolChipHud, Component, root, chipButton, chipIcon, useAutoNormalLayout,
                 normalHudTopLeftPadding, settlementHudGap, settlementHudMaxOffsetY, settlementHudMoveSmoothTime,
                 settlementHudDropSmoothTime, chipShake, chipMaterialTemplate, playTriggerShake, triggerFeedbackDelay,
                 precisionHitFeedbackDelay, triggerSweepDuration, triggerShakeDuration, triggerShakeScale,
                 triggerPopScale, triggerPopDuration, triggerHudOffset, triggerHudScale, triggerHudBaseBackgroundColor,
                 triggerHudMultiplierBackgroundColor, playIdleFoilMotion, idleFoilMotionSpeed, idleFoilTiltAngle,
                 idleFoilPseudoHeight, idleFoilMaterialViewAmp, tipTarget, tipOffset, tipWindowSortOrder)
};

}  // namespace sprout
