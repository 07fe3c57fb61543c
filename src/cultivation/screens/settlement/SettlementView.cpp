/*
 * Plays the end of a run: result cards are dealt or taken over and resolved in turn, then stats,
 * multipliers and final score count up with sound, shake and a score-driven material. The long
 * sequences are coroutines, guarded by two counters, one for dealing cards and one for the
 * summary. A guarded flow compares its captured version after an await and leaves if a reset or
 * newer flow has raised it. Init must run before the card sequences, which return early without
 * the helper it stores. The score's size, colours, counting time and reveal shake derive from one
 * display score.
 */
#include "cultivation/screens/settlement/SettlementView.h"

#include <algorithm>
#include <climits>
#include <map>
#include <set>

#include "cultivation/cardkit/CardEntity.h"
#include "cultivation/cardkit/CardMotionTarget.h"
#include "cultivation/cardkit/V3CardAnimHelper.h"
#include "engine/core/Numbers.h"
#include "engine/flow/Waits.h"
#include "engine/render/Material.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Canvas.h"
#include "framework/loop/GameUpdateMgr.h"
#include "game/startup/audio/AudioManagerExpend.h"
#include "ui/motion/ObjectShake.h"
#include "ui/panels/floating/TextHudData.h"
#include "ui/tween/BasilAnim.h"
#include "ui/view/UIManagerExtend.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"
#include "ui/view/helpers/UIKit.h"
#include "ui/widgets/placing/SampleLayouts.h"
#include "ui/widgets/texts/TextNumber.h"

namespace sprout {

namespace {

// Blends the four channels, alpha included, without clamping t, so the caller has to keep t within
// 0 to 1. A channel going from 0.2 to 0.6 at t = 0.25 gives 0.3.
Color LerpColor(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Returns 0 for an entity that carries no card. The transfer code relies on this and treats 0 as
// "matches nothing", so 0 can't serve as a real card id there.
int CardIdOf(const CardEntity& entity) {
  const std::shared_ptr<PlantV3Card> card = entity.GetData<PlantV3Card>();
  return card ? card->CardId : 0;
}

// A node without a canvas and a node on an overlay canvas both yield an empty Ref. Callers pass
// that on to the screen projection as it is.
Ref<Camera> ReferenceCameraOf(const Node& node) {
  const Ref<Canvas> canvas = Canvas::RootOf(node);
  if (!canvas || canvas->Layer() == DrawLayer::Overlay) return {};
  return canvas->GetCamera();
}

// Whatever is not Gold goes out as the Rp event, so a further currency type would need its own
// case here.
void SendCurrencyFlyIn(const PlantV3RewardAnimEntry& entry, Vec2 from) {
  const int code =
      entry.CurrencyType == PlantV3RewardCurrencyType::Gold ? GameEventCode::AddGoldByAnim : GameEventCode::AddRpByAnim;
  // The run's rules have paid the amount already and the top bar holds it back: the flight only shows it landing.
  EventManager::Instance()->SendEvent(code, entry.Amount, from, false, true);
}

}  // namespace

FinalScorePearlColorGroup FinalScorePearlColorGroup::Lerp(const FinalScorePearlColorGroup& a,
                                                          const FinalScorePearlColorGroup& b, float t) {
  // Clamping once here protects the three channel blends below, which would otherwise run past the
  // end colours.
  t = Clamp01(t);
  return {LerpColor(a.pearlWhite, b.pearlWhite, t), LerpColor(a.softBlue, b.softBlue, t),
          LerpColor(a.softPink, b.softPink, t)};
}

// ---- Set-up and buttons ----

void SettlementView::Init(std::shared_ptr<V3CardAnimHelper> cardHelper, ConfigGetter configGetter) {
  _cardHelper = std::move(cardHelper);
  _configGetter = std::move(configGetter);
  // The shake's start position is taken at set-up and again right before each shake this view
  // starts.
  if (Shake) Shake->RefreshStartPos();
  ApplyDealTiming();
  PrepareFinalScoreMaterial();
  BindButtons();
}

void SettlementView::BindButtons() {
  // The flag keeps a repeated Init from adding the listeners a second time, which could make one
  // click emit its signal twice. UnbindButtons clears it, so binding works again afterwards.
  if (_buttonsBound) return;
  _buttonsBound = true;
  if (settlementButton) {
    // No sound is given to the listener because both click handlers play the cash-out sound
    // themselves.
    UIManagerExtend::AddListener(settlementButton->Clicked, *this, {this, &SettlementView::OnClick_Assessment},
                                 SeAudio::None);
  }
  if (collectionButton) {
    UIManagerExtend::AddListener(collectionButton->Clicked, *this, {this, &SettlementView::OnClick_Collection},
                                 SeAudio::None);
  }
}

void SettlementView::UnbindButtons() {
  // The exchange reads and clears the flag in one step, so a second call returns here without
  // touching the buttons.
  if (!std::exchange(_buttonsBound, false)) return;
  if (settlementButton) UIManagerExtend::RemoveListeners(settlementButton->Clicked, *this);
  if (collectionButton) UIManagerExtend::RemoveListeners(collectionButton->Clicked, *this);
}

void SettlementView::OnClick_Assessment() {
  V3CardAnimHelper::PlayEndFlipCashoutButtonAudio();
  OnAssessmentClicked.Emit();
}

void SettlementView::OnClick_Collection() {
  V3CardAnimHelper::PlayEndFlipCashoutButtonAudio();
  OnCollectionClicked.Emit();
}

// Returns a copy, and EnsureDefaults runs on that copy, so the object behind the getter is not
// changed. A missing getter or a null result falls back to a default-constructed config. The copy
// is made on every call, so a caller that reads many values should hold on to the result.
PlantV3ConfigData SettlementView::GetConfig() const {
  const PlantV3ConfigData* given = _configGetter ? _configGetter() : nullptr;
  PlantV3ConfigData config = given ? *given : PlantV3ConfigData();
  config.EnsureDefaults();
  return config;
}

void SettlementView::SetActive(bool active) {
  GetNode().SetActive(active);
}

// Writes both buttons, so it overrides an earlier SetCollectionInteractable. To have the two
// differ, call that one afterwards.
void SettlementView::SetActionInteractable(bool interactable) {
  if (settlementButton) settlementButton->SetInteractable(interactable);
  if (collectionButton) collectionButton->SetInteractable(interactable);
}

void SettlementView::SetCollectionInteractable(bool interactable) {
  if (collectionButton) collectionButton->SetInteractable(interactable);
}

void SettlementView::SetCollectionActive(bool active) {
  if (collectionButton) collectionButton->GetNode().SetActive(active);
  // The layout runs again because showing or hiding the collection button changes what the row has
  // to arrange.
  LayoutActionRoot();
}

void SettlementView::LayoutActionRoot() {
  if (actionRootLayout) actionRootLayout->Layout();
}

// Copies the view's deal settings to the card row. It runs at Init and again before cards are
// dealt or transferred, so changed settings take effect on the next deal.
void SettlementView::ApplyDealTiming() {
  if (!settlementCardTarget) return;
  settlementCardTarget->SetAnimTime(settlementDealAnimTime);
  settlementCardTarget->SetInterval(settlementDealInterval);
}

void SettlementView::OnDisable() {
  // A hidden view finishes no entrance: let every flow that waits on one wake, see that it is stale and leave.
  ++_summaryVersion;
  ReleaseEntranceWaits();
}

void SettlementView::OnDestroy() {
  UnbindButtons();
  // A fade of 0 ends the counting sound at once, since no later callback of this view is there to
  // stop it.
  StopCountingAudio(0);
  ReleaseFinalScoreMaterial();
  ReleaseEntranceWaits();
}

// ---- Cards ----

bool SettlementView::ShouldShowSettlementCards(const PlantV3RunData* runData) {
  // Cards are shown only if the phase is Settlement or Submit and the protocol is complete. A run
  // in one of those phases with an unfinished protocol therefore shows none.
  if (!runData) return false;
  const bool settled =
      runData->CurrentPhase == PlantV3Phase::Settlement || runData->CurrentPhase == PlantV3Phase::Submit;
  return settled && runData->HasProtocolCompleted();
}

// Prefers the award cards and falls back to the revealed ones if there are none. The pointer leads
// into the given result, so the caller must keep that result alive while using it. Callers have to
// check for null and for an empty list, since both source lists can be empty.
const std::vector<PlantV3Card>* SettlementView::GetSettlementCards(const ProtocolResult* protocolResult) {
  if (!protocolResult) return nullptr;
  return protocolResult->AwardCards.empty() ? &protocolResult->RevealedCards : &protocolResult->AwardCards;
}

bool SettlementView::HasCardsReady() const {
  return settlementCardTarget && settlementCardTarget->Count() > 0;
}

void SettlementView::ResetCards() {
  // Raising the version makes a deal that is still waiting in EnsureCardsReadyAsync stale, so it
  // won't mark the cleared row as shown.
  ++_settlementCardsVersion;
  _hasSettlementCardsShown = false;
  if (_cardHelper && settlementCardTarget) _cardHelper->ClearCardsFromTarget(settlementCardTarget);
}

void SettlementView::ResetViewState() {
  ResetCards();
  ResetSummaryState();
}

Task<> SettlementView::EnsureCardsReadyAsync(std::shared_ptr<PlantV3RunData> runData, bool) {
  if (!ShouldShowSettlementCards(runData.get()) || !_cardHelper || !settlementCardTarget) co_return;
  ApplyDealTiming();
  const std::vector<PlantV3Card>* cards = GetSettlementCards(runData->ProtocolResult.get());
  const int count = cards ? int(cards->size()) : 0;
  // Only the number of cards is compared, not their ids. If the run's cards change but their count
  // stays the same, ResetCards has to come first to force a new deal.
  if (_hasSettlementCardsShown && settlementCardTarget->Count() == count) co_return;

  // From here on this call owns the row: an older deal still in progress sees a different number
  // after its await and stops.
  const int version = ++_settlementCardsVersion;
  std::vector<PlantV3Card> clones;
  if (cards) {
    for (const PlantV3Card& card : *cards) {
      PlantV3Card clone = card;
      // The cards are turned face up on the clones, which leaves the run's own card data
      // unchanged.
      clone.SetFaceUp(true);
      clones.push_back(std::move(clone));
    }
  }
  _cardHelper->ClearCardsFromTarget(settlementCardTarget);
  if (clones.empty()) {
    // An empty result counts as shown too, so the next call with zero cards returns early.
    _hasSettlementCardsShown = true;
    co_return;
  }
  // Local copies keep the helper alive and the row fixed across the awaits, even if Init or a
  // reset changes the members meanwhile.
  const std::shared_ptr<V3CardAnimHelper> helper = _cardHelper;
  const Ref<CardMotionTarget> row = settlementCardTarget;
  std::vector<Ref<CardEntity>> entities = co_await helper->SpawnCardsAsync(row, std::move(clones), true);
  // While the cards were spawning the view may have gone, another deal or reset may have raised
  // the version, or the row may have been destroyed. In each case the layout below must not start.
  if (IsDestroyed() || version != _settlementCardsVersion || !row) co_return;
  helper->PrepareDealCards(row, entities);
  co_await helper->WaitForCardLayoutAsync(row, entities, SeAudio::None);
  if (!IsDestroyed() && version == _settlementCardsVersion) _hasSettlementCardsShown = true;
}

// Skips null and empty rows, then waits for the falls of the others together, so the wait lasts as
// long as the slowest row and not the sum of them.
Task<> SettlementView::DismissAllSourceCardsAsync(std::vector<Ref<CardMotionTarget>> sources, std::string status,
                                                  float dismissDuration) {
  if (!_cardHelper) co_return;
  std::vector<Task<>> falls;
  for (const Ref<CardMotionTarget>& source : sources) {
    if (!source || source->Count() == 0) continue;
    falls.push_back(_cardHelper->PlayCardsFreeFallDismissAsync(source, source->CardEntityList(), {}, status, true,
                                                               dismissDuration));
  }
  co_await WhenAll(std::move(falls));
}

// Moves the cards that belong to the result out of the source rows into the settlement row and
// lets the rest fall, instead of spawning new ones. It returns true once the row holds the result,
// including an empty one, and false if the transfer could not be completed. The result is held by
// shared_ptr because the card list is a pointer into it that is read later.
Task<bool> SettlementView::TryTransferProtocolCardsAsync(std::shared_ptr<ProtocolResult> result,
                                                         std::vector<Ref<CardMotionTarget>> sources,
                                                         float dismissDuration, std::function<bool()> canContinue,
                                                         std::function<Task<>()> onRearranging, bool resetScale) {
  if (!_cardHelper || !result || !settlementCardTarget) co_return false;
  const std::shared_ptr<V3CardAnimHelper> helper = _cardHelper;
  ApplyDealTiming();
  ResetCards();
  const std::vector<PlantV3Card>* cards = GetSettlementCards(result.get());
  // With nothing to keep, the source cards are all dismissed and the empty row counts as shown.
  // The destroyed check comes before the member is written, because the view may go away during
  // the fall.
  if (!cards || cards->empty()) {
    co_await DismissAllSourceCardsAsync(sources, "协议卡牌退场中...", dismissDuration);
    if (IsDestroyed()) co_return false;
    _hasSettlementCardsShown = true;
    co_return true;
  }
  if (sources.empty()) co_return false;

  // Maps a card id to its place in the result. Ids 7, 3, 9 become 7 to 0, 3 to 1 and 9 to 2. For a
  // repeated id, emplace keeps the first place.
  std::map<int, int> order;
  for (int index = 0; index < std::ssize(*cards); ++index)
    order.emplace((*cards)[size_t(index)].CardId, index);

  std::vector<Ref<CardEntity>> kept;
  std::vector<std::pair<Ref<CardMotionTarget>, std::vector<Ref<CardEntity>>>> keptByRow;
  std::vector<std::pair<Ref<CardMotionTarget>, std::vector<Ref<CardEntity>>>> droppedByRow;
  for (const Ref<CardMotionTarget>& source : sources) {
    if (!source || source->Count() == 0) continue;
    std::vector<Ref<CardEntity>> keep;
    std::vector<Ref<CardEntity>> drop;
    // Iterates over a copy of the entity list, so the loop doesn't depend on the row's own
    // container.
    for (const Ref<CardEntity>& entity : std::vector<Ref<CardEntity>>(source->CardEntityList())) {
      const int id = entity ? CardIdOf(*entity) : 0;
      // An empty entity or one without card data has id 0 and lands among the dropped cards.
      if (id != 0 && order.contains(id)) {
        keep.push_back(entity);
        kept.push_back(entity);
      } else {
        drop.push_back(entity);
      }
    }
    if (!keep.empty()) keptByRow.emplace_back(source, std::move(keep));
    if (!drop.empty()) droppedByRow.emplace_back(source, std::move(drop));
  }
  // The transfer needs an entity for each result card: with five cards and only four found, it
  // gives up. This check stands before the falls and the removals, so the cards in the source rows
  // have not been dismissed or moved yet.
  if (kept.size() != cards->size()) co_return false;

  // Captures the map by value because the row is handed the comparison and may call it after this
  // coroutine has ended. A card that isn't in the result gets INT_MAX and sorts behind the known
  // ones.
  const auto orderOf = [order](const CardEntity& entity) {
    const int id = CardIdOf(entity);
    const auto found = id != 0 ? order.find(id) : order.end();
    return found == order.end() ? INT_MAX : found->second;
  };
  const CardMotionTarget::Comparison comparison = [orderOf](const CardEntity& first, const CardEntity& second) {
    const int a = orderOf(first);
    const int b = orderOf(second);
    if (a != b) return a < b;
    // Equal places, such as two unknown cards at INT_MAX, are settled by id to keep the order
    // definite.
    return CardIdOf(first) < CardIdOf(second);
  };
  // Entities are gathered row by row, so they can arrive as 3, 9, 7. With the map above they are
  // sorted back to the result's 7, 3, 9.
  std::stable_sort(kept.begin(), kept.end(),
                   [&comparison](const Ref<CardEntity>& a, const Ref<CardEntity>& b) { return comparison(*a, *b); });
  const Ref<CardMotionTarget> row = settlementCardTarget;
  row->UpdateComparison(comparison, false);

  std::vector<Task<>> falls;
  for (auto& [source, dropped] : droppedByRow) {
    falls.push_back(
        helper->PlayCardsFreeFallDismissAsync(source, dropped, {}, "未获得卡牌退场中...", true, dismissDuration));
  }
  co_await WhenAll(std::move(falls));
  if (IsDestroyed() || !row) co_return false;
  // The caller can still stop here, after the wait for the falls. The dropped cards are gone by
  // then, while the kept ones remain in their source rows.
  if (canContinue && !canContinue()) co_return false;

  // The kept cards leave their old rows before they join the new one, so that two rows don't hold
  // the same card.
  for (auto& [source, rowKept] : keptByRow) {
    if (source) source->RemoveCardMotions(rowKept, false);
  }
  for (const Ref<CardEntity>& entity : kept) {
    if (entity) entity->SetCardState(CardDrawState::Normal);
  }
  if (onRearranging) {
    // The caller's own rearranging runs alongside the card move, and the transfer ends when both
    // are done.
    co_await WhenAll({helper->AddExistingCardsToTargetAsync(row, kept, resetScale), onRearranging()});
  } else {
    co_await helper->AddExistingCardsToTargetAsync(row, kept, resetScale);
  }
  if (IsDestroyed()) co_return false;
  _hasSettlementCardsShown = true;
  co_return true;
}

// Gathers the texts for one card: first the text of its extreme crit entry, if there is one, then
// the run's entries for that card id. Texts bound to the final score are left out, as
// DispatchFinalScoreSkillTexts sends those. A scale of zero or less becomes 1.
std::vector<SettlementView::CardSkillTextPayload> SettlementView::CollectCardSkillTexts(
    const PlantV3RunData& runData, int cardId, const PlantV3SettlementCardResolveEntry* entry) {
  std::vector<CardSkillTextPayload> texts;
  if (entry && entry->IsExtremeLv6Crit && !entry->SkillText.empty()) texts.push_back({entry->SkillText, 1});
  for (const PlantV3SkillTextAnimEntry& text : runData.SettlementSkillTextAnimEntries) {
    if (text.IsFinalScoreBound || text.SourceCardId != cardId || text.Text.empty()) continue;
    texts.push_back({text.Text, text.Scale > 0 ? text.Scale : 1});
  }
  return texts;
}

void SettlementView::DispatchCardSkillTexts(const std::vector<CardSkillTextPayload>& texts, Vec2 centre) {
  // Centres the stack on the card. Three texts have middle 1 and get offsets of -1, 0 and +1
  // steps; two have middle 0.5 and get -0.5 and +0.5. A single text sits exactly on the centre.
  const float middle = float(std::ssize(texts) - 1) / 2;
  for (int index = 0; index < std::ssize(texts); ++index) {
    const CardSkillTextPayload& text = texts[size_t(index)];
    const Vec2 at = centre + Vec2(0, (float(index) - middle) * CardSkillTextStackOffsetY);
    EventManager::Instance()->SendEvent(
        GameEventCode::ShowTextHud,
        TextHudData(TextHudType::SKillText, text.Text, at, text.Scale, false, TextHudData::DefaultMaxTilt));
  }
}

void SettlementView::DispatchCardRewards(const PlantV3RunData& runData, const PlantV3Card& card,
                                         Vec2 screenPosition) const {
  for (const PlantV3RewardAnimEntry& entry : runData.SettlementRewardAnimEntries) {
    if (!entry.IsCardBound || entry.SourceCardId != card.CardId || entry.Amount <= 0) continue;
    SendCurrencyFlyIn(entry, screenPosition);
  }
}

Task<> SettlementView::ResolveOneCardAsync(Ref<CardEntity> entity, int points,
                                           std::vector<CardSkillTextPayload> texts) {
  const std::shared_ptr<V3CardAnimHelper> helper = _cardHelper;
  if (!helper || !entity) co_return;
  co_await helper->PlayCardWobbleAsync(entity, points);
  // The entity can be destroyed during the wobble, so it is checked again before its position is
  // read. The position is taken after the wobble, and texts and particles share it.
  if (!entity) co_return;
  const Vec2 centre = helper->GetCardCenterScreenPosition(entity);
  DispatchCardSkillTexts(texts, centre);
  co_await helper->PlayParticlesToPlantAsync(entity, points, centre, true);
}

// Walks the row from first to last and starts one resolution per live card. The tasks are gathered
// and awaited together after the loop, so a card's turn doesn't wait for the previous card's
// particles. The row is dismissed only after they have finished.
Task<> SettlementView::PlayCardResolveFlowAsync(std::shared_ptr<PlantV3RunData> runData,
                                                CardResolveCallback onCardResolveStart,
                                                CardResolveGate onCardResolveGate) {
  if (!runData || !_cardHelper || !HasCardsReady()) co_return;
  const std::shared_ptr<V3CardAnimHelper> helper = _cardHelper;
  const Ref<CardMotionTarget> row = settlementCardTarget;
  // A snapshot of the row, because the gate and the delays give other code time to change the row
  // while this loop runs.
  const std::vector<Ref<CardEntity>> entities = row->CardEntityList();
  const auto isLive = [](const Ref<CardEntity>& entity) { return entity && entity->GetNode().IsActiveInHierarchy(); };
  std::vector<Task<>> resolutions;
  for (int index = 0; index < std::ssize(entities); ++index) {
    const Ref<CardEntity>& entity = entities[size_t(index)];
    if (!isLive(entity)) continue;
    const std::shared_ptr<PlantV3Card> card = entity->GetData<PlantV3Card>();
    if (!card) continue;
    const PlantV3SettlementCardResolveEntry* entry = nullptr;
    for (const PlantV3SettlementCardResolveEntry& candidate : runData->SettlementCardResolveEntries) {
      if (candidate.SourceCardId == card->CardId) {
        entry = &candidate;
        break;
      }
    }
    // The first entry with a matching id decides the points. A card without an entry falls back to
    // its own Points value.
    const int points = entry ? entry->AppliedPoints : card->Points;
    const Vec2 top = helper->GetCardTopHudScreenPosition(entity);
    const std::vector<CardSkillTextPayload> texts = CollectCardSkillTexts(*runData, card->CardId, entry);
    if (onCardResolveGate) {
      // The gate is awaited before the start callback and before the card moves, so the caller can
      // hold back a card for as long as it needs.
      co_await onCardResolveGate(*card, points, top);
      if (IsDestroyed()) co_return;
    }
    if (onCardResolveStart) onCardResolveStart(*card, points, top);
    resolutions.push_back(ResolveOneCardAsync(entity, points, texts));
    // The gate or the start callback may have removed the entity, hence the check before its
    // position is read.
    if (entity) DispatchCardRewards(*runData, *card, helper->GetCardCenterScreenPosition(entity));
    // The interval is waited only if a live card follows. With three entities of which the last is
    // inactive, there is no pause after the second.
    const bool more = std::any_of(entities.begin() + index + 1, entities.end(), isLive);
    if (more) {
      co_await Delay(CardResolveIntervalSeconds);
      if (IsDestroyed()) co_return;
    }
  }
  co_await WhenAll(std::move(resolutions));
  if (IsDestroyed() || !row) co_return;
  co_await helper->PlayCardsFreeFallDismissAsync(row, {}, "最终卡牌退场中...");
}

Vec2 SettlementView::GetSourceScreenPosition(int index) const {
  const std::array<Vec3, 4> corners = GetNode().WorldCorners();
  const float left = corners[0].x;
  const float bottom = corners[0].y;
  const float width = corners[2].x - corners[0].x;
  const float height = corners[2].y - corners[0].y;
  // Places the point at 24%, 50% and 76% of the view's width for index 0, 1 and 2, and at 58% of
  // its height. The index is not clamped: index 3 gives 102% and lies outside the view.
  const Vec3 world(left + (0.24f + 0.26f * float(index)) * width, bottom + 0.58f * height, corners[0].z);
  // The corners are world points: the particles start from the screen point that shows them.
  const Ref<Camera> camera =
      _cardHelper ? _cardHelper->GetReferenceCamera(Ref<Node>(GetNode())) : ReferenceCameraOf(GetNode());
  return UIKit::World3DToScreenPos(world, camera);
}

Ref<Node> SettlementView::GetAfkAssessmentTarget() const {
  return settlementButton ? Ref<Node>(settlementButton->GetNode()) : Ref<Node>();
}

// ---- Summary ----

bool SettlementView::IsFailedSettlement(const PlantV3RunData* runData) {
  // Lost counts only once the protocol has finished, so a missing or unfinished result is not a
  // failure.
  return runData && runData->ProtocolResult && runData->ProtocolResult->Finished && runData->ProtocolResult->Lost;
}

// A failed run, or one whose display score is below the threshold, gets the short summary in which
// groups and numbers play together. A score exactly at the threshold gets the full one.
bool SettlementView::ShouldUseAbbreviatedSummary(const PlantV3RunData* runData) {
  if (!runData) return false;
  return IsFailedSettlement(runData) || runData->SettlementDisplayFinalScore < AbbreviatedSummaryScoreThreshold;
}

float SettlementView::GetFinalScoreDisplayValue(const PlantV3RunData& runData) {
  return runData.SettlementDisplayFinalScore;
}

float SettlementView::GetSettlementTotalMultiplier(const PlantV3RunData* runData) {
  if (!runData) return 1;
  // The skill bonus is added to the total, not multiplied in, and a negative bonus is ignored. A
  // total of 2 with a bonus of 0.5 gives 2.5, and with -0.3 it stays 2.
  return runData->TotalMultiplier() + std::max(0.0f, runData->SettlementSkillMultiplierBonus);
}

// Turns a score into the 0 to 1 value that drives counting time, font size and colours. With start
// 100 and maximum 500, a score of 300 gives 0.5. The end is set at least one above the start, so a
// maximum at or below the start doesn't lead to a division by zero.
float SettlementView::GetFinalScorePresentation01(float score) const {
  const float start = std::max(0.0f, finalScorePresentationStartScore);
  const float end = std::max(start + 1, finalScorePresentationMaxScore);
  return Clamp01((std::max(0.0f, score) - start) / (end - start));
}

float SettlementView::GetFinalScoreNumberAnimDuration(float score) const {
  const float t = GetFinalScorePresentation01(score);
  // Without a configured curve the value is eased with slow ends: 0.25 becomes 0.15625 and 0.5
  // stays 0.5. The result is clamped below, so a curve that overshoots can't leave the duration
  // range.
  const float curve =
      finalScoreNumberDurationCurve.IsEmpty() ? t * t * (3 - 2 * t) : finalScoreNumberDurationCurve.Evaluate(t);
  return FinalScoreDurationMin + (FinalScoreDurationMax - FinalScoreDurationMin) * Clamp01(curve);
}

float SettlementView::GetFinalScoreFontSize(float score) const {
  // The lower bound is at least 1 and the upper at least the lower, so a higher score never gets
  // smaller text, even with swapped settings.
  const float low = std::max(1.0f, finalScoreMinFontSize);
  const float high = std::max(low, finalScoreMaxFontSize);
  return low + (high - low) * GetFinalScorePresentation01(score);
}

FinalScorePearlColorGroup SettlementView::GetFinalScoreColorGroup(float presentation01) const {
  // Spreads 0 to 1 over three blends between four groups. An input of 0.5 gives 1.5, halfway from
  // group 2 to group 3; an input of 1 gives 3, which is exactly group 4.
  const float a = 3 * Clamp01(presentation01);
  if (a < 1) return FinalScorePearlColorGroup::Lerp(finalScoreColorGroup1, finalScoreColorGroup2, a);
  if (a < 2) return FinalScorePearlColorGroup::Lerp(finalScoreColorGroup2, finalScoreColorGroup3, a - 1);
  return FinalScorePearlColorGroup::Lerp(finalScoreColorGroup3, finalScoreColorGroup4, a - 2);
}

bool SettlementView::IsCurrentSummary(int version) const {
  return !IsDestroyed() && version == _summaryVersion;
}

void SettlementView::ReleaseEntranceWaits() {
  for (CompletionSource<>& wait : _entranceWaits)
    wait.Complete();
}

void SettlementView::ResetSummaryState() {
  // The version has to rise before the waits are released. A flow that wakes would otherwise still
  // find itself current and carry on with the summary being reset.
  ++_summaryVersion;
  ReleaseEntranceWaits();
  _hasFinalSummaryShown = false;
  for (const Ref<Node>& root : {summaryRoot, multiplierRoot, totalRoot, actionRoot}) {
    if (root) root->SetActive(false);
  }
  SetActionInteractable(false);
  ZeroNumbers();
}

void SettlementView::ZeroNumbers() {
  SetNumber(rootValueText, 0, 0);
  SetNumber(leafValueText, 0, 0);
  SetNumber(fruitValueText, 0, 0);
  SetNumber(totalValueText, 0, 0);
  ResetFinalScore();
  SetMultiplierNumber(growthMultiplierValueText, 0, 0);
  SetMultiplierNumber(protocolMultiplierValueText, 0, 0);
  SetMultiplierNumber(traitMultiplierValueText, 0, 0);
  SetMultiplierNumber(totalMultiplierValueText, 0, 0);
}

void SettlementView::ResetFinalScore() {
  StopCountingAudio(0);
  AnimateFinalScoreMaterial(0, 0);
  SetNumber(finalScoreValueText, 0, 0);
  // Cleared after the number is set, so the label ends up blank instead of showing a zero.
  if (finalScoreValueText) finalScoreValueText->SetText("");
}

// Resets the summary and plays it in the short or the full form. With deferFinalScore the full
// form is used whatever the score, and the score stays blank until PlayFinalScoreSummaryAsync or
// ApplyFinalScore fills it. The action buttons' root appears only if this flow is still current at
// the end.
Task<> SettlementView::ShowFinalSummaryAsync(std::shared_ptr<PlantV3RunData> runData, bool deferFinalScore) {
  if (!runData) co_return;
  ResetSummaryState();
  // Read after the reset, which raises the counter; a value taken earlier would be stale from the
  // start.
  const int version = _summaryVersion;
  if (ShouldUseAbbreviatedSummary(runData.get()) && !deferFinalScore) {
    co_await PlayAbbreviatedSummaryAsync(runData, version);
  } else {
    co_await PlayGroupEntranceAsync(version);
    if (!IsCurrentSummary(version)) co_return;
    co_await PlayNumberFlowAsync(runData, !deferFinalScore, version);
  }
  if (!IsCurrentSummary(version)) co_return;
  _hasFinalSummaryShown = true;
  if (actionRoot) actionRoot->SetActive(true);
  LayoutActionRoot();
}

Task<> SettlementView::StaggerAsync(int version) {
  if (summaryGroupStaggerDelay <= 0) co_return;
  co_await Delay(summaryGroupStaggerDelay);
  (void)version;
}

Task<> SettlementView::PlayEntranceAsync(Ref<Node> root, Ref<BasilAnimBase> anim, int index, int version) {
  if (!IsCurrentSummary(version)) co_return;
  // The group is shown before the animation is checked, so a group without one still appears, just
  // without movement.
  if (root) root->SetActive(true);
  if (!anim) co_return;
  anim->BasilAnimation().TweenOptions->IsCustomEase = false;
  anim->BasilAnimation().TweenOptions->EaseType = BasilEaseMethod::OutBack;
  CompletionSource<>& slot = _entranceWaits[size_t(index)];
  // Completes whatever wait was left in this slot before replacing it, as a flow still waiting
  // there could no longer be reached by ReleaseEntranceWaits.
  slot.Complete();
  slot = CompletionSource<>();
  // The callback captures its own wait instead of the slot, so a late callback from an earlier
  // entrance can't end a newer one.
  const CompletionSource<> wait = slot;
  anim->StartAnim(Callback<>(this, [wait] { wait.Complete(); }));
  co_await wait.GetTask();
}

// Brings in the three groups with a stagger between them, then waits until the entrances have
// ended. The version is checked after each stagger, so a reset in between keeps the later groups
// hidden.
Task<> SettlementView::PlayGroupEntranceAsync(int version) {
  std::vector<Task<>> entrances;
  entrances.push_back(PlayEntranceAsync(summaryRoot, summaryRootAnim, 0, version));
  co_await StaggerAsync(version);
  if (!IsCurrentSummary(version)) co_return;
  entrances.push_back(PlayEntranceAsync(multiplierRoot, multiplierRootAnim, 1, version));
  co_await StaggerAsync(version);
  if (!IsCurrentSummary(version)) co_return;
  entrances.push_back(PlayEntranceAsync(totalRoot, totalRootAnim, 2, version));
  co_await WhenAll(std::move(entrances));
}

// Counts in sequence: with a duration of 0.5 seconds the stats run from 0 to 0.5, the multipliers
// from 0.5 to 1, and the final score starts after that for its own score-dependent time. Expects
// runData to be non-null, which ShowFinalSummaryAsync has checked.
Task<> SettlementView::PlayNumberFlowAsync(std::shared_ptr<PlantV3RunData> runData, bool animateFinalScore,
                                           int version) {
  const float duration = std::max(0.0f, summaryNumberAnimDuration);
  ApplyStats(*runData, duration);
  if (duration > 0) co_await Delay(duration);
  if (!IsCurrentSummary(version)) co_return;
  ApplyMultipliers(*runData, duration);
  if (duration > 0) co_await Delay(duration);
  if (!IsCurrentSummary(version)) co_return;
  if (!animateFinalScore) {
    ResetFinalScore();
    co_return;
  }
  const float scoreDuration = GetFinalScoreNumberAnimDuration(GetFinalScoreDisplayValue(*runData));
  ApplyFinalScore(*runData, scoreDuration, {}, true);
  co_await Delay(scoreDuration);
}

Task<> SettlementView::PlayCombinedEntranceAsync(SummaryGroup group, std::shared_ptr<PlantV3RunData> runData,
                                                 int version) {
  if (!IsCurrentSummary(version)) co_return;
  const float numberDuration = std::max(0.0f, summaryNumberAnimDuration);
  if (group == SummaryGroup::Stats) {
    Task<> entrance = PlayEntranceAsync(summaryRoot, summaryRootAnim, 0, version);
    ApplyStats(*runData, numberDuration);
    // Waits for the entrance and the counting together, so the group lasts as long as the longer
    // of the two.
    co_await WhenAll({std::move(entrance), Delay(numberDuration)});
  } else if (group == SummaryGroup::Multipliers) {
    Task<> entrance = PlayEntranceAsync(multiplierRoot, multiplierRootAnim, 1, version);
    ApplyMultipliers(*runData, numberDuration);
    co_await WhenAll({std::move(entrance), Delay(numberDuration)});
  } else {
    const float scoreDuration = GetFinalScoreNumberAnimDuration(GetFinalScoreDisplayValue(*runData));
    Task<> entrance = PlayEntranceAsync(totalRoot, totalRootAnim, 2, version);
    ApplyFinalScore(*runData, scoreDuration, {}, true);
    co_await WhenAll({std::move(entrance), Delay(scoreDuration)});
  }
}

// Uses the same stagger as the full summary, but each group counts while it enters, so no separate
// number phase follows.
Task<> SettlementView::PlayAbbreviatedSummaryAsync(std::shared_ptr<PlantV3RunData> runData, int version) {
  std::vector<Task<>> groups;
  groups.push_back(PlayCombinedEntranceAsync(SummaryGroup::Stats, runData, version));
  co_await StaggerAsync(version);
  if (!IsCurrentSummary(version)) co_return;
  groups.push_back(PlayCombinedEntranceAsync(SummaryGroup::Multipliers, runData, version));
  co_await StaggerAsync(version);
  if (!IsCurrentSummary(version)) co_return;
  groups.push_back(PlayCombinedEntranceAsync(SummaryGroup::FinalScore, runData, version));
  co_await WhenAll(std::move(groups));
}

// Puts the finished summary on screen without a sequence. The duration of 0 makes the Apply
// methods skip the counting sound and the shake, and the score completes without its reveal
// feedback.
void SettlementView::RestoreFinalSummaryImmediate(std::shared_ptr<PlantV3RunData> runData) {
  if (!runData) return;
  // Also ends a running score sound and material animation before the final values are written.
  ZeroNumbers();
  for (const Ref<Node>& root : {summaryRoot, multiplierRoot, totalRoot, actionRoot}) {
    if (root) root->SetActive(true);
  }
  LayoutActionRoot();
  ApplyStats(*runData, 0);
  ApplyMultipliers(*runData, 0);
  ApplyFinalScore(*runData, 0, {}, false);
  _hasFinalSummaryShown = true;
}

void SettlementView::ApplyStats(const PlantV3RunData& runData, float duration) {
  if (duration > 0) StartJumpTextAudio(duration);
  PlayContinuousShake(duration);
  const PlantV3Data& plant = runData.CurrentPlantData;
  SetNumber(rootValueText, float(plant.Root), duration);
  SetNumber(leafValueText, float(plant.Leaf), duration);
  SetNumber(fruitValueText, float(plant.Fruit), duration);
  SetNumber(totalValueText, float(plant.TotalStats()), duration);
}

void SettlementView::ApplyMultipliers(const PlantV3RunData& runData, float duration) {
  if (duration > 0) StartJumpTextAudio(duration);
  PlayContinuousShake(duration);
  SetMultiplierNumber(growthMultiplierValueText, runData.GrowthMultiplier, duration);
  SetMultiplierNumber(protocolMultiplierValueText, runData.ProtocolMultiplier, duration);
  SetMultiplierNumber(traitMultiplierValueText, runData.TraitMultiplier, duration);
  SetMultiplierNumber(totalMultiplierValueText, GetSettlementTotalMultiplier(&runData), duration);
}

// Starts sound, shake, material and number with the same duration so that they run in step. A
// previous counting sound is stopped first, because the member holds one track only. The reveal
// feedback needs both the flag and a duration above 0.
void SettlementView::ApplyFinalScore(const PlantV3RunData& runData, float duration, Callback<> onComplete,
                                     bool playCompletionFeedback) {
  const float score = GetFinalScoreDisplayValue(runData);
  StopCountingAudio(0);
  if (duration > 0) {
    _finalScoreCountingAudioTrack = AudioManagerExpend::PlaySoundEffect(SeAudio::Gameplay_Settlement_JumpText_01,
                                                                        SettlementJumpTextAudioVolume, 0, true);
  }
  PlayContinuousShake(duration);
  AnimateFinalScoreMaterial(score, duration);
  SetNumber(finalScoreValueText, score, duration,
            Callback<>(this, [this, score, duration, playCompletionFeedback, onComplete] {
              // The feedback comes before the caller's callback, so the counting sound is already
              // fading when the caller continues.
              if (playCompletionFeedback && duration > 0) PlayFinalScoreRevealFeedback(score);
              onComplete();
            }));
}

Task<> SettlementView::PlayFinalScoreSummaryAsync(std::shared_ptr<PlantV3RunData> runData, float duration,
                                                  bool playCompletionFeedback) {
  if (!runData) co_return;
  duration = std::max(0.0f, duration);
  ApplyFinalScore(*runData, duration, {}, playCompletionFeedback);
  if (duration > 0) co_await Delay(duration);
}

void SettlementView::StartJumpTextAudio(float duration) {
  const AudioTrackHandle track = AudioManagerExpend::PlaySoundEffect(SeAudio::Gameplay_Settlement_JumpText_01,
                                                                     SettlementJumpTextAudioVolume, 0, true);
  // The timer captures just the track handle and nothing of the view, so the fade-out doesn't
  // depend on the view still being there.
  GameUpdateMgr::Instance()->CreateTimer(duration,
                                         Callback<>([track] { track.Kill(FinalScoreCountingAudioFadeOutSeconds); }));
}

void SettlementView::PlayContinuousShake(float duration) {
  if (duration <= 0 || summaryNumberContinuousShakeScale <= 0 || !Shake) return;
  Shake->RefreshStartPos();
  Shake->ShakeFor(duration, summaryNumberContinuousShakeScale);
}

void SettlementView::StopCountingAudio(float fadeOut) {
  // Takes the handle out of the member before killing it, so a repeated call finds an empty one
  // and does nothing.
  const AudioTrackHandle track = std::exchange(_finalScoreCountingAudioTrack, {});
  if (track) track.Kill(fadeOut);
}

void SettlementView::PlayFinalScoreRevealFeedback(float finalScore) {
  StopCountingAudio(FinalScoreCountingAudioFadeOutSeconds);
  AudioManagerExpend::PlaySoundEffect(SeAudio::Gameplay_Settlement_FinalScore_Reveal_01, FinalScoreRevealAudioVolume);
  PlayRevealShake(finalScore);
}

void SettlementView::PlayRevealShake(float score) {
  // The score's share of the cap, limited to 0 to 1. A cap of zero or less counts as full strength
  // and also avoids a division by zero.
  const float u = Clamp01(finalScoreShakeScoreCap > 0 ? score / finalScoreShakeScoreCap : 1);
  // The fixed reveal values act as a floor under the scaled ones. With a range of 0.2 to 0.6 and u
  // = 0.5 the scaled duration is 0.4, but a fixed duration of 0.5 would win.
  const float duration =
      std::max(finalScoreRevealShakeDuration,
               finalScoreShakeDurationMin + (finalScoreShakeDurationMax - finalScoreShakeDurationMin) * u);
  const float strength = std::max(finalScoreRevealShakeScale,
                                  finalScoreShakeScaleMin + (finalScoreShakeScaleMax - finalScoreShakeScaleMin) * u);
  if (duration <= 0 || strength <= 0 || !Shake) return;
  Shake->RefreshStartPos();
  Shake->ShakeFor(duration, strength);
}

void SettlementView::SetNumber(const Ref<TextNumber>& text, float value, float duration, Callback<> onComplete) {
  // Without a text the callback is dropped and not run, so the final score's completion feedback
  // depends on finalScoreValueText being set.
  if (!text) return;
  text->ToNumber(value, std::max(0.0f, duration), std::move(onComplete));
}

void SettlementView::SetMultiplierNumber(const Ref<TextNumber>& text, float value, float duration) {
  SetDecimalNumber(text, value, duration);
}

void SettlementView::SetDecimalNumber(const Ref<TextNumber>& text, float value, float duration) {
  if (!text) return;
  // Wraps the format in a placeholder, so a format of F2 would yield {0:F2}. A negative duration
  // is raised to 0.
  text->ToNumber(std::string("{0:") + std::string(MultiplierFormat) + "}", value, std::max(0.0f, duration));
}

Vec2 SettlementView::GetFinalScoreSourceScreenPosition() const {
  if (!finalScoreFxAnchor) return Vec2(0);
  const std::array<Vec3, 4> corners = finalScoreFxAnchor->WorldCorners();
  // Corners 0 and 2 lie opposite each other, so half their sum is the centre: (2, 1) and (6, 3)
  // give (4, 2).
  return UIKit::World3DToScreenPos((corners[0] + corners[2]) * 0.5f, ReferenceCameraOf(*finalScoreFxAnchor));
}

// Sends only rewards that are not bound to a card; DispatchCardRewards handles the bound ones, so
// the two filters don't pay out the same entry twice. Without the anchor there is no starting
// point and nothing is sent.
void SettlementView::DispatchFinalScoreRewards(const PlantV3RunData* runData) const {
  if (!runData || !finalScoreFxAnchor) return;
  const Vec2 from = GetFinalScoreSourceScreenPosition();
  for (const PlantV3RewardAnimEntry& entry : runData->SettlementRewardAnimEntries) {
    if (entry.IsCardBound || entry.Amount <= 0) continue;
    SendCurrencyFlyIn(entry, from);
  }
}

void SettlementView::DispatchFinalScoreSkillTexts(const PlantV3RunData* runData) const {
  if (!runData || !finalScoreFxAnchor) return;
  const Vec2 at = GetFinalScoreSourceScreenPosition();
  for (const PlantV3SkillTextAnimEntry& text : runData->SettlementSkillTextAnimEntries) {
    if (!text.IsFinalScoreBound || text.Text.empty()) continue;
    EventManager::Instance()->SendEvent(
        GameEventCode::ShowTextHud, TextHudData(TextHudType::SKillText, text.Text, at, text.Scale > 0 ? text.Scale : 1,
                                                false, TextHudData::DefaultMaxTilt));
  }
}

// ---- The final score's material ----

Ref<Label> SettlementView::GetFinalScoreText() {
  // Looks the label up once and caches it. The const overload below can read the cache but not
  // fill it.
  if (!_finalScoreText && finalScoreValueText) _finalScoreText = finalScoreValueText->GetNode().GetComponent<Label>();
  return _finalScoreText;
}

Ref<Label> SettlementView::GetFinalScoreText() const {
  if (_finalScoreText) return _finalScoreText;
  return finalScoreValueText ? finalScoreValueText->GetNode().GetComponent<Label>() : Ref<Label>();
}

// Gives the score label its own copy of the material, so the animated colours don't change the
// source material that other labels may use.
void SettlementView::PrepareFinalScoreMaterial() {
  _finalScoreMaterialValue = 0;
  const Ref<Label> text = GetFinalScoreText();
  if (!text) return;
  if (_finalScoreRuntimeMaterial) {
    // On a repeated call the source goes back on the label first. Otherwise the old runtime copy
    // would be taken as the source, and the name suffix would be appended to it again.
    if (text->GetMaterial() == _finalScoreRuntimeMaterial) text->SetMaterial(_finalScoreSourceMaterial);
    _finalScoreRuntimeMaterial.reset();
  }
  _finalScoreSourceMaterial = text->GetMaterial();
  if (_finalScoreSourceMaterial) {
    _finalScoreRuntimeMaterial = _finalScoreSourceMaterial->Copy();
    _finalScoreRuntimeMaterial->SetLocation(std::string(_finalScoreSourceMaterial->Name()) +
                                            std::string(RuntimeMaterialSuffix));
    text->SetMaterial(_finalScoreRuntimeMaterial);
  }
  ApplyFinalScoreMaterial(0);
}

void SettlementView::ApplyFinalScoreMaterial(float score) {
  const Ref<Label> text = GetFinalScoreText();
  if (!text) return;
  const float t = GetFinalScorePresentation01(score);
  // The font size is set before the material check, so a label without a material still grows with
  // the score.
  text->SetFontSize(GetFinalScoreFontSize(score));
  if (!_finalScoreRuntimeMaterial) return;
  const FinalScorePearlColorGroup colours = GetFinalScoreColorGroup(t);
  _finalScoreRuntimeMaterial->SetFloat(EffectIntensityProperty, t);
  _finalScoreRuntimeMaterial->SetColor(PearlWhiteProperty, colours.PearlWhite());
  _finalScoreRuntimeMaterial->SetColor(SoftBlueProperty, colours.SoftBlue());
  _finalScoreRuntimeMaterial->SetColor(SoftPinkProperty, colours.SoftPink());
}

void SettlementView::AnimateFinalScoreMaterial(float target, float duration) {
  // The running timer is killed first, as two timers writing the same value would fight over it.
  if (_finalScoreMaterialAnimHandler) _finalScoreMaterialAnimHandler->Kill();
  _finalScoreMaterialAnimHandler.reset();
  // Starts from the last applied value, so an interrupted animation goes on from where it stands.
  // From 200 to 1000, a progress of 0.25 gives 400.
  const float start = _finalScoreMaterialValue;
  if (duration <= 0) {
    _finalScoreMaterialValue = target;
    ApplyFinalScoreMaterial(target);
    return;
  }
  _finalScoreMaterialAnimHandler =
      GameUpdateMgr::Instance()->CreateTimer(Ref<Object>(*this), duration,
                                             Callback<>(this,
                                                        [this, target] {
                                                          // Writes the target itself at the end, so the result
                                                          // doesn't depend on the last progress step reaching
                                                          // 1.
                                                          _finalScoreMaterialValue = target;
                                                          ApplyFinalScoreMaterial(target);
                                                        }),
                                             Callback<float>(this, [this, start, target](float progress) {
                                               _finalScoreMaterialValue = start + Clamp01(progress) * (target - start);
                                               ApplyFinalScoreMaterial(_finalScoreMaterialValue);
                                             }));
}

void SettlementView::ReleaseFinalScoreMaterial() {
  // The timer stops before the material goes, so no further step is applied during the release.
  if (_finalScoreMaterialAnimHandler) _finalScoreMaterialAnimHandler->Kill();
  _finalScoreMaterialAnimHandler.reset();
  const Ref<Label> text = GetFinalScoreText();
  if (_finalScoreRuntimeMaterial) {
    // The label gets its source material back before the runtime copy is dropped, so it isn't left
    // with a material this view no longer holds.
    if (text && _finalScoreSourceMaterial) text->SetMaterial(_finalScoreSourceMaterial);
    _finalScoreRuntimeMaterial.reset();
  }
  // A score of 0 maps to the smallest configured size, the same state that
  // PrepareFinalScoreMaterial starts from.
  if (text) text->SetFontSize(GetFinalScoreFontSize(0));
}

}  // namespace sprout
