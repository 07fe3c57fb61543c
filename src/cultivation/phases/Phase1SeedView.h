#pragma once

#include <memory>

#include "cultivation/cardkit/V3CardAnimHelper.h"
#include "cultivation/engine/records/PhaseResults.h"
#include "engine/core/Callback.h"
#include "engine/flow/Task.h"
#include "ui/motion/ObjectShake.h"
#include "ui/widgets/buttons/QButton.h"

namespace sprout {

class CardMotionTarget;
class PlantV3AnimBridge;
class PlantV3Host;

// The seedling step on the run screen: its button, the row its cards are dealt into, and a shake of the screen that
// grows with the number of cards.
class Phase1SeedView : public Component {
 public:
  static constexpr float SmallUiShakeDuration = 0.12f;
  static constexpr float SmallUiShakeScale = 0.35f;
  static constexpr float MediumUiShakeDuration = 0.16f;
  static constexpr float MediumUiShakeScale = 0.7f;
  static constexpr int MediumShakeCardCount = 5;

  // The stats after each card; unlike the card kit's, it is called only with a snapshot, as every seedling card has
  // one.
  using SnapshotApplyCallback = Callback<PlantV3Data>;
  // A card, the points it adds and its place on the screen, as it begins to count.
  using CardResolveStartCallback = V3CardAnimHelper::CardResolveStart;

  // Binds the button; the bridge is not needed.
  void Init(std::shared_ptr<V3CardAnimHelper> cardHelper, const PlantV3AnimBridge* animBridge);
  void SetInteractable(bool interactable);
  // "消耗{0}金币", or "开始育苗" when it is free.
  void SetButtonCostText(int cost);
  // For the idle robot's cursor.
  Ref<Node> GetAfkPhase1Target() const;
  void ClearCards();
  // Shakes the screen, deals the drawn cards and counts them one by one onto the plant, then lets them leave. A fault
  // of the cards' flow reaches the caller.
  Task<bool> PlayPhase1FlowAsync(std::shared_ptr<const Phase1Result> result, std::shared_ptr<const PlantV3Host> host,
                                 SnapshotApplyCallback onSnapshotApply, CardResolveStartCallback onCardResolveStart);

  // How long and how hard the screen shakes for a draw of that many cards.
  static float ShakeDurationFor(int cardCount);
  static float ShakeScaleFor(int cardCount);

  // The button was pressed.
  Signal<> OnPhase1Clicked;

  Ref<QButton> phase1Button;
  Ref<CardMotionTarget> cardTarget;
  Ref<ObjectShake> feedbackRootShake;

 protected:
  void OnDestroy() override;

 private:
  void OnButtonClicked() { OnPhase1Clicked.Emit(); }

  std::shared_ptr<V3CardAnimHelper> _cardHelper;
  bool _bound = false;

  FIELDS_DERIVED(Phase1SeedView, Component, (phase1Button, Required), (cardTarget, Required), feedbackRootShake)
};

}  // namespace sprout
