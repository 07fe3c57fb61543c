/*
 * Draws a table of two card rows from the run data and turns button presses into signals, without
 * changing the run itself. A refresh works out a NaturalViewRuntimeState from the run and the
 * configuration, then writes buttons, previews and texts from it. The Show methods are coroutines
 * that lay out cards or flip those whose state has changed; they share _layoutVersion, which makes
 * a suspended flow give up once the cards have been replaced, and _runningFlowCount, which a
 * refresh reads to keep buttons disabled. Init must come before the first layout, because the
 * layout works through the card helper it stores.
 */
#include "cultivation/protocols/NaturalProtocolView.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "cultivation/cardkit/CardEntity.h"
#include "cultivation/cardkit/CardMotionTarget.h"
#include "cultivation/cardkit/PlantV3LabelHelper.h"
#include "cultivation/cardkit/V3CardAnimHelper.h"
#include "cultivation/protocols/ProtocolButtonPreview.h"
#include "cultivation/protocols/ProtocolFlowScope.h"
#include "cultivation/protocols/TableCards.h"
#include "engine/text/Label.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIPanel.h"
#include "ui/widgets/buttons/QButton.h"
#include "ui/widgets/texts/TextNumber.h"

namespace sprout {

namespace {

constexpr std::string_view TipChildName = "tip";

// The fallback is a function-local static, so the returned reference stays valid after the call.
const PlantV3ConfigData& OrDefault(const PlantV3ConfigData* config) {
  static const PlantV3ConfigData defaults;
  return config ? *config : defaults;
}

int CountOf(const std::vector<ProtocolSide>& history, ProtocolSide side) {
  return int(std::ranges::count(history, side));
}

// Every side other than Right yields the left hand, None included, so callers must rule out None
// first.
const std::vector<PlantV3Card>& HandOf(const PlantV3RunData& runData, ProtocolSide side) {
  return side == ProtocolSide::Right ? runData.NaturalRightCards : runData.NaturalLeftCards;
}

// Copies of a hand, each face up as it was before the action; cards beyond the states keep their own face.
std::vector<PlantV3Card> DisplayCopies(const std::vector<PlantV3Card>& hand, const std::vector<bool>& previousStates) {
  std::vector<PlantV3Card> copies;
  copies.reserve(hand.size());
  for (size_t index = 0; index < hand.size(); ++index) {
    // A clone is changed instead of the run's own card, so the display can lag behind the run
    // while the flips play.
    PlantV3Card copy = *hand[index].CloneCard();
    if (index < previousStates.size()) copy.SetFaceUp(previousStates[index]);
    copies.push_back(std::move(copy));
  }
  return copies;
}

// Tips are found by name and may be absent, so a null node is accepted.
void ShowNode(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

}  // namespace

// The handlers are added once even if this runs again, since a second subscription would emit each
// press twice. The helper and the looked-up preview and tip nodes are renewed on every call.
void NaturalProtocolView::Init(std::shared_ptr<V3CardAnimHelper> cardHelper) {
  _cardHelper = std::move(cardHelper);
  if (!_buttonsBound) {
    _buttonsBound = true;
    leftInspectButton->Clicked.Add(this, &NaturalProtocolView::OnLeftInspect);
    rightInspectButton->Clicked.Add(this, &NaturalProtocolView::OnRightInspect);
    predictLeftButton->Clicked.Add(this, &NaturalProtocolView::OnPredictLeft);
    predictEqualButton->Clicked.Add(this, &NaturalProtocolView::OnPredictEqual);
    predictRightButton->Clicked.Add(this, &NaturalProtocolView::OnPredictRight);
    if (helpButton) helpButton->Clicked.Add(this, &NaturalProtocolView::OnHelp);
  }
  predictLeftPreviewValueText = ProtocolButtonPreview::Find(predictLeftButton);
  predictEqualPreviewValueText = ProtocolButtonPreview::Find(predictEqualButton);
  predictRightPreviewValueText = ProtocolButtonPreview::Find(predictRightButton);
  leftInspectPreviewValueText = ProtocolButtonPreview::Find(leftInspectButton);
  rightInspectPreviewValueText = ProtocolButtonPreview::Find(rightInspectButton);
  // The tips hang under the card rows, not under the inspect buttons, though they follow those
  // buttons' state in ApplyInteractable.
  leftInspectTip = leftCardTarget->GetNode().Find(TipChildName);
  rightInspectTip = rightCardTarget->GetNode().Find(TipChildName);
  if (infoText) infoText->GetNode().SetActive(false);
}

// Removes the subscriptions made in Init so that no button keeps a handler to a destroyed view.
// The buttons are checked for null because they may be gone already.
void NaturalProtocolView::OnDestroy() {
  for (const Ref<QButton>& button :
       {leftInspectButton, rightInspectButton, predictLeftButton, predictEqualButton, predictRightButton}) {
    if (button) button->Clicked.RemoveOwnedBy(this);
  }
  if (helpButton) helpButton->Clicked.RemoveOwnedBy(this);
}

// Returns one entry per peek, in the form CanPeekSide counts. A recorded history wins; without one
// it is rebuilt from the inspected side and its open cards. With Left inspected and its second
// card open the result is {Left}; with a drawn third card open as well it is {Left, Left}. The
// rebuilt form can name one side only.
std::vector<ProtocolSide> NaturalProtocolView::BuildPeekHistory(const PlantV3RunData& runData) {
  if (!runData.NaturalPeekHistory.empty()) return runData.NaturalPeekHistory;
  std::vector<ProtocolSide> history;
  const ProtocolSide side = runData.NaturalInspectedSide;
  if (side == ProtocolSide::None) return history;
  const std::vector<PlantV3Card>& hand = HandOf(runData, side);
  if (hand.size() >= 2 && hand[1].IsOpen()) history.push_back(side);
  // The draw rule is checked too, so an open third card that the first two did not call for is not
  // counted as a peek.
  if (hand.size() >= 3 && hand[2].IsOpen() && ShouldDrawThirdCard(hand)) history.push_back(side);
  return history;
}

// Closed cards give false, because the answer would otherwise give away their values. Open cards
// worth 7 and 8 make 15, so 5, and draw; 9 and 7 make 16, so 6, and stand.
bool NaturalProtocolView::ShouldDrawThirdCard(const std::vector<PlantV3Card>& cards) {
  if (cards.size() < 2 || !cards[0].IsOpen() || !cards[1].IsOpen()) return false;
  const int total = (cards[0].BaccaratValue + cards[1].BaccaratValue) % 10;
  return total >= 0 && total <= 5;
}

// The first peek at a side opens its second card, and a further peek at the same side opens the
// third. Both sides share the limit of MaxPeekCount, so one peek left and one right use it up.
bool NaturalProtocolView::CanPeekSide(const PlantV3RunData& runData, ProtocolSide side) {
  if (side == ProtocolSide::None) return false;
  if (runData.NaturalLeftCards.empty() || runData.NaturalRightCards.empty()) return false;
  const std::vector<ProtocolSide> history = BuildPeekHistory(runData);
  if (int(history.size()) >= MaxPeekCount) return false;
  const std::vector<PlantV3Card>& hand = HandOf(runData, side);
  if (CountOf(history, side) == 0) return hand.size() >= 2 && !hand[1].IsOpen();
  // The third card can be peeked at only after the second is open and the two open cards call for
  // a draw; a hand of 6 or more offers no second peek.
  return hand.size() >= 3 && hand[1].IsOpen() && !hand[2].IsOpen() && ShouldDrawThirdCard(hand);
}

// Pure calculation from its arguments, so it can run on each refresh. Negative penalties and peek
// earnings in the configuration are treated as 0.
NaturalProtocolView::NaturalViewRuntimeState NaturalProtocolView::BuildRuntimeState(const PlantV3RunData& runData,
                                                                                    const PlantV3ConfigData& config) {
  const NaturalProtocolConfig& rules = config.protocols.natural;
  NaturalViewRuntimeState state;
  state.PeekCount = int(BuildPeekHistory(runData).size());
  // A recorded history may be longer than the limit, so the remainder is held at 0 and the blind
  // bonus below cannot turn negative through it.
  state.RemainingPeekCount = std::max(0, MaxPeekCount - state.PeekCount);
  state.IsBlind = state.PeekCount == 0;
  // The bonus shrinks with each peek, and the factor 0.5 spreads it over the two allowed. With
  // tagBlind at 0.4 it is 0.4 before a peek, 0.2 after one and 0 after two. Without the core skill
  // it is 0 throughout.
  const float blindBonus =
      runData.SkillSnapshot.RunLv3CoreUnlocked ? rules.tagBlind * float(state.RemainingPeekCount) * 0.5f : 0;
  state.PeekPenalty = std::max(0.0f, rules.peekWinPenalty) * float(state.PeekCount);
  state.CurrentProtocolMultiplier = runData.ProtocolMultiplier;
  // The preview never falls below the multiplier already held. With seenSideMultiplier 2, no bonus
  // and a penalty of 0.3, a current 1.2 gives 1.7, while a current 1.9 stays at 1.9.
  state.SidePreviewMultiplier =
      std::max(state.CurrentProtocolMultiplier, rules.seenSideMultiplier + blindBonus - state.PeekPenalty);
  state.EqualPreviewMultiplier =
      std::max(state.CurrentProtocolMultiplier, rules.seenEqualMultiplier + blindBonus - state.PeekPenalty);
  state.PeekEarnMultiplier = std::max(0.0f, rules.peekEarnMultiplier);
  state.CanPeekLeft = CanPeekSide(runData, ProtocolSide::Left);
  state.CanPeekRight = CanPeekSide(runData, ProtocolSide::Right);
  state.BottomStatusText = MaxPeekCount - state.PeekCount > 0 ? fmt::format("还可看卡 {} 次", state.RemainingPeekCount)
                                                              : std::string("请直接选择");
  return state;
}

// Counts closed cards as well, so the result must not be shown while a hand is still hidden.
// Values 7, 8 and 9 add up to 24 and give 4; an empty hand gives 0.
int NaturalProtocolView::TotalOf(const std::vector<PlantV3Card>& cards) {
  int sum = 0;
  for (const PlantV3Card& card : cards)
    sum += card.BaccaratValue;
  return sum % 10;
}

// Closed cards add nothing, so the text reveals no more than the table does.
int NaturalProtocolView::VisibleTotalOf(const std::vector<PlantV3Card>& cards) {
  int sum = 0;
  for (const PlantV3Card& card : cards) {
    if (card.IsOpen()) sum += card.BaccaratValue;
  }
  return sum % 10;
}

// Applies the draw rule without asking whether the cards are open, unlike ShouldDrawThirdCard,
// because it serves the finished round. Values 2, 3 and 9 give 5 after two cards, so the third
// counts and the total is 4; 9 and 8 give 7, and a third card is ignored.
int NaturalProtocolView::ResolvedTotalOf(const std::vector<PlantV3Card>& cards) {
  if (cards.empty()) return 0;
  // The min keeps the range inside a hand of a single card.
  const std::vector<PlantV3Card> firstTwo(cards.begin(), cards.begin() + std::min<size_t>(2, cards.size()));
  const int twoCardTotal = TotalOf(firstTwo);
  if (twoCardTotal <= 5 && cards.size() >= 3)
    return TotalOf(std::vector<PlantV3Card>(cards.begin(), cards.begin() + 3));
  return twoCardTotal;
}

// Before the end the visible cards alone count. At the end the rules' own evaluation is preferred;
// an absent result, or an evaluation without active cards, falls back to working the total out
// from the hand.
int NaturalProtocolView::DisplayedTotal(const std::vector<PlantV3Card>& cards, const ProtocolResult* result,
                                        ProtocolSide side, bool finalEvaluation) {
  if (!finalEvaluation) return VisibleTotalOf(cards);
  if (result) {
    const NaturalHandEvaluationData& evaluation =
        side == ProtocolSide::Right ? result->RightEvaluation : result->LeftEvaluation;
    if (!evaluation.ActiveCards.empty()) return evaluation.Total;
  }
  return ResolvedTotalOf(cards);
}

void NaturalProtocolView::RefreshDisplay(const std::shared_ptr<PlantV3RunData>& runData,
                                         const std::shared_ptr<ProtocolResult>& result,
                                         const PlantV3ConfigData* config) {
  // Without a run everything keeps its last state.
  if (!runData) return;
  const NaturalViewRuntimeState state = BuildRuntimeState(*runData, OrDefault(config));
  RefreshButtons(*runData, state);
  RefreshTexts(*runData, result.get(), state);
}

// Works out which buttons the table itself permits and stores that in the base flags;
// ApplyInteractable then combines them with the outside switch.
void NaturalProtocolView::RefreshButtons(const PlantV3RunData& runData, const NaturalViewRuntimeState& state) {
  predictLeftButton->SetText("左大");
  predictEqualButton->SetText("相等");
  predictRightButton->SetText("右大");

  const bool shown = !runData.NaturalFinished;
  for (const Ref<QButton>& button :
       {leftInspectButton, rightInspectButton, predictLeftButton, predictEqualButton, predictRightButton}) {
    button->GetNode().SetActive(shown);
  }
  // This is a snapshot: a flow that ends does not recompute the flags, so the buttons come back
  // with the next refresh after it, not by themselves.
  const bool idle = !IsFlowRunning();
  _leftInspectBaseInteractable = shown && state.CanPeekLeft && idle;
  _rightInspectBaseInteractable = shown && state.CanPeekRight && idle;
  _predictLeftBaseInteractable = shown && idle;
  _predictEqualBaseInteractable = shown && idle;
  _predictRightBaseInteractable = shown && idle;
  ApplyInteractable();

  // A zero amount becomes an empty string, so the preview does not show a bonus or penalty of
  // nothing.
  const std::string peekMain =
      state.PeekEarnMultiplier > 0 ? PlantV3LabelHelper::FormatSignedMultiplierText(state.PeekEarnMultiplier) : "";
  const std::string peekSub =
      state.PeekPenalty > 0 ? "猜对 " + PlantV3LabelHelper::FormatSignedMultiplierText(-state.PeekPenalty) : "";
  ProtocolButtonPreview::Apply(leftInspectPreviewValueText, shown && state.CanPeekLeft, peekMain, peekSub);
  ProtocolButtonPreview::Apply(rightInspectPreviewValueText, shown && state.CanPeekRight, peekMain, peekSub);

  // The preview shows what a correct guess adds, not the new total: a preview of 1.7 over a
  // current 1.2 reads as a gain of 0.5. Left and right share one value, while equal has its own.
  const auto gain = [&state](float preview) {
    return "猜对 " +
           PlantV3LabelHelper::FormatSignedMultiplierText(std::max(0.0f, preview - state.CurrentProtocolMultiplier));
  };
  ProtocolButtonPreview::Apply(predictLeftPreviewValueText, shown, "", gain(state.SidePreviewMultiplier));
  ProtocolButtonPreview::Apply(predictEqualPreviewValueText, shown, "", gain(state.EqualPreviewMultiplier));
  ProtocolButtonPreview::Apply(predictRightPreviewValueText, shown, "", gain(state.SidePreviewMultiplier));
}

// This gate is kept apart from the base flags, so passing true cannot enable a button that the
// rules or a running flow hold back, and a refresh cannot override false.
void NaturalProtocolView::SetInteractable(bool interactable) {
  _externalInteractable = interactable;
  ApplyInteractable();
}

void NaturalProtocolView::ApplyInteractable() {
  // Returns the combined state so that the inspect tips appear exactly when their button can be
  // pressed.
  const auto apply = [this](const Ref<QButton>& button, bool base) {
    const bool interactable = _externalInteractable && base;
    button->SetInteractable(interactable);
    return interactable;
  };
  ShowNode(leftInspectTip, apply(leftInspectButton, _leftInspectBaseInteractable));
  ShowNode(rightInspectTip, apply(rightInspectButton, _rightInspectBaseInteractable));
  apply(predictLeftButton, _predictLeftBaseInteractable);
  apply(predictEqualButton, _predictEqualBaseInteractable);
  apply(predictRightButton, _predictRightBaseInteractable);
}

void NaturalProtocolView::RefreshTexts(const PlantV3RunData& runData, const ProtocolResult* result,
                                       const NaturalViewRuntimeState& state) {
  WriteSideStatus(runData.NaturalLeftCards, runData.NaturalRightCards, result, runData.NaturalFinished);
  if (runData.NaturalFinished) {
    // A finished run may come without a result, in which case the label is asked for None.
    const NaturalPrediction outcome = result ? result->Outcome : NaturalPrediction::None;
    roundText->SetText("结果：" + PlantV3LabelHelper::GetNaturalPredictionLabel(outcome));
  } else {
    roundText->SetText(state.BottomStatusText);
  }
}

void NaturalProtocolView::WriteSideStatus(const std::vector<PlantV3Card>& left, const std::vector<PlantV3Card>& right,
                                          const ProtocolResult* result, bool finalEvaluation) {
  leftStatusText->SetText(fmt::format("当前 {} 点", DisplayedTotal(left, result, ProtocolSide::Left, finalEvaluation)));
  rightStatusText->SetText(
      fmt::format("当前 {} 点", DisplayedTotal(right, result, ProtocolSide::Right, finalEvaluation)));
}

// Replaces both rows with the run's current hands, left before right. Raising the version first
// makes any flow still suspended on the old cards stop at its next check.
Task<> NaturalProtocolView::ShowCardsAsync(std::shared_ptr<PlantV3RunData> runData, bool animateLayout) {
  const int version = ++_layoutVersion;
  _cardHelper->ClearCardsFromTarget(leftCardTarget);
  _cardHelper->ClearCardsFromTarget(rightCardTarget);
  TableCards::DestroyLeftovers(_dealtCards);
  // The hands are copied because the coroutine suspends several times, and the run may move on
  // before it resumes.
  const std::vector<PlantV3Card> left = runData->NaturalLeftCards;
  const std::vector<PlantV3Card> right = runData->NaturalRightCards;
  const auto leftCards = co_await _cardHelper->SpawnCardsAsync(leftCardTarget, left, std::nullopt);
  _cardHelper->PrepareDealCards(leftCardTarget, leftCards);
  const auto rightCards = co_await _cardHelper->SpawnCardsAsync(rightCardTarget, right, std::nullopt);
  _cardHelper->PrepareDealCards(rightCardTarget, rightCards);
  _dealtCards = leftCards;
  _dealtCards.insert(_dealtCards.end(), rightCards.begin(), rightCards.end());
  // These counts record which hand sizes the table shows; EnsureCardsReadyAsync compares them with
  // the run.
  _currentLeftCardCount = int(left.size());
  _currentRightCardCount = int(right.size());
  const SeAudio deal = animateLayout ? SeAudio::Gameplay_Deal_01 : SeAudio::None;
  co_await _cardHelper->WaitForCardLayoutAsync(leftCardTarget, leftCards, deal);
  // While the left row settled, the view may have been destroyed or the table cleared or laid out
  // again; the right row would then no longer be this call's to move.
  if (IsDestroyed() || version != _layoutVersion) co_return;
  co_await _cardHelper->WaitForCardLayoutAsync(rightCardTarget, rightCards, deal);
}

// Lays the hands out if the table does not match the run, judging by card counts alone. A changed
// face does not trigger a layout, since that is left to the flip; a hand that grew from two cards
// to three does, as does a table emptied by ClearCards.
Task<> NaturalProtocolView::EnsureCardsReadyAsync(std::shared_ptr<PlantV3RunData> runData) {
  if (_currentLeftCardCount == int(runData->NaturalLeftCards.size()) &&
      _currentRightCardCount == int(runData->NaturalRightCards.size())) {
    co_return;
  }
  co_await ShowCardsAsync(runData, false);
}

// Flips, one after another, the cards that are open in the run but were closed before the action,
// left row first. The version is read here and not raised, so this flow yields to a later layout.
Task<> NaturalProtocolView::RevealNaturalCardsByStateAsync(std::shared_ptr<PlantV3RunData> runData,
                                                           std::vector<bool> prevLeftStates,
                                                           std::vector<bool> prevRightStates) {
  const int version = _layoutVersion;
  const std::vector<PlantV3Card> left = runData->NaturalLeftCards;
  const std::vector<PlantV3Card> right = runData->NaturalRightCards;
  std::vector<PlantV3Card> shownLeft = DisplayCopies(left, prevLeftStates);
  std::vector<PlantV3Card> shownRight = DisplayCopies(right, prevRightStates);

  // The members refer to parameters and locals that live in the coroutine frame, or to the view's
  // own rows, so they hold across the awaits as long as the view exists; the checks after each
  // await return before they are used again.
  struct Side {
    const std::vector<PlantV3Card>& Hand;
    const Ref<CardMotionTarget>& Row;
    const std::vector<bool>& Previous;
    std::vector<PlantV3Card>& Shown;
  };
  const std::array<Side, 2> sides{Side{left, leftCardTarget, prevLeftStates, shownLeft},
                                  Side{right, rightCardTarget, prevRightStates, shownRight}};
  for (const Side& side : sides) {
    // Both bounds are needed, since the row may hold fewer cards than the hand.
    for (int index = 0; index < int(side.Hand.size()) && index < side.Row->Count(); ++index) {
      if (index < int(side.Previous.size()) && side.Previous[index]) continue;
      if (!side.Hand[index].IsOpen()) continue;
      const Ref<CardEntity> card = side.Row->CardEntityList()[index];
      if (!card) continue;
      co_await _cardHelper->FlipCardAsync(card);
      // The card is tested again because it can vanish during its own flip, even if the view and
      // the layout are still there.
      if (IsDestroyed() || version != _layoutVersion || !card) co_return;
      // The copy is opened after the flip and before the text is written, so the total changes
      // with each card turned. With 7 open and 8 just flipped, the status goes from 7 to 5.
      // Passing no result and no final evaluation keeps still-hidden cards out of it, even when
      // the run is finished.
      side.Shown[index].SetFaceUp(true);
      WriteSideStatus(shownLeft, shownRight, nullptr, false);
      co_await _cardHelper->PlayCardWobbleAsync(card, side.Hand[index].Points);
      if (IsDestroyed() || version != _layoutVersion) co_return;
    }
  }
}

Task<> NaturalProtocolView::ShowEnterAsync(std::shared_ptr<ProtocolResult> result,
                                           std::shared_ptr<PlantV3RunData> runData) {
  static_cast<void>(result);
  // The scope object lives in the coroutine frame, so it covers the whole presentation, including
  // the early returns in the flows below.
  const ProtocolFlowScope flow(_runningFlowCount);
  co_await ShowCardsAsync(std::move(runData), true);
}

Task<> NaturalProtocolView::ShowInspectAsync(std::shared_ptr<PlantV3RunData> runData, std::vector<bool> prevLeftStates,
                                             std::vector<bool> prevRightStates) {
  const ProtocolFlowScope flow(_runningFlowCount);
  co_await EnsureCardsReadyAsync(runData);
  // The layout may have suspended long enough for the view to be destroyed, so this is checked
  // before its rows are touched.
  if (IsDestroyed()) co_return;
  co_await RevealNaturalCardsByStateAsync(runData, std::move(prevLeftStates), std::move(prevRightStates));
}

// Uses the same flips as a peek; the result is not read here. Outcome and final totals appear when
// RefreshDisplay is called with the finished run.
Task<> NaturalProtocolView::ShowPredictionResultAsync(std::shared_ptr<ProtocolResult> result,
                                                      std::shared_ptr<PlantV3RunData> runData,
                                                      std::vector<bool> prevLeftStates,
                                                      std::vector<bool> prevRightStates) {
  static_cast<void>(result);
  const ProtocolFlowScope flow(_runningFlowCount);
  co_await EnsureCardsReadyAsync(runData);
  if (IsDestroyed()) co_return;
  co_await RevealNaturalCardsByStateAsync(runData, std::move(prevLeftStates), std::move(prevRightStates));
}

// Takes no flow scope, so IsFlowRunning stays unaffected and a refresh during it does not disable
// the buttons; the caller has to hold them back.
Task<> NaturalProtocolView::RestoreForRecovery(std::shared_ptr<PlantV3RunData> runData) {
  co_await ShowCardsAsync(std::move(runData), false);
}

void NaturalProtocolView::SetActive(bool active) {
  GetNode().SetActive(active);
}

void NaturalProtocolView::SetInfoTextsActive(bool active) {
  // The info text stays hidden whatever is asked; the round text alone follows the argument.
  if (infoText) infoText->GetNode().SetActive(false);
  roundText->GetNode().SetActive(active);
}

void NaturalProtocolView::ClearCards() {
  // Raised before the cards go, so a suspended flip or layout finds its version outdated when it
  // resumes.
  ++_layoutVersion;
  // The helper is null until Init, and clearing is allowed before that.
  if (_cardHelper) {
    _cardHelper->ClearCardsFromTarget(leftCardTarget);
    _cardHelper->ClearCardsFromTarget(rightCardTarget);
  }
  TableCards::DestroyLeftovers(_dealtCards);
  // Zero counts make the next EnsureCardsReadyAsync lay out a hand that has cards.
  _currentLeftCardCount = 0;
  _currentRightCardCount = 0;
}

// Returns the node whether or not the button is shown or can be pressed, so the caller has to
// check that itself.
Ref<Node> NaturalProtocolView::GetAfkInspectTarget(ProtocolSide side) const {
  if (side == ProtocolSide::Left) return &leftInspectButton->GetNode();
  if (side == ProtocolSide::Right) return &rightInspectButton->GetNode();
  throw std::out_of_range("side");
}

Ref<Node> NaturalProtocolView::GetAfkPredictionTarget(NaturalPrediction prediction) const {
  switch (prediction) {
    case NaturalPrediction::Left:
      return &predictLeftButton->GetNode();
    case NaturalPrediction::Equal:
      return &predictEqualButton->GetNode();
    case NaturalPrediction::Right:
      return &predictRightButton->GetNode();
    case NaturalPrediction::None:
      break;
  }
  throw std::out_of_range("prediction");
}

bool NaturalProtocolView::TryGetCardScreenPosition(ProtocolSide side, int cardIndex, Vec2& screenPosition) const {
  // Written before the checks, so each failing return leaves the zero point and not the caller's
  // old value.
  screenPosition = Vec2(0);
  // As in HandOf, a side other than Right means the left row.
  const Ref<CardMotionTarget>& row = side == ProtocolSide::Right ? rightCardTarget : leftCardTarget;
  if (!_cardHelper || cardIndex < 0 || !row || cardIndex >= row->Count()) return false;
  const Ref<CardEntity> card = row->CardEntityList()[cardIndex];
  if (!card) return false;
  screenPosition = _cardHelper->GetCardCenterScreenPosition(card);
  return true;
}

// The press is reported but not judged here: the sound plays, the signal goes out, and the cards
// stay as they are until a Show method is called. The handlers below work the same way.
void NaturalProtocolView::OnLeftInspect() {
  V3CardAnimHelper::PlayEndFlipCashoutButtonAudio();
  OnLeftInspectClicked.Emit();
}

void NaturalProtocolView::OnRightInspect() {
  V3CardAnimHelper::PlayEndFlipCashoutButtonAudio();
  OnRightInspectClicked.Emit();
}

void NaturalProtocolView::OnPredictLeft() {
  V3CardAnimHelper::PlayChoiceButtonAudio();
  OnPredictionClicked.Emit(NaturalPrediction::Left);
}

void NaturalProtocolView::OnPredictEqual() {
  V3CardAnimHelper::PlayEqualButtonAudio();
  OnPredictionClicked.Emit(NaturalPrediction::Equal);
}

void NaturalProtocolView::OnPredictRight() {
  V3CardAnimHelper::PlayChoiceButtonAudio();
  OnPredictionClicked.Emit(NaturalPrediction::Right);
}

void NaturalProtocolView::OnHelp() {
  UIManager::Instance()->OpenView(UIPanel::GreenGuidePanel);
}

}  // namespace sprout
