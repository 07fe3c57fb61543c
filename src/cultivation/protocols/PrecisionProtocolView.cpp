/*
 * Presents the Precision table: a dealer row, a player row, the hit and stand buttons with their
 * previews, and the point texts, all read from the run data passed in. Button presses leave as
 * events, and the outcome comes back through the Show methods, which bring the rows up to date
 * first and then turn dealer cards. Init has to run before them, because they use the card helper
 * unchecked. A layout version, raised by each full rebuild and by ClearCards, tells a coroutine
 * returning from a layout wait that its rows are out of date. The wish to shake the player row is
 * stored apart from the cards, so it outlives a redeal.
 */
#include "cultivation/protocols/PrecisionProtocolView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "cultivation/cardkit/CardEntity.h"
#include "cultivation/cardkit/CardMotionTarget.h"
#include "cultivation/cardkit/CardPainter.h"
#include "cultivation/cardkit/PlantV3LabelHelper.h"
#include "cultivation/cardkit/V3CardAnimHelper.h"
#include "cultivation/engine/protocols/PrecisionProtocol.h"
#include "cultivation/protocols/ProtocolButtonPreview.h"
#include "cultivation/protocols/TableCards.h"
#include "engine/text/Label.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIPanel.h"
#include "ui/widgets/buttons/QButton.h"
#include "ui/widgets/cards/CardJellyShakeEffect.h"
#include "ui/widgets/texts/TextNumber.h"

namespace sprout {

namespace {

// The fallback is a function static, so the returned reference stays valid after the call.
const PlantV3ConfigData& OrDefault(const PlantV3ConfigData* config) {
  static const PlantV3ConfigData defaults;
  return config ? *config : defaults;
}

// The tolerance is relative, one millionth of the larger magnitude: around 0.5 it is 0.0000005.
// The denormal floor keeps it above zero, so two zeros still pass the strict comparison.
bool ApproximatelyEqual(float a, float b) {
  const float tolerance =
      std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
  return std::abs(a - b) < tolerance;
}

// Inactive nodes are searched too, so a card's effect is found even while the card is hidden.
// Callers skip a card for which this is null.
Ref<CardJellyShakeEffect> JellyOf(const CardEntity& card) {
  return card.GetNode().GetComponentInChildren<CardJellyShakeEffect>(Search::IncludeInactive);
}

bool IsInPlay(const PlantV3RunData& runData) {
  return runData.CurrentPhase == PlantV3Phase::Protocol && runData.SelectedProtocol == ProtocolType::Precision &&
         !runData.PrecisionFinished;
}

}  // namespace

// A repeated call replaces the helper and looks the previews up again, but does not bind the
// buttons twice; a second binding would make one press emit two events.
void PrecisionProtocolView::Init(std::shared_ptr<V3CardAnimHelper> cardHelper) {
  _cardHelper = std::move(cardHelper);
  if (!_buttonsBound) {
    _buttonsBound = true;
    hitButton->Clicked.Add(this, &PrecisionProtocolView::OnHit);
    standButton->Clicked.Add(this, &PrecisionProtocolView::OnStand);
    if (helpButton) helpButton->Clicked.Add(this, &PrecisionProtocolView::OnHelp);
  }
  hitPreviewValueText = ProtocolButtonPreview::Find(hitButton);
  standPreviewValueText = ProtocolButtonPreview::Find(standButton);
  // A missing preview is only logged, and the rest of the setup still runs.
  if (!hitPreviewValueText || !standPreviewValueText) {
    Log::Error("[PrecisionProtocolView] 抽卡和开卡按钮需要一个带 TextNumber 的子节点 \"value\"");
  }
  if (infoText) infoText->GetNode().SetActive(false);
  if (roundText) roundText->GetNode().SetActive(false);
}

// Also clears the outgoing events, so no subscriber stays attached to a destroyed table. The
// references are checked because a button may already be gone at this point.
void PrecisionProtocolView::OnDestroy() {
  StopPlayerCardJellyShake();
  for (const Ref<QButton>& button : {hitButton, standButton}) {
    if (button) button->Clicked.RemoveOwnedBy(this);
  }
  if (helpButton) helpButton->Clicked.RemoveOwnedBy(this);
  OnHitClicked.Clear();
  OnStandClicked.Clear();
}

// The first two cards add no growth. With a hitBonus of 0.5, a hitBonusGrowth of 0.1 and four
// cards, extra is 2 and the result is 0.5 * (1 + 0.1 * 2) = 0.6.
float PrecisionProtocolView::NextHitBonus(const PlantV3RunData& runData, const PlantV3ConfigData& config) {
  const int playerCards = int(runData.PrecisionPlayerCards.size());
  const float extra = playerCards > 2 ? float(playerCards - 2) : 0;
  return config.protocols.precision.hitBonus * (1 + config.protocols.precision.hitBonusGrowth * extra);
}

// Adds the stored Points without any adjustment; an empty hand gives 0. With openOnly, cards that
// are still closed are left out.
int PrecisionProtocolView::PointsOf(const std::vector<PlantV3Card>& cards, bool openOnly) {
  int sum = 0;
  for (const PlantV3Card& card : cards) {
    if (!openOnly || card.IsOpen()) sum += card.Points;
  }
  return sum;
}

// Without a run the display stays as it was. The result is not needed, since everything shown is
// derived from the run and the balance.
void PrecisionProtocolView::RefreshDisplay(const std::shared_ptr<PlantV3RunData>& runData,
                                           const std::shared_ptr<ProtocolResult>& result,
                                           const PlantV3ConfigData* config) {
  static_cast<void>(result);
  if (!runData) return;
  RefreshButtons(*runData, OrDefault(config));
  RefreshTexts(*runData);
}

void PrecisionProtocolView::RefreshButtons(const PlantV3RunData& runData, const PlantV3ConfigData& config) {
  const bool shown = IsInPlay(runData);
  hitButton->GetNode().SetActive(shown);
  standButton->GetNode().SetActive(shown);
  if (shown) {
    ProtocolButtonPreview::SetCaptionIfBlank(hitButton, "抽卡");
    ProtocolButtonPreview::SetCaptionIfBlank(standButton, "开卡");
  }
  const float hitBonus = NextHitBonus(runData, config);
  // A bonus of zero or less gives an empty preview instead of a signed zero or a loss.
  ProtocolButtonPreview::Apply(hitPreviewValueText, shown, "",
                               hitBonus > 0 ? "安全 " + PlantV3LabelHelper::FormatSignedMultiplierText(hitBonus) : "");
  const float current = runData.ProtocolMultiplier;
  // The stand preview shows the gain over the current multiplier, never below zero: 1.5 now and
  // 2.0 potential give 0.5, while a potential of 1.2 gives 0.
  const float potential = PrecisionProtocol::GetPotentialMultiplier(config, runData.PrecisionPlayerCards);
  ProtocolButtonPreview::Apply(
      standPreviewValueText, shown, "",
      "赢后 " + PlantV3LabelHelper::FormatSignedMultiplierText(std::max(0.0f, std::max(current, potential) - current)));
}

void PrecisionProtocolView::RefreshTexts(const PlantV3RunData& runData) {
  // While the round runs, only open dealer cards count, so the text does not give away a closed
  // one. With an open 10 and a closed 7 it reads 10, and 17 once the round is finished or the
  // phase has changed.
  const int dealer = PointsOf(runData.PrecisionDealerCards,
                              runData.CurrentPhase == PlantV3Phase::Protocol && !runData.PrecisionFinished);
  dealerStatusText->SetText(fmt::format("对手（当前{}点）", dealer));
  playerStatusText->SetText(fmt::format("玩家（{} 点）", PointsOf(runData.PrecisionPlayerCards, false)));
}

// Rebuilds both rows from nothing. Raising the version first makes layout waits begun by earlier
// calls stop when they resume.
Task<> PrecisionProtocolView::ShowCardsAsync(std::shared_ptr<PlantV3RunData> runData, bool animateLayout) {
  const int version = ++_layoutVersion;
  _cardHelper->ClearCardsFromTarget(dealerCardTarget);
  _cardHelper->ClearCardsFromTarget(playerCardTarget);
  // The list also knows dealt cards that have not reached a row yet, so it is cleaned up in
  // addition to the two rows.
  TableCards::DestroyLeftovers(_dealtCards);
  // Both hands are copied before the first wait, so both rows are built from the run as it stood
  // at the call, even if it changes meanwhile.
  const std::vector<PlantV3Card> dealer = runData->PrecisionDealerCards;
  const std::vector<PlantV3Card> player = runData->PrecisionPlayerCards;
  const auto dealerCards = co_await _cardHelper->SpawnCardsAsync(dealerCardTarget, dealer, std::nullopt);
  const auto playerCards = co_await _cardHelper->SpawnCardsAsync(playerCardTarget, player, std::nullopt);
  _dealtCards = dealerCards;
  _dealtCards.insert(_dealtCards.end(), playerCards.begin(), playerCards.end());
  if (animateLayout) {
    _cardHelper->PrepareDealCards(dealerCardTarget, dealerCards);
    _cardHelper->PrepareDealCards(playerCardTarget, playerCards);
  }
  // A rebuild without the deal animation is silent as well.
  const SeAudio deal = animateLayout ? SeAudio::Gameplay_Deal_01 : SeAudio::None;
  co_await _cardHelper->WaitForCardLayoutAsync(dealerCardTarget, dealerCards, deal);
  if (IsDestroyed() || version != _layoutVersion) co_return;
  co_await _cardHelper->WaitForCardLayoutAsync(playerCardTarget, playerCards, deal);
  if (IsDestroyed() || version != _layoutVersion) co_return;
  // The freshly spawned cards are not shaking yet, so a shake requested before or during the deal
  // is applied here, once the row has settled.
  if (_isPlayerCardJellyShakeLooping) StartLoopShakeOnPlayerRow(_playerCardJellyShakeIntensity);
}

// Compares only the card counts. Rows that match are left untouched; otherwise both are rebuilt
// without the deal animation.
Task<> PrecisionProtocolView::EnsureCardsReadyAsync(std::shared_ptr<PlantV3RunData> runData) {
  if (dealerCardTarget->Count() == int(runData->PrecisionDealerCards.size()) &&
      playerCardTarget->Count() == int(runData->PrecisionPlayerCards.size())) {
    co_return;
  }
  co_await ShowCardsAsync(runData, false);
}

// Appends just the drawn cards when the row still shows the hand from before the hit: with two
// cards shown, a previous count of 2 and three cards in the run, one is dealt. In any other case
// the rows are checked by count and rebuilt if needed.
Task<> PrecisionProtocolView::EnsureCardsReadyForHitAsync(std::shared_ptr<PlantV3RunData> runData,
                                                          int previousPlayerCount) {
  const std::vector<PlantV3Card>& player = runData->PrecisionPlayerCards;
  if (dealerCardTarget->Count() == int(runData->PrecisionDealerCards.size()) &&
      playerCardTarget->Count() == previousPlayerCount && previousPlayerCount >= 0 &&
      int(player.size()) > previousPlayerCount) {
    // The version is read, not raised: an append adds to the present layout and does not replace
    // it.
    const int version = _layoutVersion;
    const std::vector<PlantV3Card> drawn(player.begin() + previousPlayerCount, player.end());
    // The helper's append, in its steps, so that the table knows the new cards before they reach the row.
    const auto appended = co_await _cardHelper->SpawnCardsAsync(playerCardTarget, drawn, std::nullopt);
    _dealtCards.insert(_dealtCards.end(), appended.begin(), appended.end());
    _cardHelper->PrepareDealCards(playerCardTarget, appended);
    co_await _cardHelper->WaitForCardLayoutAsync(playerCardTarget, appended, SeAudio::Gameplay_Draw_02);
    if (IsDestroyed() || version != _layoutVersion) co_return;
    if (_isPlayerCardJellyShakeLooping) StartLoopShakeOnPlayerRow(_playerCardJellyShakeIntensity);
    co_return;
  }
  co_await EnsureCardsReadyAsync(runData);
}

// The run already holds the new dealer states, so the caller must have saved the earlier ones
// before the action; the helper gets both.
Task<> PrecisionProtocolView::RevealDealerCardsAsync(std::shared_ptr<PlantV3RunData> runData,
                                                     std::vector<bool> prevDealerStates) {
  const std::vector<PlantV3Card> dealer = runData->PrecisionDealerCards;
  co_await _cardHelper->RevealNewCardsByStateAsync(dealerCardTarget, prevDealerStates, dealer);
}

Task<> PrecisionProtocolView::ShowEnterAsync(std::shared_ptr<ProtocolResult> result,
                                             std::shared_ptr<PlantV3RunData> runData) {
  static_cast<void>(result);
  co_await ShowCardsAsync(std::move(runData), true);
}

Task<> PrecisionProtocolView::ShowHitResultAsync(std::shared_ptr<ProtocolResult> result,
                                                 std::shared_ptr<PlantV3RunData> runData, int previousPlayerCount,
                                                 std::vector<bool> prevDealerStates) {
  co_await EnsureCardsReadyForHitAsync(runData, previousPlayerCount);
  // The dealer's cards turn only when the hit ended the round. With a null result the presentation
  // ends after the draw.
  if (IsDestroyed() || !result || !result->Finished) co_return;
  co_await RevealDealerCardsAsync(runData, std::move(prevDealerStates));
}

Task<> PrecisionProtocolView::ShowStandResultAsync(std::shared_ptr<ProtocolResult> result,
                                                   std::shared_ptr<PlantV3RunData> runData,
                                                   std::vector<bool> prevDealerStates) {
  static_cast<void>(result);
  co_await EnsureCardsReadyAsync(runData);
  if (IsDestroyed()) co_return;
  co_await RevealDealerCardsAsync(runData, std::move(prevDealerStates));
}

Task<> PrecisionProtocolView::RestoreForRecovery(std::shared_ptr<PlantV3RunData> runData) {
  co_await ShowCardsAsync(std::move(runData), false);
}

void PrecisionProtocolView::StartLoopShakeOnPlayerRow(float intensity) {
  if (!playerCardTarget) return;
  for (const Ref<CardEntity>& card : playerCardTarget->CardEntityList()) {
    if (!card) continue;
    const Ref<CardJellyShakeEffect> jelly = JellyOf(*card);
    if (!jelly) continue;
    // A card already looping at this intensity is left alone, so repeated calls do not restart its
    // motion, while newly dealt cards join in.
    if (jelly->IsLoopShaking() && ApproximatelyEqual(jelly->CurrentShakeIntensity(), intensity)) continue;
    jelly->RefreshOriginState();
    jelly->StartLoopShake(intensity);
  }
}

void PrecisionProtocolView::StopLoopShakeOnPlayerRow() {
  if (!playerCardTarget) return;
  for (const Ref<CardEntity>& card : playerCardTarget->CardEntityList()) {
    if (!card) continue;
    const Ref<CardJellyShakeEffect> jelly = JellyOf(*card);
    if (jelly && jelly->IsLoopShaking()) jelly->StopShake();
  }
}

// The request is stored before it is applied, so it also holds for an empty row and reaches cards
// laid out later.
void PrecisionProtocolView::StartPlayerCardJellyShake(float intensity) {
  _isPlayerCardJellyShakeLooping = true;
  _playerCardJellyShakeIntensity = intensity;
  StartLoopShakeOnPlayerRow(intensity);
}

// The flag is cleared first so that a layout still under way does not start the shake again when
// it settles.
void PrecisionProtocolView::StopPlayerCardJellyShake() {
  _isPlayerCardJellyShakeLooping = false;
  StopLoopShakeOnPlayerRow();
}

void PrecisionProtocolView::SetInteractable(bool interactable) {
  hitButton->SetInteractable(interactable);
  standButton->SetInteractable(interactable);
}

// Hiding the table drops the shake request; showing it again does not bring the shake back.
void PrecisionProtocolView::SetActive(bool active) {
  if (!active) StopPlayerCardJellyShake();
  GetNode().SetActive(active);
}

// Both texts stay hidden whichever value is passed.
void PrecisionProtocolView::SetInfoTextsActive(bool active) {
  static_cast<void>(active);
  if (infoText) infoText->GetNode().SetActive(false);
  if (roundText) roundText->GetNode().SetActive(false);
}

void PrecisionProtocolView::ClearCards() {
  StopPlayerCardJellyShake();
  // The version is raised before the helper check, so pending layout waits are cancelled in any
  // case. Before Init there is no helper, and the call ends there.
  ++_layoutVersion;
  if (!_cardHelper) return;
  _cardHelper->ClearCardsFromTarget(dealerCardTarget);
  _cardHelper->ClearCardsFromTarget(playerCardTarget);
  TableCards::DestroyLeftovers(_dealtCards);
}

Ref<Node> PrecisionProtocolView::GetAfkHitTarget() const {
  return &hitButton->GetNode();
}

Ref<Node> PrecisionProtocolView::GetAfkStandTarget() const {
  return &standButton->GetNode();
}

// The output is zeroed first, so a false return leaves (0, 0) and not an old position. With three
// cards in the row, indices 0 to 2 are valid.
bool PrecisionProtocolView::TryGetPlayerCardScreenPosition(int cardIndex, Vec2& screenPosition) const {
  screenPosition = Vec2(0);
  if (!_cardHelper || cardIndex < 0 || !playerCardTarget || cardIndex >= playerCardTarget->Count()) return false;
  const Ref<CardEntity> card = playerCardTarget->CardEntityList()[cardIndex];
  if (!card) return false;
  screenPosition = _cardHelper->GetCardCenterScreenPosition(card);
  return true;
}

void PrecisionProtocolView::OnHit() {
  V3CardAnimHelper::PlayEndFlipCashoutButtonAudio();
  OnHitClicked.Emit();
}

void PrecisionProtocolView::OnStand() {
  V3CardAnimHelper::PlayEndFlipCashoutButtonAudio();
  OnStandClicked.Emit();
}

// Help is handled here directly and raises no event.
void PrecisionProtocolView::OnHelp() {
  UIManager::Instance()->OpenView(UIPanel::BlueGuidePanel);
}

}  // namespace sprout
