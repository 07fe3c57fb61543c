/*
 * Takes the result of a protocol action into the run, and prepares the settlement once the
 * protocol is finished. HandleProtocolCompletion lets the chip add its bonus, commits the
 * multiplier, and for a finished result goes on to PrepareSettlement. There the award cards get
 * their extras, each card gets an entry with its resolved points, and those points go into the
 * plant's stats. The result object is shared by these steps and changed in place, and the random
 * draws come from the run's card deck, so their order matters.
 */
#include <algorithm>
#include <array>

#include "cultivation/engine/chips/PlantV3ProtocolChipRuntime.h"
#include "cultivation/engine/host/PlantV3Host.h"
#include "cultivation/engine/host/ProtocolFeats.h"
#include "cultivation/engine/rules/PlantV3Calculator.h"
#include "engine/core/NumberText.h"
#include "engine/core/Numbers.h"

namespace sprout {
namespace {

using enum PlantV3ProtocolChipTriggerType;

// Not the deck's own order, and the order decides what a seed gives.
constexpr std::array FertilizerSuits{CardSuit::Root, CardSuit::Leaf, CardSuit::Fruit, CardSuit::Wild};

// The float is drawn after the other conditions hold, so a run without the skill takes nothing
// from the deck's sequence.
bool TryRollExtremeLv6Crit(PlantV3RunData& run) {
  const PlantV3SkillSnapshot& skills = run.SkillSnapshot;
  if (run.SelectedProtocol != ProtocolType::Extreme) return false;
  return skills.RunCritChance > 0 && skills.RunCritBonusPct > 0 && run.CardDeck.NextFloat() <= skills.RunCritChance;
}

void Boost(PlantV3SettlementCardResolveEntry& entry, float factor, float bonus) {
  // Boosts multiply in turn and their bonuses add up: 10 points with factors 1.5 and 2 become 15
  // and then 30, with a SkillValue of 0.5 + 1 = 1.5.
  const float boosted = entry.ResolvedPoints * factor;
  const float increase = boosted - entry.ResolvedPoints;
  if (!entry.SkillText.empty()) entry.SkillText += ' ';
  entry.SkillText += (increase >= 0 ? "底数+" : "底数") + FormatNumber(increase, "0.##");
  entry.SkillValue += bonus;
  entry.ResolvedPoints = boosted;
}

}  // namespace

void PlantV3Host::HandleProtocolCompletion(const Result& result) {
  // PrepareSettlement moves the phase to Settlement, so a finished result handed in twice counts
  // once. A refused action leaves here without a save.
  if (!result || !result->Success || !RunData() || Phase() >= PlantV3Phase::Settlement) return;
  // Extreme has asked the chip itself.
  if (result->Finished && result->ProtocolType != ProtocolType::Extreme) AddChipFinishMultiplier(result);
  ApplyProtocolMultiplierChange(result);
  if (result->Finished) PrepareSettlement(result);
  SaveAtStageBoundary();
}

void PlantV3Host::TriggerChip(ProtocolType protocolType, PlantV3ProtocolChipTriggerType trigger,
                              PlantV3ProtocolChipContext& context) const {
  PlantV3ProtocolChipRuntime::Trigger(Run(), protocolType, Config(), _progression.get(), trigger, context);
}

void PlantV3Host::AddChipFinishMultiplier(const Result& result) const {
  PlantV3ProtocolChipContext chip{.ProtocolResult = result, .Action = PlantV3ProtocolFeedbackAction::Predict};
  TriggerChip(result->ProtocolType, BeforeProtocolFinish, chip);
  if (chip.AddProtocolMultiplier <= 0) return;
  // A pass reports only where it ends, and the chip's bonus comes on top of that.
  if (result->IsAutoSkip) {
    // With the run at 1.5, a pass that ends at 2.0 and a bonus of 0.2, the delta is 0.5 + 0.2 =
    // 0.7, and the run ends at 2.2. Without this line the bonus alone would be committed and the
    // gain of the pass lost.
    result->ProtocolMultiplierDelta = std::max(0.0f, result->Multiplier - std::max(Run().ProtocolMultiplier, 0.0f));
  }
  result->ProtocolMultiplierDelta += chip.AddProtocolMultiplier;
  result->Multiplier += chip.AddProtocolMultiplier;
}

void PlantV3Host::ApplyProtocolMultiplierChange(const Result& result) {
  const float before = std::max(Run().ProtocolMultiplier, 0.0f);
  const auto commit = [&](float after) {
    Run().ProtocolMultiplier = result->ProtocolMultiplierAfter = result->Multiplier = after;
    result->IsProtocolMultiplierRetained = false;
    if (result->ProtocolMultiplierKind == PlantV3MultiplierChangeKind::None) {
      result->ProtocolMultiplierKind = PlantV3MultiplierChangeKind::Committed;
    }
  };

  result->ProtocolMultiplierBefore = result->ProtocolMultiplierAfter = before;
  // A positive delta is added to the run's multiplier: 1.5 and 0.5 give 2.0. A finished result
  // without one counts by its end value if that is higher, so 1.8 gives a delta of 0.3. Otherwise
  // 1.5 stands, and a lost protocol is marked as retaining it. An unfinished result without a
  // delta leaves the run's multiplier alone.
  if (result->ProtocolMultiplierDelta > 0) {
    commit(before + result->ProtocolMultiplierDelta);
  } else if (result->Finished && result->Multiplier > before) {
    result->ProtocolMultiplierDelta = result->Multiplier - before;
    commit(result->Multiplier);
  } else if (result->Finished) {
    result->ProtocolMultiplierDelta = 0;
    result->Multiplier = before;
    if (result->Lost) result->IsProtocolMultiplierRetained = true;
    if (result->IsProtocolMultiplierRetained) result->ProtocolMultiplierKind = PlantV3MultiplierChangeKind::Retained;
  }
  Run().ProtocolResult = result;
}

void PlantV3Host::PrepareSettlement(const Result& result) {
  PlantV3RunData& run = Run();
  const ProtocolFeats feats = ProtocolFeats::Of(*result, run, *Config());
  for (const AchievementCode code : feats.Achievements) {
    QueueProtocolAchievement(code);
  }
  std::ranges::for_each(feats.DailyKeys, CountDaily);

  for (PlantV3Card& card : result->AwardCards) {
    card.SetFaceUp(true);
  }
  // Extra cards have to be in the award before the entries are built, or they would have no
  // resolved points. The base stats are kept before the cards are applied, and so do not contain
  // their points.
  AddFertilizerCards(result);
  BuildSettlementCardResolveEntries(result);
  run.TraitMultiplier = PlantV3Calculator::GetTraitResonanceMultiplier(*Config(), run.Trait, run.SelectedProtocol);
  run.SettlementCardBasePlantData = run.CurrentPlantData;
  run.SettlementBaseTotalStats = run.CurrentPlantData.TotalStats();
  ApplyResolvedSettlementCards(*result);
  run.CurrentPlantData.Trait = run.Trait;
  run.CurrentPhase = PlantV3Phase::Settlement;
  _animBridge.ApplyPreviewState(*_cultivateData, run, *Config());
}

void PlantV3Host::AddFertilizerCards(const Result& result) const {
  PlantV3ProtocolChipContext chip{
      .ProtocolResult = result, .Action = PlantV3ProtocolFeedbackAction::Stand, .Cards = result->AwardCards};
  TriggerChip(result->ProtocolType, BeforeSettlementCardsBuilt, chip);
  PlantV3CardDeck& deck = Run().CardDeck;
  for (int count = 0; count < chip.ExtraFertilizerCardCount; ++count) {
    const CardSuit suit = FertilizerSuits[size_t(deck.NextInt(int(FertilizerSuits.size())))];
    result->AwardCards.push_back(deck.CreateRandomCard(true, suit));
  }
}

void PlantV3Host::BuildSettlementCardResolveEntries(const Result& result) const {
  PlantV3RunData& run = Run();
  // A crit needs a win; the chip's multiplier below does not.
  const bool canCrit = result->Won && !result->Lost;
  run.SettlementCardResolveEntries.clear();
  for (const PlantV3Card& card : result->AwardCards) {
    PlantV3SettlementCardResolveEntry entry{
        .SourceCardId = card.CardId, .BasePoints = card.Points, .ResolvedPoints = float(card.Points)};
    entry.IsExtremeLv6Crit = canCrit && TryRollExtremeLv6Crit(run);
    if (entry.IsExtremeLv6Crit) {
      Boost(entry, 1 + run.SkillSnapshot.RunCritBonusPct, run.SkillSnapshot.RunCritBonusPct);
      entry.SourceSkillKey = "extreme_lv6_crit";
    }

    PlantV3ProtocolChipContext chip{
        .ProtocolResult = result, .Action = PlantV3ProtocolFeedbackAction::Stand, .Card = &card};
    TriggerChip(run.SelectedProtocol, BeforeCardBaseScoreApply, chip);
    if (chip.CardBaseScoreMultiplier > 1) {
      Boost(entry, chip.CardBaseScoreMultiplier, chip.CardBaseScoreMultiplier - 1);
      // A chip with a state takes the place of the crit as the source, while the text and value
      // keep both.
      if (chip.State) entry.SourceSkillKey = chip.State->ChipId;
    }
    entry.AppliedPoints = RoundToInt(entry.ResolvedPoints);
    run.SettlementCardResolveEntries.push_back(std::move(entry));
  }
}

void PlantV3Host::ApplyResolvedSettlementCards(const ProtocolResult& result) const {
  PlantV3RunData& run = Run();
  const auto& entries = run.SettlementCardResolveEntries;
  for (const PlantV3Card& card : result.AwardCards) {
    // Ids tie cards to entries. A card without an entry falls back to its plain points.
    const auto entry = std::ranges::find(entries, card.CardId, &PlantV3SettlementCardResolveEntry::SourceCardId);
    const int points = entry == entries.end() ? card.Points : entry->AppliedPoints;
    run.CurrentPlantData = PlantV3Calculator::ApplyPoints(*Config(), run.CurrentPlantData, card.Suit, points);
  }
}

}  // namespace sprout
