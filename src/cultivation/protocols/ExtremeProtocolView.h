#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "cultivation/engine/config/PlantV3ConfigData.h"
#include "cultivation/engine/records/PlantV3RunData.h"
#include "cultivation/protocols/ProtocolButtonPreview.h"
#include "engine/flow/Task.h"
#include "engine/scene/Component.h"

namespace sprout {

class CardEntity;
class CardMotionTarget;
class Label;
class Button;
class QButton;
class TextNumber;
class V3CardAnimHelper;

// The table of the Extreme protocol: a row of reserved cards, each guess of higher or lower turning the next, and a
// cash-out where the skills allow it. Each button shows the multiplier that a press would add.
class ExtremeProtocolView : public Component {
 public:
  static constexpr float ExtremeCashOutDelaySeconds = 1.5f;
  static constexpr std::string_view PreviewMutedColor = ProtocolButtonPreview::MutedColor;

  Signal<> OnHigherClicked;
  Signal<> OnLowerClicked;
  Signal<> OnCashOutClicked;

  // Once, by the stage.
  void Init(std::shared_ptr<V3CardAnimHelper> cardHelper);

  const Ref<CardMotionTarget>& CardTarget() const { return cardTarget; }

  // Deals the row.
  Task<> ShowEnterAsync(std::shared_ptr<ProtocolResult> result, std::shared_ptr<PlantV3RunData> runData);
  // Turns the card that the guess opened; `previousIndex` is not needed.
  Task<> ShowGuessResultAsync(std::shared_ptr<ProtocolResult> result, std::shared_ptr<PlantV3RunData> runData,
                              int previousIndex);
  // A pause of game time, so that the final row is seen before the settlement.
  Task<> ShowCashOutAsync(std::shared_ptr<ProtocolResult> result, std::shared_ptr<PlantV3RunData> runData);
  // Lays the row out again, without the deal sound; ends when it has settled.
  Task<> RestoreForRecovery(std::shared_ptr<PlantV3RunData> runData);

  // The buttons and their previews; the result is not read. Without a configuration the built-in balance is read.
  void RefreshDisplay(const std::shared_ptr<PlantV3RunData>& runData, const std::shared_ptr<ProtocolResult>& result,
                      const PlantV3ConfigData* config);
  void SetInteractable(bool interactable);
  void SetActive(bool active);
  // The Extreme table keeps both of its info texts hidden, whatever is asked.
  void SetInfoTextsActive(bool active);
  void ClearCards();

  Ref<Node> GetAfkHigherTarget() const;
  Ref<Node> GetAfkLowerTarget() const;
  Ref<Node> GetAfkCashOutTarget() const;
  // The centre of a card on the screen; false, with the zero point, when there is no such card.
  bool TryGetCardScreenPosition(int cardIndex, Vec2& screenPosition) const;

  // What a correct guess would add to the protocol multiplier; may be negative.
  static float GuessGain(const PlantV3RunData& runData, const PlantV3ConfigData& config);
  // The rules' own condition for a cash-out.
  static bool CanCashOut(const PlantV3RunData& runData, const PlantV3ConfigData& config);
  // The cash-out subsidy of the skills; 0 without one.
  static float CashOutBonus(const PlantV3RunData& runData);

 protected:
  void OnDestroy() override;

 private:
  Task<> ShowCardsAsync(std::shared_ptr<PlantV3RunData> runData, bool animateLayout);
  Task<> EnsureCardsReadyAsync(std::shared_ptr<PlantV3RunData> runData);
  void OnHigher();
  void OnLower();
  void OnCashOut();
  void OnHelp();

  Ref<CardMotionTarget> cardTarget;
  Ref<QButton> higherButton;
  Ref<QButton> lowerButton;
  Ref<QButton> cashOutButton;
  Ref<Button> helpButton;
  Ref<Label> infoText;
  Ref<Label> roundText;
  Ref<TextNumber> higherPreviewValueText;
  Ref<TextNumber> lowerPreviewValueText;
  Ref<TextNumber> cashOutPreviewValueText;

  std::shared_ptr<V3CardAnimHelper> _cardHelper;
  std::vector<Ref<CardEntity>> _spawnedCards;
  bool _buttonsBound = false;
  // Raised whenever the cards are cleared or laid out anew, so that a flow on the old cards stops.
  int _layoutVersion = 0;

  FIELDS_DERIVED(ExtremeProtocolView, Component, (cardTarget, Required), (higherButton, Required),
                 (lowerButton, Required), (cashOutButton, Required), helpButton, infoText, roundText)
};

}  // namespace sprout
