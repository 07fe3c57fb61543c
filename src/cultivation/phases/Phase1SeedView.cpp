/*
 * Drives the seedling step from its button to the last card. PlayPhase1FlowAsync starts a screen
 * shake and hands an already settled result to the card helper, which plays it and reports back
 * through the two callbacks. Init has to come first, as without a helper the flow ends once the
 * shake has started.
 */
#include "cultivation/phases/Phase1SeedView.h"

#include <algorithm>
#include <optional>

#include "cultivation/cardkit/CardMotionTarget.h"
#include "engine/core/Strings.h"
#include "ui/view/UIManagerExtend.h"

namespace sprout {

namespace {

constexpr const char* ReadyStatus = "点击任意位置开始翻牌。";
constexpr const char* ResolvingStatus = "育苗阶段结算中...";
constexpr const char* DismissingStatus = "卡退场中...";

// 0 for one card, 1 from the medium count on.
float ShakeWeight(int cardCount) {
  // Three cards give (3 - 1) / (5 - 1) = 0.5, so the shake lasts 0.14 at a scale of 0.525. The
  // clamp turns a count of 0 into weight 0 and holds larger draws at the medium shake.
  return std::clamp(float(cardCount - 1) / float(Phase1SeedView::MediumShakeCardCount - 1), 0.0f, 1.0f);
}

}  // namespace

void Phase1SeedView::Init(std::shared_ptr<V3CardAnimHelper> cardHelper, const PlantV3AnimBridge* /*animBridge*/) {
  _cardHelper = std::move(cardHelper);
  // A repeated Init replaces the helper but does not add a second listener. While the button is
  // unset, _bound stays false, so a later call can still bind it.
  if (_bound || !phase1Button) return;
  _bound = true;
  UIManagerExtend::AddListener(phase1Button->Clicked, *this, {this, &Phase1SeedView::OnButtonClicked},
                               SeAudio::Gameplay_ChipThrow_01);
}

void Phase1SeedView::SetInteractable(bool interactable) {
  if (phase1Button) phase1Button->SetInteractable(interactable);
}

void Phase1SeedView::SetButtonCostText(int cost) {
  // A cost of 0 or below shows the free text.
  if (phase1Button) phase1Button->SetText(cost >= 1 ? FormatText("消耗{0}金币", cost) : "开始育苗");
}

Ref<Node> Phase1SeedView::GetAfkPhase1Target() const {
  return phase1Button ? Ref<Node>(&phase1Button->GetNode()) : Ref<Node>();
}

void Phase1SeedView::ClearCards() {
  if (_cardHelper && cardTarget) _cardHelper->ClearCardsFromTarget(cardTarget);
}

float Phase1SeedView::ShakeDurationFor(int cardCount) {
  return SmallUiShakeDuration + (MediumUiShakeDuration - SmallUiShakeDuration) * ShakeWeight(cardCount);
}

float Phase1SeedView::ShakeScaleFor(int cardCount) {
  return SmallUiShakeScale + (MediumUiShakeScale - SmallUiShakeScale) * ShakeWeight(cardCount);
}

Task<bool> Phase1SeedView::PlayPhase1FlowAsync(std::shared_ptr<const Phase1Result> result,
                                               std::shared_ptr<const PlantV3Host> /*host*/,
                                               SnapshotApplyCallback onSnapshotApply,
                                               CardResolveStartCallback onCardResolveStart) {
  // Nothing to play counts as a finished flow, so the caller gets true here as well.
  if (!result) co_return true;
  // The cards really dealt decide the shake; CardCount stands in when the list is empty.
  const int count = result->DrawnCards.empty() ? result->CardCount : int(result->DrawnCards.size());
  if (feedbackRootShake) {
    feedbackRootShake->RefreshStartPos();
    feedbackRootShake->ShakeFor(ShakeDurationFor(count), ShakeScaleFor(count));
  }
  if (_cardHelper) {
    // The helper's cards own clones; the lists go by value, as the flow outlives this frame.
    V3CardAnimHelper::SnapshotApply applySnapshot([onSnapshotApply](std::optional<PlantV3Data> snapshot) {
      // The helper may pass an empty snapshot, which is dropped here because the view's own
      // callback takes plain stats.
      if (snapshot) onSnapshotApply(*snapshot);
    });
    co_await _cardHelper->PlayResolvedCardsFlowAsync(cardTarget, result->DrawnCards, result->ResolvedSnapshots,
                                                     /*waitForRevealClick=*/false, ReadyStatus, ResolvingStatus,
                                                     /*statusText=*/{}, std::move(applySnapshot),
                                                     std::move(onCardResolveStart), /*playDismissOnFinish=*/true,
                                                     DismissingStatus);
  }
  co_return true;
}

void Phase1SeedView::OnDestroy() {
  // Removes the listener only if Init added one.
  if (_bound && phase1Button) UIManagerExtend::RemoveListeners(phase1Button->Clicked, *this);
  _bound = false;
}

}  // namespace sprout
