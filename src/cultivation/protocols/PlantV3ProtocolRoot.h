#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "cultivation/engine/config/PlantV3ConfigData.h"
#include "cultivation/engine/records/PlantV3RunData.h"
#include "engine/flow/Task.h"
#include "engine/scene/Component.h"
#include "idle/PlantV3StrategyAction.h"

namespace sprout {

class CardMotionTarget;
class ExtremeProtocolView;
class Image;
class NaturalProtocolView;
class PrecisionProtocolView;
class Sprite;
class V3CardAnimHelper;

// The stage of the run screen on which the three protocols are played. It shows the selected protocol's table,
// raises the tables' button presses as its own events, switches the desk and keeps the Precision hand shaking while
// it totals 21. It keeps no game state: everything comes from the run, its latest result and the balance.
class PlantV3ProtocolRoot : public Component {
 public:
  static constexpr std::string_view NormalDeskBackgroundPath = "AutoSource/UI/Card/normal.png";
  static constexpr std::string_view Phase2TigerBackgroundPath = "AutoSource/UI/V3/Tiger.png";
  // The hand that shakes totals exactly this, whatever the balance calls perfect.
  static constexpr int PrecisionTwentyOne = 21;

  Signal<> OnExtremeHigherClicked;
  Signal<> OnExtremeLowerClicked;
  Signal<> OnExtremeCashOutClicked;
  Signal<> OnNaturalLeftInspectClicked;
  Signal<> OnNaturalRightInspectClicked;
  Signal<NaturalPrediction> OnNaturalPredictionClicked;
  Signal<> OnPrecisionHitClicked;
  Signal<> OnPrecisionStandClicked;

  // Once per view of the run screen, which then subscribes to the eight events.
  void Init(std::shared_ptr<V3CardAnimHelper> cardHelper);

  const Ref<NaturalProtocolView>& NaturalView() const { return naturalView; }
  const Ref<PrecisionProtocolView>& PrecisionView() const { return precisionView; }
  const Ref<ExtremeProtocolView>& ExtremeView() const { return extremeView; }

  // Visibility and input.
  void SetActive(bool active);
  void HideAllViews();
  void SetActiveProtocol(ProtocolType selectedProtocol, bool protocolActive);
  void SetInteractable(bool interactable);
  void SetAllInfoTextsActive(bool active);
  void SetInfoTextsActive(ProtocolType protocolType, bool active);

  // Desk backgrounds.
  void CacheBackgroundDefaults();
  void RestoreBackgroundImmediate();
  void ApplyProtocolBackground(ProtocolType protocolType);
  void RestoreNormalDeskBackground();
  void RefreshDeskBackground(const std::shared_ptr<PlantV3RunData>& runData, bool shouldShowProtocolDesk,
                             bool shouldShowPhase2Desk);

  // Card rows. A null list is left alone.
  void CollectCardTargets(ProtocolType protocolType, std::vector<Ref<CardMotionTarget>>* targets) const;
  void CacheCardTargetImageAlphas();
  void RestoreCardTargetImageAlphas();
  void RestoreCardTargetImageAlphas(const std::vector<Ref<CardMotionTarget>>& targets);
  void SetCardTargetImageAlphas(const std::vector<Ref<CardMotionTarget>>& targets, float alpha);
  void ClearCards();

  // Presentations; each ends when its table's animation has.
  Task<> ShowNaturalEnterAsync(std::shared_ptr<ProtocolResult> result, std::shared_ptr<PlantV3RunData> runData);
  Task<> ShowNaturalInspectAsync(std::shared_ptr<PlantV3RunData> runData, std::vector<bool> prevLeftStates,
                                 std::vector<bool> prevRightStates);
  Task<> ShowNaturalPredictionResultAsync(std::shared_ptr<ProtocolResult> result,
                                          std::shared_ptr<PlantV3RunData> runData, std::vector<bool> prevLeftStates,
                                          std::vector<bool> prevRightStates);
  Task<> ShowPrecisionEnterAsync(std::shared_ptr<ProtocolResult> result, std::shared_ptr<PlantV3RunData> runData);
  Task<> ShowPrecisionHitResultAsync(std::shared_ptr<ProtocolResult> result, std::shared_ptr<PlantV3RunData> runData,
                                     int previousPlayerCount, std::vector<bool> prevDealerStates);
  Task<> ShowPrecisionStandResultAsync(std::shared_ptr<ProtocolResult> result, std::shared_ptr<PlantV3RunData> runData,
                                       std::vector<bool> prevDealerStates);
  Task<> ShowExtremeEnterAsync(std::shared_ptr<ProtocolResult> result, std::shared_ptr<PlantV3RunData> runData);
  Task<> ShowExtremeGuessResultAsync(std::shared_ptr<ProtocolResult> result, std::shared_ptr<PlantV3RunData> runData,
                                     int previousIndex);
  Task<> ShowExtremeCashOutAsync(std::shared_ptr<ProtocolResult> result, std::shared_ptr<PlantV3RunData> runData);

  // Redraws one table's buttons, previews and texts.
  void RefreshDisplay(ProtocolType protocolType, const std::shared_ptr<PlantV3RunData>& runData,
                      const std::shared_ptr<ProtocolResult>& result, const PlantV3ConfigData* config);
  // Rebuilds the selected protocol's table after a reload: shows it, redraws it at once and lays its cards out
  // again. Ends when the cards have settled; until then the buttons should not be pressed.
  Task<> RestoreForRecovery(std::shared_ptr<PlantV3RunData> runData, const PlantV3ConfigData* config);

  // The Precision hand's shake while it totals 21.
  void StartPrecisionPlayerCardJellyShake(float intensity);
  void StopPrecisionPlayerCardJellyShake();
  void TryStartPrecisionTwentyOnePlayerShakeAfterHit(const std::shared_ptr<PlantV3RunData>& runData,
                                                     bool protocolActive, int previousPlayerCount,
                                                     int previousPlayerTotal, float intensity);
  void SyncPrecisionTwentyOnePlayerShakeState(const std::shared_ptr<PlantV3RunData>& runData, bool protocolActive);
  void StopPrecisionTwentyOnePlayerShake();
  void ResetRuntimeState();
  bool IsPrecisionTwentyOnePlayerShakeActive() const { return _isPrecisionTwentyOnePlayerShakeActive; }
  static int GetPrecisionPlayerTotal(const std::vector<PlantV3Card>* playerCards);

  // Positions on the screen.
  Vec2 GetResultHudScreenPosition() const;
  bool TryGetNaturalCardScreenPosition(ProtocolSide side, int cardIndex, Vec2& screenPosition) const;
  bool TryGetPrecisionPlayerCardScreenPosition(int cardIndex, Vec2& screenPosition) const;
  bool TryGetExtremeCardScreenPosition(int cardIndex, Vec2& screenPosition) const;
  // The button that an idle-robot action presses. Throws std::out_of_range for an action that is not pressed here.
  Ref<Node> GetAfkActionTarget(PlantV3StrategyAction action) const;

 protected:
  void OnDestroy() override;

 private:
  void ApplyDeskSprite(const std::shared_ptr<Sprite>& sprite);
  bool HasSeparateCardBackground() const;
  static bool KeepsTwentyOneShake(const std::shared_ptr<PlantV3RunData>& runData, bool protocolActive);
  void BindViewEvents();
  void UnbindViewEvents();

  Ref<ExtremeProtocolView> extremeView;
  Ref<NaturalProtocolView> naturalView;
  Ref<PrecisionProtocolView> precisionView;
  Ref<Image> protocolBackgroundImage;
  Ref<Image> protocolCardBackgroundImage;

  std::vector<std::pair<Ref<CardMotionTarget>, float>> _cardTargetImageBaseAlphas;
  Color _protocolBackgroundBaseColor{1, 1, 1, 1};
  Color _protocolCardBackgroundBaseColor{1, 1, 1, 1};
  std::shared_ptr<Sprite> _protocolBackgroundBaseSprite;
  std::shared_ptr<Sprite> _protocolCardBackgroundBaseSprite;
  bool _eventsBound = false;
  bool _isPrecisionTwentyOnePlayerShakeActive = false;

  FIELDS_DERIVED(PlantV3ProtocolRoot, Component, (extremeView, Required), (naturalView, Required),
                 (precisionView, Required), (protocolBackgroundImage, Required), protocolCardBackgroundImage)
};

}  // namespace sprout
