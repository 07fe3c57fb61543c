#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cultivation/engine/config/PlantV3ConfigData.h"
#include "cultivation/engine/records/PlantV3Enums.h"
#include "cultivation/engine/records/PlantV3RunData.h"
#include "cultivation/protocols/ProtocolButtonPreview.h"
#include "engine/flow/Task.h"
#include "engine/scene/Component.h"

namespace sprout {

class CardMotionTarget;
class Label;
class Button;
class CardEntity;
class QButton;
class TextNumber;
class V3CardAnimHelper;

// The table of the Natural protocol: two face-down hands, up to two peeks, and a guess of which hand ends higher.
// It shows what the rules have already decided, and re-raises the presses of its buttons.
class NaturalProtocolView : public Component {
 public:
  static constexpr int MaxPeekCount = 2;
  static constexpr std::string_view PreviewMutedColor = ProtocolButtonPreview::MutedColor;

  // What the buttons and texts show, worked out from the run on every refresh.
  struct NaturalViewRuntimeState {
    int PeekCount = 0;
    int RemainingPeekCount = 0;
    bool IsBlind = true;
    bool CanPeekLeft = false;
    bool CanPeekRight = false;
    float CurrentProtocolMultiplier = 1;
    float SidePreviewMultiplier = 1;
    float EqualPreviewMultiplier = 1;
    float PeekPenalty = 0;
    float PeekEarnMultiplier = 0;
    std::string BottomStatusText;
  };

  Signal<> OnLeftInspectClicked;
  Signal<> OnRightInspectClicked;
  Signal<NaturalPrediction> OnPredictionClicked;

  // Once, by the stage.
  void Init(std::shared_ptr<V3CardAnimHelper> cardHelper);

  const Ref<CardMotionTarget>& LeftCardTarget() const { return leftCardTarget; }
  const Ref<CardMotionTarget>& RightCardTarget() const { return rightCardTarget; }

  // Deals both hands.
  Task<> ShowEnterAsync(std::shared_ptr<ProtocolResult> result, std::shared_ptr<PlantV3RunData> runData);
  // Turns the cards that a peek opened. The states are the face-up flags taken before the action.
  Task<> ShowInspectAsync(std::shared_ptr<PlantV3RunData> runData, std::vector<bool> prevLeftStates,
                          std::vector<bool> prevRightStates);
  // Turns every card that the resolution opened.
  Task<> ShowPredictionResultAsync(std::shared_ptr<ProtocolResult> result, std::shared_ptr<PlantV3RunData> runData,
                                   std::vector<bool> prevLeftStates, std::vector<bool> prevRightStates);
  // Lays both hands out again, without the deal sound. Ends when both rows have settled, so that a caller can keep
  // the buttons from being pressed until then.
  Task<> RestoreForRecovery(std::shared_ptr<PlantV3RunData> runData);

  // Buttons, previews and texts. Without a configuration the built-in balance is read.
  void RefreshDisplay(const std::shared_ptr<PlantV3RunData>& runData, const std::shared_ptr<ProtocolResult>& result,
                      const PlantV3ConfigData* config);
  void SetInteractable(bool interactable);
  void SetActive(bool active);
  void SetInfoTextsActive(bool active);
  void ClearCards();
  bool IsFlowRunning() const { return _runningFlowCount > 0; }

  // The buttons that the idle robot presses. Throw std::out_of_range for a value without a button.
  Ref<Node> GetAfkInspectTarget(ProtocolSide side) const;
  Ref<Node> GetAfkPredictionTarget(NaturalPrediction prediction) const;
  // The centre of a card on the screen; false, with the zero point, when there is no such card.
  bool TryGetCardScreenPosition(ProtocolSide side, int cardIndex, Vec2& screenPosition) const;

  // The rules of the table, as the view reads them.
  static std::vector<ProtocolSide> BuildPeekHistory(const PlantV3RunData& runData);
  // True and the answer when the hand's first two cards are open; a hand of 0 to 5 draws a third card.
  static bool ShouldDrawThirdCard(const std::vector<PlantV3Card>& cards);
  static bool CanPeekSide(const PlantV3RunData& runData, ProtocolSide side);
  static NaturalViewRuntimeState BuildRuntimeState(const PlantV3RunData& runData, const PlantV3ConfigData& config);
  // Nine-point totals: the sum of the cards' values, modulo 10.
  static int TotalOf(const std::vector<PlantV3Card>& cards);
  static int VisibleTotalOf(const std::vector<PlantV3Card>& cards);
  static int ResolvedTotalOf(const std::vector<PlantV3Card>& cards);
  static int DisplayedTotal(const std::vector<PlantV3Card>& cards, const ProtocolResult* result, ProtocolSide side,
                            bool finalEvaluation);

 protected:
  void OnDestroy() override;

 private:
  void RefreshButtons(const PlantV3RunData& runData, const NaturalViewRuntimeState& state);
  void ApplyInteractable();
  void RefreshTexts(const PlantV3RunData& runData, const ProtocolResult* result, const NaturalViewRuntimeState& state);
  void WriteSideStatus(const std::vector<PlantV3Card>& left, const std::vector<PlantV3Card>& right,
                       const ProtocolResult* result, bool finalEvaluation);
  Task<> ShowCardsAsync(std::shared_ptr<PlantV3RunData> runData, bool animateLayout);
  Task<> EnsureCardsReadyAsync(std::shared_ptr<PlantV3RunData> runData);
  Task<> RevealNaturalCardsByStateAsync(std::shared_ptr<PlantV3RunData> runData, std::vector<bool> prevLeftStates,
                                        std::vector<bool> prevRightStates);
  void OnLeftInspect();
  void OnRightInspect();
  void OnPredictLeft();
  void OnPredictEqual();
  void OnPredictRight();
  void OnHelp();

  Ref<CardMotionTarget> leftCardTarget;
  Ref<CardMotionTarget> rightCardTarget;
  Ref<QButton> leftInspectButton;
  Ref<QButton> rightInspectButton;
  Ref<Button> helpButton;
  Ref<TextNumber> leftInspectPreviewValueText;
  Ref<TextNumber> rightInspectPreviewValueText;
  Ref<Node> leftInspectTip;
  Ref<Node> rightInspectTip;
  Ref<QButton> predictLeftButton;
  Ref<QButton> predictEqualButton;
  Ref<QButton> predictRightButton;
  Ref<TextNumber> predictLeftPreviewValueText;
  Ref<TextNumber> predictEqualPreviewValueText;
  Ref<TextNumber> predictRightPreviewValueText;
  Ref<Label> leftStatusText;
  Ref<Label> rightStatusText;
  Ref<Label> infoText;
  Ref<Label> roundText;

  std::shared_ptr<V3CardAnimHelper> _cardHelper;
  // Presentations under way; while there are any, a refresh keeps the peek and prediction buttons disabled.
  int _runningFlowCount = 0;
  bool _externalInteractable = true;
  int _currentLeftCardCount = 0;
  int _currentRightCardCount = 0;
  bool _leftInspectBaseInteractable = false;
  bool _rightInspectBaseInteractable = false;
  bool _predictLeftBaseInteractable = false;
  bool _predictEqualBaseInteractable = false;
  bool _predictRightBaseInteractable = false;
  bool _buttonsBound = false;
  // Every card object of the last layout, until the table is cleared.
  std::vector<Ref<CardEntity>> _dealtCards;
  // Raised whenever the cards are cleared or laid out anew, so that a flow on the old cards stops.
  int _layoutVersion = 0;

  FIELDS_DERIVED(NaturalProtocolView, Component, (leftCardTarget, Required), (rightCardTarget, Required),
                 (leftInspectButton, Required), (rightInspectButton, Required), helpButton,
                 (predictLeftButton, Required), (predictEqualButton, Required), (predictRightButton, Required),
                 (leftStatusText, Required), (rightStatusText, Required), infoText, (roundText, Required))
};

}  // namespace sprout
