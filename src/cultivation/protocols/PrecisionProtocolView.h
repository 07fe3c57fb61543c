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

class CardMotionTarget;
class Label;
class Button;
class CardEntity;
class QButton;
class TextNumber;
class V3CardAnimHelper;

// The table of the Precision protocol: a dealer's row and the player's row, hit or stand, each with the multiplier
// that a press would earn. It can keep the player's cards shaking, which the stage does while they total 21.
class PrecisionProtocolView : public Component {
 public:
  static constexpr std::string_view PreviewMutedColor = ProtocolButtonPreview::MutedColor;

  Signal<> OnHitClicked;
  Signal<> OnStandClicked;

  // Once, by the stage.
  void Init(std::shared_ptr<V3CardAnimHelper> cardHelper);

  const Ref<CardMotionTarget>& DealerCardTarget() const { return dealerCardTarget; }
  const Ref<CardMotionTarget>& PlayerCardTarget() const { return playerCardTarget; }

  // Deals both rows.
  Task<> ShowEnterAsync(std::shared_ptr<ProtocolResult> result, std::shared_ptr<PlantV3RunData> runData);
  // Deals the drawn cards and, when the hit ended the game, turns the dealer's hidden ones.
  Task<> ShowHitResultAsync(std::shared_ptr<ProtocolResult> result, std::shared_ptr<PlantV3RunData> runData,
                            int previousPlayerCount, std::vector<bool> prevDealerStates);
  // Turns the dealer's hidden cards.
  Task<> ShowStandResultAsync(std::shared_ptr<ProtocolResult> result, std::shared_ptr<PlantV3RunData> runData,
                              std::vector<bool> prevDealerStates);
  // Lays both rows out again, without the deal sound; ends when they have settled.
  Task<> RestoreForRecovery(std::shared_ptr<PlantV3RunData> runData);

  // Buttons, previews and texts; the result is not read. Without a configuration the built-in balance is read.
  void RefreshDisplay(const std::shared_ptr<PlantV3RunData>& runData, const std::shared_ptr<ProtocolResult>& result,
                      const PlantV3ConfigData* config);
  void SetInteractable(bool interactable);
  // Hiding stops the player's shake first.
  void SetActive(bool active);
  // The Precision table keeps both of its info texts hidden, whatever is asked.
  void SetInfoTextsActive(bool active);
  void ClearCards();

  void StartPlayerCardJellyShake(float intensity);
  void StopPlayerCardJellyShake();

  Ref<Node> GetAfkHitTarget() const;
  Ref<Node> GetAfkStandTarget() const;
  // The centre of a player card on the screen; false, with the zero point, when there is no such card.
  bool TryGetPlayerCardScreenPosition(int cardIndex, Vec2& screenPosition) const;

  // The bonus of the next safe hit.
  static float NextHitBonus(const PlantV3RunData& runData, const PlantV3ConfigData& config);
  static int PointsOf(const std::vector<PlantV3Card>& cards, bool openOnly);

 protected:
  void OnDestroy() override;

 private:
  void RefreshButtons(const PlantV3RunData& runData, const PlantV3ConfigData& config);
  void RefreshTexts(const PlantV3RunData& runData);
  Task<> ShowCardsAsync(std::shared_ptr<PlantV3RunData> runData, bool animateLayout);
  Task<> EnsureCardsReadyAsync(std::shared_ptr<PlantV3RunData> runData);
  Task<> EnsureCardsReadyForHitAsync(std::shared_ptr<PlantV3RunData> runData, int previousPlayerCount);
  Task<> RevealDealerCardsAsync(std::shared_ptr<PlantV3RunData> runData, std::vector<bool> prevDealerStates);
  void StartLoopShakeOnPlayerRow(float intensity);
  void StopLoopShakeOnPlayerRow();
  void OnHit();
  void OnStand();
  void OnHelp();

  Ref<CardMotionTarget> dealerCardTarget;
  Ref<CardMotionTarget> playerCardTarget;
  Ref<QButton> hitButton;
  Ref<QButton> standButton;
  Ref<Button> helpButton;
  Ref<TextNumber> hitPreviewValueText;
  Ref<TextNumber> standPreviewValueText;
  Ref<Label> dealerStatusText;
  Ref<Label> playerStatusText;
  Ref<Label> infoText;
  Ref<Label> roundText;

  std::shared_ptr<V3CardAnimHelper> _cardHelper;
  bool _isPlayerCardJellyShakeLooping = false;
  float _playerCardJellyShakeIntensity = 0;
  bool _buttonsBound = false;
  // Every card object of the last layout and the hits since, until the table is cleared.
  std::vector<Ref<CardEntity>> _dealtCards;
  // Raised whenever the cards are cleared or laid out anew, so that a flow on the old cards stops.
  int _layoutVersion = 0;

  FIELDS_DERIVED(PrecisionProtocolView, Component, (dealerCardTarget, Required), (playerCardTarget, Required),
                 (hitButton, Required), (standButton, Required), helpButton, (dealerStatusText, Required),
                 (playerStatusText, Required), infoText, roundText)
};

}  // namespace sprout
