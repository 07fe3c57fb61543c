#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "cultivation/engine/config/PlantV3ConfigData.h"
#include "cultivation/engine/records/PlantV3Card.h"
#include "cultivation/engine/records/PlantV3RunData.h"
#include "cultivation/engine/records/ProtocolResult.h"
#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/flow/Task.h"
#include "engine/scene/Component.h"
#include "engine/text/Label.h"

namespace sprout {

class V3CardAnimHelper;
class CardMotionTarget;

// The settlement of a run on the run screen: the settlement card row, the summary groups with the final score, and
// the two ways out, to the assessment and into the collection room.
class SettlementView : public Component {
 public:
  using ConfigGetter = std::function<const PlantV3ConfigData*()>;
  // Called for each settlement card with the card, the points it really adds and the screen point above it.
  using CardResolveCallback = std::function<void(const PlantV3Card&, int, Vec2)>;
  using CardResolveGate = std::function<Task<>(PlantV3Card, int, Vec2)>;

  Signal<> OnAssessmentClicked;
  Signal<> OnCollectionClicked;

  void Init(std::shared_ptr<V3CardAnimHelper> cardHelper, ConfigGetter configGetter);
  void SetActive(bool active);
  void SetActionInteractable(bool interactable);
  void SetCollectionInteractable(bool interactable);
  void SetCollectionActive(bool active);

  // The run is in Settlement or Submit and its protocol has finished.
  static bool ShouldShowSettlementCards(const PlantV3RunData* runData);
  bool ShouldUseAbbreviatedSummary(const PlantV3RunData* runData) const;
  Task<> EnsureCardsReadyAsync(std::shared_ptr<PlantV3RunData> runData, bool animate);
  bool HasCardsReady() const;
  Task<bool> TryTransferProtocolCardsAsync(std::shared_ptr<ProtocolResult> result,
                                           std::vector<Ref<CardMotionTarget>> sources, float dismissDuration,
                                           std::function<bool()> canContinue, std::function<void()> onRearranging,
                                           bool resetScale);
  Task<> PlayCardResolveFlowAsync(std::shared_ptr<PlantV3RunData> runData, CardResolveCallback onCardResolveStart,
                                  CardResolveGate onCardResolveGate);
  Task<> ShowFinalSummaryAsync(std::shared_ptr<PlantV3RunData> runData, bool deferFinalScore);
  Vec2 GetSourceScreenPosition(int index) const;
  Ref<Label> GetFinalScoreText() const;
  Ref<Node> GetAfkAssessmentTarget() const;
  bool HasFinalSummaryShown() const { return _hasFinalSummaryShown; }
  Ref<Node> TotalRoot() const;

  void ResetCards();
  void ResetSummaryState();
  void ResetViewState();
  void RestoreFinalSummaryImmediate(std::shared_ptr<PlantV3RunData> runData);

 private:
  bool _hasFinalSummaryShown = false;
};

}  // namespace sprout
