/*
 * Shows a guessing game over a row of cards: the player picks higher or lower, or cashes out.
 * Clicks play a sound and leave through signals, so the rules are applied by whoever listens, and
 * the outcome comes back through the refresh and show methods. Init has to run first, as it
 * supplies the card helper that deals and reveals the cards. The spawned cards are remembered
 * between calls, so a result can be shown on the cards already lying there, or on a fresh deal
 * when their count does not match the run.
 */
#include "cultivation/protocols/ExtremeProtocolView.h"

#include <algorithm>

#include "cultivation/cardkit/CardEntity.h"
#include "cultivation/cardkit/CardMotionTarget.h"
#include "cultivation/cardkit/PlantV3LabelHelper.h"
#include "cultivation/cardkit/V3CardAnimHelper.h"
#include "cultivation/engine/protocols/ExtremeProtocol.h"
#include "cultivation/protocols/ProtocolButtonPreview.h"
#include "cultivation/protocols/TableCards.h"
#include "engine/flow/Waits.h"
#include "engine/text/Label.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIPanel.h"
#include "ui/widgets/buttons/QButton.h"
#include "ui/widgets/texts/TextNumber.h"

namespace sprout {

namespace {

// The fallback is a function-local static, so the returned reference outlives the call; a
// reference to a given config lives as long as that config.
const PlantV3ConfigData& OrDefault(const PlantV3ConfigData* config) {
  static const PlantV3ConfigData defaults;
  return config ? *config : defaults;
}

void SetShownAndInteractable(const Ref<QButton>& button, bool shown) {
  button->GetNode().SetActive(shown);
  button->SetInteractable(shown);
}

}  // namespace

void ExtremeProtocolView::Init(std::shared_ptr<V3CardAnimHelper> cardHelper) {
  _cardHelper = std::move(cardHelper);
  // A second Init swaps the helper but must not add the handlers again, or one click would be
  // reported twice.
  if (!_buttonsBound) {
    _buttonsBound = true;
    higherButton->Clicked.Add(this, &ExtremeProtocolView::OnHigher);
    lowerButton->Clicked.Add(this, &ExtremeProtocolView::OnLower);
    cashOutButton->Clicked.Add(this, &ExtremeProtocolView::OnCashOut);
    if (helpButton) helpButton->Clicked.Add(this, &ExtremeProtocolView::OnHelp);
  }
  ProtocolButtonPreview::SetCaptionIfBlank(higherButton, "更大");
  ProtocolButtonPreview::SetCaptionIfBlank(lowerButton, "更小");
  ProtocolButtonPreview::SetCaptionIfBlank(cashOutButton, "结束结算");
  higherPreviewValueText = ProtocolButtonPreview::Find(higherButton);
  lowerPreviewValueText = ProtocolButtonPreview::Find(lowerButton);
  cashOutPreviewValueText = ProtocolButtonPreview::Find(cashOutButton);
  if (infoText) infoText->GetNode().SetActive(false);
  if (roundText) roundText->GetNode().SetActive(false);
}

void ExtremeProtocolView::OnDestroy() {
  for (const Ref<QButton>& button : {higherButton, lowerButton, cashOutButton}) {
    // Handlers are removed by owner, so those that others added to the same buttons stay.
    if (button) button->Clicked.RemoveOwnedBy(this);
  }
  if (helpButton) helpButton->Clicked.RemoveOwnedBy(this);
  OnHigherClicked.Clear();
  OnLowerClicked.Clear();
  OnCashOutClicked.Clear();
  ClearCards();
}

// The net change that a right guess in the coming round would bring. With a multiplier of 2, a
// step of 1.5 and a stage bonus of 0.2 it is 0.2 + 2 * 1.5 - 2 = 1.2. The perfect bonus joins in
// once that round reaches the maximum. A step below 1 can make the result negative.
float ExtremeProtocolView::GuessGain(const PlantV3RunData& runData, const PlantV3ConfigData& config) {
  const ExtremeProtocolConfig& rules = config.protocols.extreme;
  const int round = runData.ExtremeCurrentRound + 1;
  const float current = std::max(0.0f, runData.ExtremeCurrentMultiplier);
  const float stage = ExtremeProtocol::GetStageBonus(config, round);
  const float perfect = round >= rules.maxRounds ? rules.perfectClearBonus : 0;
  return stage + perfect + current * rules.stepMultiplier - current;
}

// Needs an unfinished game, the unlocked skill and enough rounds: with a minimum of 3, a current
// round of 2 is refused and 3 is accepted.
bool ExtremeProtocolView::CanCashOut(const PlantV3RunData& runData, const PlantV3ConfigData& config) {
  return !runData.ExtremeFinished && runData.SkillSnapshot.RunLv3CoreUnlocked &&
         runData.ExtremeCurrentRound >= config.protocols.extreme.cashoutMinRounds;
}

float ExtremeProtocolView::CashOutBonus(const PlantV3RunData& runData) {
  const PlantV3SkillSnapshot& skills = runData.SkillSnapshot;
  // Written as a negated comparison so that NaN also counts as no bonus.
  if (!skills.RunLv3CoreUnlocked || !(skills.RunCashoutBonusPerRound > 0)) return 0;
  // Grows per round up to the cap: 0.1 over 4 rounds with a cap of 0.3 gives 0.3. A negative cap
  // ends as 0 below.
  const float bonus =
      std::min(skills.RunCashoutBonusPerRound * float(runData.ExtremeCurrentRound), skills.RunCashoutBonusCap);
  return bonus > 0 ? bonus : 0;
}

void ExtremeProtocolView::RefreshDisplay(const std::shared_ptr<PlantV3RunData>& runData,
                                         const std::shared_ptr<ProtocolResult>& result,
                                         const PlantV3ConfigData* config) {
  static_cast<void>(result);
  // Without run data the buttons and previews stay as they were.
  if (!runData) return;
  const PlantV3ConfigData& rules = OrDefault(config);
  const bool guessing = !runData->ExtremeFinished;
  const bool cashOut = CanCashOut(*runData, rules);
  SetShownAndInteractable(higherButton, guessing);
  SetShownAndInteractable(lowerButton, guessing);
  SetShownAndInteractable(cashOutButton, cashOut);

  // Both directions promise the same gain, so they share one text; a loss is shown as zero.
  const std::string guess =
      "猜对 " + PlantV3LabelHelper::FormatSignedMultiplierText(std::max(0.0f, GuessGain(*runData, rules)));
  ProtocolButtonPreview::Apply(higherPreviewValueText, guessing, "", guess);
  ProtocolButtonPreview::Apply(lowerPreviewValueText, guessing, "", guess);
  const float bonus = CashOutBonus(*runData);
  ProtocolButtonPreview::Apply(cashOutPreviewValueText, cashOut,
                               bonus > 0 ? PlantV3LabelHelper::FormatSignedMultiplierText(bonus) : "", "");
}

// Clears the table first, so null run data or an empty list leaves it bare. Entering the game
// deals with movement and sound, while a restore lays the cards out without either.
Task<> ExtremeProtocolView::ShowCardsAsync(std::shared_ptr<PlantV3RunData> runData, bool animateLayout) {
  ClearCards();
  if (!runData || runData->ExtremeCards.empty()) co_return;
  // A copy, so the list stays intact if the run changes while the cards are being spawned.
  const std::vector<PlantV3Card> cards = runData->ExtremeCards;
  auto spawned = co_await _cardHelper->SpawnCardsAsync(cardTarget, cards, std::nullopt);
  // Stored before the layout wait, so that ClearCards can already find the cards while they are
  // being laid out.
  _spawnedCards.assign(spawned.begin(), spawned.end());
  if (animateLayout) _cardHelper->PrepareDealCards(cardTarget, spawned);
  co_await _cardHelper->WaitForCardLayoutAsync(cardTarget, spawned,
                                               animateLayout ? SeAudio::Gameplay_Deal_01 : SeAudio::None);
}

Task<> ExtremeProtocolView::EnsureCardsReadyAsync(std::shared_ptr<PlantV3RunData> runData) {
  // Compares counts alone, so a table of the right size is kept as it is. The run data must not be
  // null here, unlike in ShowCardsAsync.
  if (runData->ExtremeCards.empty() || _spawnedCards.size() == runData->ExtremeCards.size()) co_return;
  co_await ShowCardsAsync(runData, false);
}

Task<> ExtremeProtocolView::ShowEnterAsync(std::shared_ptr<ProtocolResult> result,
                                           std::shared_ptr<PlantV3RunData> runData) {
  static_cast<void>(result);
  co_await ShowCardsAsync(std::move(runData), true);
}

Task<> ExtremeProtocolView::ShowGuessResultAsync(std::shared_ptr<ProtocolResult> result,
                                                 std::shared_ptr<PlantV3RunData> runData, int previousIndex) {
  static_cast<void>(previousIndex);
  co_await EnsureCardsReadyAsync(runData);
  if (IsDestroyed() || !result) co_return;
  const int index = result->CurrentIndex;
  // An index outside the spawned cards, such as -1, reveals nothing.
  if (index < 0 || index >= int(_spawnedCards.size())) co_return;
  co_await _cardHelper->RevealCardAtAsync(cardTarget, index);
}

Task<> ExtremeProtocolView::ShowCashOutAsync(std::shared_ptr<ProtocolResult> result,
                                             std::shared_ptr<PlantV3RunData> runData) {
  static_cast<void>(result);
  co_await EnsureCardsReadyAsync(runData);
  if (IsDestroyed()) co_return;
  co_await Delay(ExtremeCashOutDelaySeconds);
}

Task<> ExtremeProtocolView::RestoreForRecovery(std::shared_ptr<PlantV3RunData> runData) {
  co_await ShowCardsAsync(std::move(runData), false);
}

// Leaves visibility alone; which buttons are shown is settled by RefreshDisplay.
void ExtremeProtocolView::SetInteractable(bool interactable) {
  for (const Ref<QButton>& button : {higherButton, lowerButton, cashOutButton}) {
    if (button) button->SetInteractable(interactable);
  }
}

void ExtremeProtocolView::SetActive(bool active) {
  GetNode().SetActive(active);
}

// Both texts stay hidden whichever value is passed, as Init left them.
void ExtremeProtocolView::SetInfoTextsActive(bool active) {
  static_cast<void>(active);
  if (infoText) infoText->GetNode().SetActive(false);
  if (roundText) roundText->GetNode().SetActive(false);
}

void ExtremeProtocolView::ClearCards() {
  ++_layoutVersion;
  // The helper empties the target first, then the remembered cards are dealt with; that second
  // step also runs when there is no helper or target.
  if (_cardHelper && cardTarget) _cardHelper->ClearCardsFromTarget(cardTarget);
  TableCards::DestroyLeftovers(_spawnedCards);
}

Ref<Node> ExtremeProtocolView::GetAfkHigherTarget() const {
  return &higherButton->GetNode();
}

Ref<Node> ExtremeProtocolView::GetAfkLowerTarget() const {
  return &lowerButton->GetNode();
}

Ref<Node> ExtremeProtocolView::GetAfkCashOutTarget() const {
  return &cashOutButton->GetNode();
}

bool ExtremeProtocolView::TryGetCardScreenPosition(int cardIndex, Vec2& screenPosition) const {
  // Set before the checks, so a failed call gives (0, 0) and not an old value. The index is
  // checked against the target's present cards, not the remembered ones.
  screenPosition = Vec2(0);
  if (!_cardHelper || cardIndex < 0 || !cardTarget || cardIndex >= cardTarget->Count()) return false;
  const Ref<CardEntity> card = cardTarget->CardEntityList()[cardIndex];
  if (!card) return false;
  screenPosition = _cardHelper->GetCardCenterScreenPosition(card);
  return true;
}

// The sound comes before the signal, so it has been started by the time listeners act on the
// choice.
void ExtremeProtocolView::OnHigher() {
  V3CardAnimHelper::PlayChoiceButtonAudio();
  OnHigherClicked.Emit();
}

void ExtremeProtocolView::OnLower() {
  V3CardAnimHelper::PlayChoiceButtonAudio();
  OnLowerClicked.Emit();
}

void ExtremeProtocolView::OnCashOut() {
  V3CardAnimHelper::PlayEndFlipCashoutButtonAudio();
  OnCashOutClicked.Emit();
}

void ExtremeProtocolView::OnHelp() {
  UIManager::Instance()->OpenView(UIPanel::RedGuidePanel);
}

}  // namespace sprout
