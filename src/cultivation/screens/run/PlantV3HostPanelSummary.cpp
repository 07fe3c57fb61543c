/*
 * Counts the stat texts from the figures on show up or down to new ones, sends the text event for
 * a card's points, and shows, hides and orders the strip around a protocol and its settlement. The
 * figures on show live in _runtimeSummaryDisplayData, which the count rewrites as it runs, so a
 * new count can start from wherever the last one had got to. A version number keeps an outdated
 * count from finishing over a newer one.
 */
#include <cmath>

#include "cultivation/engine/feedback/PlantV3ProtocolMultiplierFeedbackResolver.h"
#include "cultivation/screens/run/PlantV3HostPanel.h"
#include "cultivation/screens/settlement/SettlementView.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Node.h"
#include "ui/panels/floating/TextHudData.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"

// The stats strip at the top of the run screen: its count-up as cards resolve, the floating base-score texts at the
// cards, and the strip's entrance and exit around a protocol and its settlement.

namespace sprout {

void PlantV3HostPanel::ApplyPreviewSummaryAnimated(const std::optional<PlantV3Data>& target) {
  if (!target) {
    ApplyPreviewSummary(std::nullopt);
    return;
  }
  const PlantV3Data to = *target;
  // With nothing on show yet, the start equals the target, so the test below sets the figures
  // directly instead of counting up from zero.
  const PlantV3Data from = _runtimeSummaryDisplayData.value_or(to);
  if (from.Root == to.Root && from.Leaf == to.Leaf && from.Fruit == to.Fruit && from.TotalStats() == to.TotalStats()) {
    ApplyPreviewSummary(to);
    return;
  }
  StopRuntimeSummaryTween();
  _isRuntimeTotalAnimating = true;
  // Read after the stop above, so a version change made while stopping does not count against this
  // new tween.
  const int version = _runtimeTotalAnimVersion;
  // Works for rising and falling figures: 10 to 20 at 0.3 gives 13, and 40 to 30 at 0.3 gives 37.
  const auto lerp = [](int a, int b, float p) { return RoundToInt(double(float(a) + p * float(b - a))); };
  _runtimeSummarySequence =
      Tween::Sequence(this)
          .Append(Tween::Progress(this, RuntimeStatJumpDurationSeconds,
                                  {this,
                                   [this, from, to, lerp](float progress) {
                                     const float p = std::clamp(progress, 0.0f, 1.0f);
                                     PlantV3Data shown;
                                     shown.Root = lerp(from.Root, to.Root, p);
                                     shown.Leaf = lerp(from.Leaf, to.Leaf, p);
                                     shown.Fruit = lerp(from.Fruit, to.Fruit, p);
                                     // Trait and Evolved are not counted but take their target
                                     // values from the first step, and the total is worked out
                                     // again from the figures shown.
                                     shown.Trait = to.Trait;
                                     shown.Evolved = to.Evolved;
                                     _runtimeSummaryDisplayData = shown;
                                     SetSummaryTexts(shown.Root, shown.Leaf, shown.Fruit, shown.TotalStats());
                                   }})
                      .WithEase(Ease::OutCubic))
          .Unscaled()
          .OnComplete({this, [this, to, version] {
                         // The version has moved on, so another change owns the texts and this end
                         // must not touch them or clear its state.
                         if (version != _runtimeTotalAnimVersion) return;
                         _runtimeSummaryDisplayData = to;
                         SetSummaryTexts(to.Root, to.Leaf, to.Fruit, to.TotalStats());
                         // The punches started below work on the texts' scale, so the end puts
                         // back the base scales.
                         if (rootSummaryText) rootSummaryText->GetNode().SetLocalScale(_rootSummaryTextBaseScale);
                         if (leafSummaryText) leafSummaryText->GetNode().SetLocalScale(_leafSummaryTextBaseScale);
                         if (fruitSummaryText) fruitSummaryText->GetNode().SetLocalScale(_fruitSummaryTextBaseScale);
                         if (totalSummaryText) totalSummaryText->GetNode().SetLocalScale(_totalSummaryTextBaseScale);
                         _runtimeSummarySequence = Tween();
                         _isRuntimeTotalAnimating = false;
                       }});
  PlayRuntimeSummaryTextPunch(rootSummaryText, from.Root != to.Root, _rootSummaryTextBaseScale);
  PlayRuntimeSummaryTextPunch(leafSummaryText, from.Leaf != to.Leaf, _leafSummaryTextBaseScale);
  PlayRuntimeSummaryTextPunch(fruitSummaryText, from.Fruit != to.Fruit, _fruitSummaryTextBaseScale);
  PlayRuntimeSummaryTextPunch(totalSummaryText, from.TotalStats() != to.TotalStats(), _totalSummaryTextBaseScale);
}

void PlantV3HostPanel::ShowCardScoreHud(const PlantV3Card&, int points, Vec2 screenPoint) const {
  // A card that scores nothing sends no event, so no zero floats up.
  if (points == 0) return;
  EventManager::Instance()->SendEvent(
      GameEventCode::ShowTextHud, TextHudData(TextHudType::CardGainBaseScore, FormatSignedRuntimeDelta(points), "底分",
                                              screenPoint, 1, false, TextHudData::DefaultMaxTilt));
}

// Expects a magnitude, since a negative value would fall into Tiny. The bounds belong to the level
// above: 0.35 is Medium and 0.8 is Large.
PlantV3FeedbackShakeLevel PlantV3HostPanel::ResolveRuntimeMultiplierShakeLevel(float absDelta) {
  if (absDelta < 0.1f) return PlantV3FeedbackShakeLevel::Tiny;
  if (absDelta < 0.35f) return PlantV3FeedbackShakeLevel::Small;
  if (absDelta < 0.8f) return PlantV3FeedbackShakeLevel::Medium;
  return PlantV3FeedbackShakeLevel::Large;
}

Task<> PlantV3HostPanel::PlayTopInfoEnterToProtocolAsync(ProtocolType protocol) {
  // Rearms the settlement exit below, which runs once for each time this flag is cleared.
  _hasPlayedSettlementTopInfoAnim = false;
  SetTopInfoVisible(true);
  SetTopInfoRobotVisible(true);
  ApplyTopInfoRobotProtocol(protocol);
  co_return;
}

Task<> PlantV3HostPanel::PlaySettlementTopInfoExitAsync() {
  // Reads and sets the flag in one step, so a second call before the next protocol entry returns
  // at once.
  if (std::exchange(_hasPlayedSettlementTopInfoAnim, true)) co_return;
  SetTopInfoVisible(true);
  SetTopInfoTopVisible(true);
  RefreshRuntimeTexts(true);
  co_return;
}

void PlantV3HostPanel::HideTopInfoStatsForFinalSummary() {
  SetTopInfoTopVisible(false);
  EnsureSettlementForegroundOrder();
}

// The later sibling is drawn in front. The strip moves to the end first and the settlement's total
// after it, so the total ends up over the strip. Sibling order counts only under a shared parent,
// hence the parent check.
void PlantV3HostPanel::EnsureSettlementForegroundOrder() {
  if (!topInfoRoot || !topInfoRoot->Parent()) return;
  const Ref<Node> total = _settlementView ? _settlementView->TotalRoot() : Ref<Node>();
  topInfoRoot->SetAsLastSibling();
  if (total && total->Parent() == topInfoRoot->Parent()) total->SetAsLastSibling();
}

}  // namespace sprout
