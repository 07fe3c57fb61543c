// The run screen after its protocol: the protocol's cards moving to the settlement, the settlement counting its cards
// into the stats strip, the rewards held on the top bar until they have flown, the way into the collection room, and
// the restoring of a settlement that the player left.
#include <algorithm>
#include <climits>
#include <cmath>

#include "collection/room/CollectionRoomService.h"
#include "cultivation/cardkit/PlantV3LabelHelper.h"
#include "cultivation/cardkit/V3CardAnimHelper.h"
#include "cultivation/engine/feedback/PlantV3ProtocolMultiplierFeedbackResolver.h"
#include "cultivation/protocols/PlantV3ProtocolRoot.h"
#include "cultivation/screens/hud/PlantV3ProtocolChipHud.h"
#include "cultivation/screens/run/PlantV3HostPanel.h"
#include "cultivation/screens/settlement/PlantV3EvolutionPresenter.h"
#include "cultivation/screens/settlement/SettlementView.h"
#include "cultivation/strategy/catalogue/IllustratedUnlockService.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/flow/Waits.h"
#include "engine/scene/Node.h"
#include "game/startup/audio/AudioManagerExpend.h"
#include "home/achievements/AchievementMgr.h"
#include "home/hub/CounterHold.h"
#include "plants/model/UserCultivateData.h"
#include "story/quests/DailyQuestProgressGate.h"
#include "story/quests/DailyQuestVarKeys.h"
#include "story/quests/MainQuestVarKeys.h"
#include "story/quests/QuestManager.h"
#include "ui/view/UIManagerExtend.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {
namespace {

// Only a size to reserve for the list of targets, not a limit: more cards would make the vector
// grow.
constexpr int SettlementProtocolCardCapacity = 4;
constexpr float SkillMultiplierFeedbackHoldSeconds = 0.66f;
constexpr float BeansPerStatPoint = 0.25f;
constexpr int FewestStatBeans = 4;
constexpr int MostStatBeans = 18;
constexpr std::string_view SaveToCollectionFailedText = "当前植物放入收藏室失败";

void PlaySound(SeAudio sound) {
  AudioManagerExpend::PlaySoundEffect(sound);
}

// The top bar's counter of that currency held back by the amount, or let go by it when negative.
void HoldTopBarCounter(PlantV3RewardCurrencyType currency, int amount) {
  // Every currency other than Gold goes to the Rp counter, so a new currency type would need a
  // branch of its own here.
  if (currency == PlantV3RewardCurrencyType::Gold) {
    CounterHold::Gold(amount);
  } else {
    CounterHold::Rp(amount);
  }
}

}  // namespace

// ---- From the protocol to the settlement ----

Task<bool> PlantV3HostPanel::PlayProtocolSettlementTransitionAsync(int version) {
  // The answer says whether the cards were handed over. False means that nothing moved and the
  // protocol's cards look as they did; true is also returned when the transition was overtaken
  // after the hand-over.
  const std::shared_ptr<PlantV3RunData> runData = RunData();
  const std::shared_ptr<ProtocolResult> result = runData ? runData->ProtocolResult : nullptr;
  if (!SettlementView::ShouldShowSettlementCards(runData.get()) || !result) co_return false;
  // Both views have to be active together, since the cards leave one and arrive in the other.
  _protocolRootView->SetActive(true);
  _settlementView->SetActive(true);
  PlaySettlementViewEnterAudioIfNeeded();
  PlaySound(SeAudio::Gameplay_Flip_04);

  std::vector<Ref<CardMotionTarget>> targets;
  targets.reserve(SettlementProtocolCardCapacity);
  _protocolRootView->CollectCardTargets(runData->SelectedProtocol, &targets);
  // Passed into each wait below, so that a newer transition or a cleared pending flag stops this
  // one.
  const std::function<bool()> canContinue = [this, version] {
    return version == _protocolSettlementTransitionVersion && _isProtocolSettlementTransitionPending;
  };
  // The chips may react to the cards being ready; their feedback is allowed to finish before the
  // cards are taken away.
  if (protocolChipHud && protocolChipHud->NotifySettlementCardsBuiltReady()) {
    co_await protocolChipHud->WaitForTriggerFeedbackIdleAsync(canContinue);
  }
  // The images become transparent while the targets stay in the list that the transfer needs. Both
  // changes are undone at the end if the transfer does not take place.
  _protocolRootView->SetCardTargetImageAlphas(targets, 0);
  _protocolRootView->SetAllInfoTextsActive(false);
  const bool transferred =
      co_await _settlementView->TryTransferProtocolCardsAsync(result, targets, protocolDismissAnimDuration, canContinue,
                                                              {}, runData->SelectedProtocol == ProtocolType::Precision);
  if (transferred) {
    // The cards count as transferred even if the transition has been overtaken; only the result
    // display is left out in that case.
    if (canContinue()) co_await ShowProtocolResultHudIfNeeded(result);
    co_return true;
  }
  // The transfer did not happen, so the alphas and texts changed before it are put back and the
  // protocol's cards can be seen again.
  _protocolRootView->RestoreCardTargetImageAlphas(targets);
  _protocolRootView->SetAllInfoTextsActive(true);
  co_return false;
}

// ---- The settlement's presentation ----

Task<> PlantV3HostPanel::PlaySettlementFinalFlowAsync(std::optional<PlantV3Data> beforeData,
                                                      std::optional<PlantV3Data> afterData) {
  if (!afterData) co_return;
  // Compared after each wait below, so that a settlement from an earlier opening does not play on
  // in the reopened screen.
  const int opening = _openVersion;
  co_await PlaySettlementTopInfoExitAsync();
  const std::shared_ptr<PlantV3RunData> runData = RunData();
  co_await _settlementView->EnsureCardsReadyAsync(runData, false);
  if (!IsCurrentOpening(opening)) co_return;

  // With cards ready, each one adds its points to the strip in turn. Without them, the beans of
  // PlaySettlementDeltaFlowAsync show only the total change of each stat.
  if (_settlementView->HasCardsReady()) {
    PlaySound(SeAudio::Gameplay_Flip_04);
    // One record that every card adds to in turn.
    const auto preview = std::make_shared<std::optional<PlantV3Data>>(ResolveSettlementCardPreviewBaseData(beforeData));
    // Puts the strip back to the stats before the cards, so that it counts upwards instead of
    // starting at the final values.
    ApplyPreviewSummary(*preview);
    const Ref<PlantV3ProtocolChipHud> chipHud = protocolChipHud;
    // The first callback books a card's rewards and adds its points to the shared record, and the
    // second lets the view wait for the chips that react to that card.
    co_await _settlementView->PlayCardResolveFlowAsync(
        runData,
        [this, preview, runData, opening](const PlantV3Card& card, int points, Vec2 screenPoint) {
          if (!IsCurrentOpening(opening)) return;
          // The view flies this card's rewards as soon as this returns.
          if (runData) MarkSettlementRewardsSent(*runData, true, card.CardId);
          ApplySettlementCardResolveToTopSummary(*preview, &card, points, screenPoint);
        },
        [chipHud](PlantV3Card card, int, Vec2) {
          if (chipHud && chipHud->NotifySettlementCardResolveReady(&card))
            return chipHud->WaitForTriggerFeedbackIdleAsync();
          return Task<>();
        });
  } else {
    co_await PlaySettlementDeltaFlowAsync(beforeData, afterData);
  }
  if (!IsCurrentOpening(opening)) co_return;

  co_await PlaySettlementSkillMultiplierFeedbackIfNeeded();
  if (!IsCurrentOpening(opening)) co_return;
  HideTopInfoStatsForFinalSummary();
  // Exactly one of the two endings plays: the abbreviated summary returns before the full summary
  // and its cinematic.
  if (SettlementView::ShouldUseAbbreviatedSummary(RunData().get())) {
    co_await PlayAbbreviatedSettlementSummaryFlowAsync(afterData);
    co_return;
  }
  co_await _settlementView->ShowFinalSummaryAsync(RunData(), true);
  if (!IsCurrentOpening(opening)) co_return;
  co_await PlayFinalScoreCinematicFlowAsync(afterData);
}

int PlantV3HostPanel::ResolveSettlementStatCap() const {
  const PlantV3ConfigData* config = _host->Config();
  // Without a config there is no cap at all, so the clamps that use this value cannot cut a stat
  // at the top.
  return config ? config->economy.statCap : INT_MAX;
}

std::optional<PlantV3Data> PlantV3HostPanel::ResolveSettlementCardPreviewBaseData(
    const std::optional<PlantV3Data>& beforeData) const {
  const std::shared_ptr<PlantV3RunData> runData = RunData();
  // A base recorded in the run is exact and wins. Otherwise the base is worked out by taking the
  // award cards' points off the earlier data.
  if (runData && runData->SettlementCardBasePlantData) return *runData->SettlementCardBasePlantData;
  std::optional<PlantV3Data> preview = beforeData;
  if (!preview || !runData || !runData->ProtocolResult) return preview;
  for (const PlantV3Card& card : runData->ProtocolResult->AwardCards) {
    // Taking off the same points that the card later adds makes the count end where it should:
    // Root 50 with a Root card that applied 8 starts at 42 and climbs back to 50.
    ApplySettlementCardPointDelta(*preview, card, -ResolveSettlementCardAppliedPoints(runData.get(), card));
  }
  preview->Clamp(ResolveSettlementStatCap());
  return preview;
}

int PlantV3HostPanel::ResolveSettlementCardAppliedPoints(const PlantV3RunData* runData, const PlantV3Card& card) {
  // The points a card really applied can differ from those printed on it, so the first resolve
  // entry with the card's id wins. Without a run or a matching entry, the card's own points stand.
  if (!runData) return card.Points;
  const auto& entries = runData->SettlementCardResolveEntries;
  const auto found =
      std::ranges::find_if(entries, [&](const auto& entry) { return entry.SourceCardId == card.CardId; });
  return found != entries.end() ? found->AppliedPoints : card.Points;
}

void PlantV3HostPanel::ApplySettlementCardPointDelta(PlantV3Data& data, const PlantV3Card& card, int points) {
  // Negative points are allowed too, as the preview base uses them to take a card off again. The
  // additions saturate instead of overflowing, and a suit outside these cases leaves the data
  // unchanged.
  switch (card.Suit) {
    case CardSuit::Root:
      data.Root = SaturatingAdd(data.Root, points);
      break;
    case CardSuit::Leaf:
      data.Leaf = SaturatingAdd(data.Leaf, points);
      break;
    case CardSuit::Fruit:
      data.Fruit = SaturatingAdd(data.Fruit, points);
      break;
    case CardSuit::Wild: {
      // A wild card gives each stat a rounded third, so the shares need not add up to its points:
      // 10 gives 3 to each stat, 9 in all, and 8 also gives 3 to each. For -10 the share is -3,
      // which takes off exactly what 10 puts on.
      const int share = RoundToInt(double(float(points) / 3.0f));
      data.Root = SaturatingAdd(data.Root, share);
      data.Leaf = SaturatingAdd(data.Leaf, share);
      data.Fruit = SaturatingAdd(data.Fruit, share);
      break;
    }
    default:
      break;
  }
}

void PlantV3HostPanel::ApplySettlementCardResolveToTopSummary(std::optional<PlantV3Data>& preview,
                                                              const PlantV3Card* card, int points, Vec2 screenPoint) {
  // The preview is a reference to the one record shared by all cards, so each call builds on the
  // stats left by the card before it.
  if (!preview || !card) return;
  ApplySettlementCardPointDelta(*preview, *card, points);
  preview->Clamp(ResolveSettlementStatCap());
  // The card's display shows its full points, even when the cap above let less of them reach the
  // stat.
  ShowCardScoreHud(*card, points, screenPoint);
  ApplyPreviewSummaryAnimated(preview);
}

Task<> PlantV3HostPanel::PlaySettlementDeltaFlowAsync(std::optional<PlantV3Data> beforeData,
                                                      std::optional<PlantV3Data> afterData) {
  if (!afterData) co_return;
  // Without earlier data the final data serves as its own base, so every delta is 0 and no beans
  // fly.
  const PlantV3Data base = beforeData.value_or(*afterData);
  // The order Root, Leaf, Fruit has to match the index that the view's source position and the
  // dimension label are asked for below.
  const std::array<int, 3> deltas{afterData->Root - base.Root, afterData->Leaf - base.Leaf,
                                  afterData->Fruit - base.Fruit};
  const int opening = _openVersion;
  for (int index = 0; index < int(deltas.size()); ++index) {
    const int delta = deltas[size_t(index)];
    if (delta == 0) continue;
    // A quarter bean per point, rounded up and held between 4 and 18: a delta of 40 gives 10
    // beans, 5 gives 2 and is raised to 4, and 100 gives 25 and is cut to 18. The sign plays no
    // part in the count.
    const int count =
        std::clamp(int(std::ceil(std::abs(double(delta)) * BeansPerStatPoint)), FewestStatBeans, MostStatBeans);
    // A screen point: the view turns the point of its own rectangle into where that shows.
    const Vec2 source = _settlementView->GetSourceScreenPosition(index);
    co_await _cardHelper->PlayValueParticlesToPlantAsync(
        delta, source, count, "Settlement-" + PlantV3LabelHelper::GetSettlementDimLabel(index), true);
    if (!IsCurrentOpening(opening)) co_return;
    // Played only once the beans have landed and the opening still holds, so a closed screen makes
    // no late sounds.
    V3CardAnimHelper::PlayBeanBatchArriveAudio();
    V3CardAnimHelper::PlayPlantGrowthDeltaAudio(delta);
  }
}

Task<> PlantV3HostPanel::PlaySettlementSkillMultiplierFeedbackIfNeeded() {
  const std::shared_ptr<PlantV3RunData> runData = RunData();
  // The flag goes up on every path, even when there is nothing to show, so the feedback is decided
  // once until the flag is reset elsewhere.
  if (!runData || _hasPlayedSettlementSkillMultiplierFeedback) {
    _hasPlayedSettlementSkillMultiplierFeedback = true;
    co_return;
  }
  const float bonus = std::max(runData->SettlementSkillMultiplierBonus, 0.0f);
  const float total = runData->TotalMultiplier();
  // The second test is false when the bonus is too small to change the float total, or when either
  // value is not a number, so no jump between two equal values is played.
  if (bonus == 0 || !(total + bonus > total)) {
    _hasPlayedSettlementSkillMultiplierFeedback = true;
    co_return;
  }
  // The bonus is not part of TotalMultiplier here, so it is added for the display: a total of 3.0
  // with a bonus of 0.5 shows 3.0 climbing to 3.5, and the score preview is computed for both
  // ends.
  const PlantV3ProtocolMultiplierHudData record{
      .Kind = PlantV3MultiplierChangeKind::Committed,
      .BeforeValue = total,
      .AfterValue = total + bonus,
      .DeltaValue = bonus,
      .BeforeScorePreview = GetDisplayedTotalScorePreview(runData.get(), total),
      .AfterScorePreview = GetDisplayedTotalScorePreview(runData.get(), total + bonus),
      .MainText = ResolveSettlementSkillMultiplierText(runData.get()),
      .SubText = PlantV3LabelHelper::FormatSignedMultiplierText(bonus),
      .Tone = PlantV3ProtocolFeedbackTone::Good,
      .ShakeLevel = ResolveRuntimeMultiplierShakeLevel(bonus)};
  // Raised before the hold below, so that a second call during the wait does not play the feedback
  // again.
  _hasPlayedSettlementSkillMultiplierFeedback = true;
  ShowProtocolMultiplierHud(record, GetTextScreenPosition(multiplierText));
  PlayRuntimeStatFeedback(record, true);
  PlayProtocolRootShakeByLevel(record.ShakeLevel);
  co_await Delay(SkillMultiplierFeedbackHoldSeconds);
}

std::string PlantV3HostPanel::ResolveSettlementSkillMultiplierText(const PlantV3RunData* runData) {
  if (!runData) return "技能倍率";
  switch (runData->SelectedProtocol) {
    case ProtocolType::Natural:
      return "自然技能倍率";
    case ProtocolType::Precision:
      return "精密技能倍率";
    case ProtocolType::Extreme:
      // In the Extreme protocol the label depends on the skill snapshot: any positive ember
      // percentage names the ember raise instead of the general skill multiplier.
      return runData->SkillSnapshot.RunEmberMultiplierPct > 0 ? "余烬加注倍率" : "极限技能倍率";
    default:
      return "技能倍率";
  }
}

// ---- The settlement's rewards on the top bar ----

void PlantV3HostPanel::HoldSettlementRewards(const PlantV3RunData& runData) {
  // An earlier hold is let go first; otherwise calling this twice would hold the same amount back
  // twice.
  ReleaseUnsentSettlementRewards();
  _heldSettlementGold = std::max(runData.SettlementExtraGoldReward, 0);
  _heldSettlementResearch = std::max(runData.SettlementResearchReward, 0);
  // One mark for each animation entry, kept at the same index, so MarkSettlementRewardsSent has to
  // be given the run whose entries were counted here.
  _sentSettlementRewardEntries.assign(runData.SettlementRewardAnimEntries.size(), false);
  if (_heldSettlementGold > 0) HoldTopBarCounter(PlantV3RewardCurrencyType::Gold, _heldSettlementGold);
  if (_heldSettlementResearch > 0) HoldTopBarCounter(PlantV3RewardCurrencyType::ResearchPoint, _heldSettlementResearch);
}

void PlantV3HostPanel::MarkSettlementRewardsSent(const PlantV3RunData& runData, bool cardBound, int sourceCardId) {
  const auto& entries = runData.SettlementRewardAnimEntries;
  // The second bound matters after a release: the list of marks is then empty, and nothing is
  // marked or subtracted any more.
  for (size_t i = 0; i < entries.size() && i < _sentSettlementRewardEntries.size(); ++i) {
    const PlantV3RewardAnimEntry& entry = entries[i];
    // An entry already marked is passed over, so its amount leaves the held sum only once, however
    // often the card is reported.
    if (_sentSettlementRewardEntries[i] || entry.Amount <= 0 || entry.IsCardBound != cardBound) continue;
    // The card id is compared only for card-bound entries; for the others the argument is ignored
    // and all of them are marked together.
    if (cardBound && entry.SourceCardId != sourceCardId) continue;
    _sentSettlementRewardEntries[i] = true;
    // Each fly-in lets go of its own amount when it lands.
    int& held = entry.CurrencyType == PlantV3RewardCurrencyType::Gold ? _heldSettlementGold : _heldSettlementResearch;
    // Only the share still waiting is kept: with 100 gold held and a card sending 30, 70 remain
    // for ReleaseUnsentSettlementRewards, while the fly-in frees the 30. The floor of 0 covers
    // entries that add up to more than the reward.
    held = std::max(held - entry.Amount, 0);
  }
}

void PlantV3HostPanel::ReleaseUnsentSettlementRewards() {
  // The negative amount gives back what was held and not yet sent. The sums are zeroed afterwards,
  // so a second release does nothing.
  if (_heldSettlementGold > 0) HoldTopBarCounter(PlantV3RewardCurrencyType::Gold, -_heldSettlementGold);
  if (_heldSettlementResearch > 0) {
    HoldTopBarCounter(PlantV3RewardCurrencyType::ResearchPoint, -_heldSettlementResearch);
  }
  _heldSettlementGold = 0;
  _heldSettlementResearch = 0;
  _sentSettlementRewardEntries.clear();
}

// ---- Into the collection room ----

void PlantV3HostPanel::SavePlantToCollectionFromSettlement() {
  if (_isPhaseFlowRunning) return;
  const std::shared_ptr<PlantV3RunData> runData = RunData();
  // A plant can be kept only in the Submit phase. In any other phase the refresh brings the
  // buttons back in line with the run.
  if (!runData || runData->CurrentPhase != PlantV3Phase::Submit) {
    PlaySound(SeAudio::Gameplay_InvalidWarning);
    RefreshView();
    return;
  }
  const Ref<CollectionRoomService> room = CollectionRoomService::Instance();
  std::string message;
  if (room->IsCollectionLockedByExpoCountdown()) {
    PlaySound(SeAudio::Gameplay_InvalidWarning);
    // Called only to fill in the message; its answer is not used, because the countdown lock
    // already refuses the plant.
    room->CanAddPlant(message);
    UIManagerExtend::OpenPropTip(message);
    return;
  }
  if (!room->CanAddPlant(message)) {
    PlaySound(SeAudio::Gameplay_InvalidWarning);
    UIManagerExtend::OpenPropTip(message);
    return;
  }
  // The room takes the plant out of the account's record and saves, with what the keep counts; the host's run stays
  // with this screen.
  const bool isKept = room->SaveCurrentCultivatePlantToCollectionRoom([] {
    AchievementMgr::Instance()->Push(AchievementCode::PutPlantToCollectionRoom, 1);
    QuestManager::Instance()->SetQuestVar(std::string(MainQuestVarKeys::SavePlant), 1, false);
    DailyQuestProgressGate::Overly(DailyQuestVarKeys::SavePlant, 1);
  });
  // On failure the screen stays open in its present state, so the player can try again or choose
  // something else.
  if (!isKept) {
    PlaySound(SeAudio::Gameplay_InvalidWarning);
    UIManagerExtend::OpenPropTip(SaveToCollectionFailedText);
    return;
  }
  CloseView();
}

// ---- Resuming ----

Task<> PlantV3HostPanel::RestoreSettlementForRecoveryAsync() {
  const std::shared_ptr<PlantV3RunData> runData = RunData();
  if (!runData) co_return;
  // A settlement left midway goes through its stage again, a run already in Submit gets its final
  // picture at once, and any other phase only needs a refresh.
  if (runData->CurrentPhase == PlantV3Phase::Settlement) {
    _hasPlayedSettlementTopInfoAnim = false;
    co_await PlaySettlementTopInfoExitAsync();
    co_await EnsureSettlementStageReadyAsync(false, true);
    co_return;
  }
  if (runData->CurrentPhase != PlantV3Phase::Submit) {
    _hasPlayedSettlementTopInfoAnim = false;
    RefreshView();
    co_return;
  }
  // No counting is replayed in Submit: the cards are cleared and the finished summary is set
  // directly.
  _settlementView->ResetCards();
  _settlementView->RestoreFinalSummaryImmediate(runData);
  const std::shared_ptr<UserCultivateData> cultivateData = _host->CultivateData();
  const PlantV3ConfigData* config = _host->Config();
  if (cultivateData && config) _animBridge->RefreshFinal(*cultivateData, *runData, *config);
  // This comes after the plant has been redrawn and before the catalogue and the presenter look at
  // the cultivate data, so keep the order of these calls.
  _host->SyncFinalEvolutionStateFromRenderedPlant();
  RecordFinalEvolutionInCatalogue(cultivateData);
  _evolutionPresenter->RestoreFinalState(cultivateData);
  RefreshView();
}

// A run left in Submit may never have shown its cinematic, which is what records a first evolution in the catalogue.
// The same question is asked here, without the cinematic; a hybrid's mark belongs to the cinematic alone.
void PlantV3HostPanel::RecordFinalEvolutionInCatalogue(const std::shared_ptr<UserCultivateData>& cultivateData) {
  if (!cultivateData || cultivateData->IsHybridPlant) return;
  if (!PlantV3EvolutionPresenter::IsRecordableFullEvolution(cultivateData.get())) return;
  // The log line is written only when the unlock reports success; a plant that brings no unlock
  // passes silently.
  if (IllustratedUnlockService::TryUnlockByCultivateResult(cultivateData.get())) {
    Log::Info("[PlantV3HostPanel] 恢复的结算记入图鉴: {}", cultivateData->CropId);
  }
}

}  // namespace sprout
