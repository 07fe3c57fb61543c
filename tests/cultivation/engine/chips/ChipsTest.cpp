/*
 * Checks which chip acts at which trigger, and how chips are unlocked, rolled, built and given
 * their arguments. The fixture gives the table a chip, fires a trigger with a fresh context and
 * turns what the chip wrote into that context into a short text. Rolls come from the table's own
 * card deck, so resetting the deck to a known state fixes the outcome. Unlocking depends on the
 * account, which some tests change first.
 */
#include <map>

#include "cultivation/engine/chips/PlantV3ProtocolChipArgs.h"
#include "cultivation/engine/chips/PlantV3ProtocolChipCatalog.h"
#include "cultivation/engine/chips/PlantV3ProtocolChipConfig.h"
#include "cultivation/engine/chips/PlantV3ProtocolChipFactory.h"
#include "cultivation/engine/chips/PlantV3ProtocolChipRuntime.h"
#include "engine/core/Strings.h"
#include "game/startup/account/Account.h"
#include "support/CardTableTest.h"

namespace sprout {
namespace {

using testing::ElementsAre;
using enum PlantV3ProtocolChipTriggerType;
namespace Catalog = PlantV3ProtocolChipCatalog;
namespace Runtime = PlantV3ProtocolChipRuntime;

class ChipsTest : public CardTableTest {
 protected:
  // Replaces the whole strategy map, so colours set by an earlier call in the same test are gone.
  static void UnlockOnly(std::string colour) {
    Account::Instance()->AccountGameData->MvpStrategy = {{std::move(colour), true}};
  }

  // The returned context still points at the fixture's LeafCard, so a test can pass it on to a
  // further trigger.
  PlantV3ProtocolChipContext Fire(PlantV3ProtocolChipTriggerType trigger, ProtocolType protocol) {
    PlantV3ProtocolChipContext context{.Card = &LeafCard, .NaturalPointDistance = 5, .PeekCount = 1};
    Runtime::Trigger(Table, protocol, &Config, nullptr, trigger, context);
    return context;
  }

  // What the chip answers at each trigger at which it acts, by the trigger's number. Every roll is all but 0.
  std::string Answers(const std::string& id, ProtocolType protocol) {
    std::vector<std::string> answers;
    LeafCard.Suit = CardSuit::Leaf;
    for (int trigger = 0; trigger <= int(BeforeFinalEvolutionResolve); ++trigger) {
      // The chip is given again and the deck reset for each trigger, so neither a use nor a roll
      // at one trigger can change the answer at the next.
      GiveChip(id);
      Table.CardDeck.Reset(1);
      const PlantV3ProtocolChipContext context = Fire(PlantV3ProtocolChipTriggerType(trigger), protocol);
      if (context.Triggered) answers.push_back(std::to_string(trigger) + ":" + Describe(context));
    }
    return Join(answers, " ");
  }

  // Lists only what differs from its neutral value, which is 0 for a sum and 1 for a factor. A
  // doubled card score with 0.15 more evolution chance gives "card*2,evolve+0.15". The order of
  // the parts is fixed here, and the expected texts rely on it.
  static std::string Describe(const PlantV3ProtocolChipContext& context) {
    std::vector<std::string> parts;
    const auto add = [&parts](const char* name, float value, float neutral) {
      if (value != neutral) parts.push_back(FormatText("{0}{1:0.##}", name, value));
    };
    if (context.CancelFailure) parts.emplace_back("cancel");
    if (context.ForceWin) parts.emplace_back("win");
    if (context.SuppressNaturalPeekPenalty) parts.emplace_back("free");
    add("limit+", float(context.PointLimitBonus), 0);
    add("cards+", float(context.ExtraFertilizerCardCount), 0);
    add("+", context.AddProtocolMultiplier, 0);
    add("card*", context.CardBaseScoreMultiplier, 1);
    add("tag*", context.TagMultiplierScale, 1);
    add("tag+", context.AddTagValue, 0);
    add("hit*", context.HitMultiplierScale, 1);
    add("evolve+", context.EvolutionChanceBonus, 0);
    return Join(parts, ",");
  }

  PlantV3Card LeafCard;
};

TEST_F(ChipsTest, EachChipActsAtItsTriggersAndOnlyInItsProtocol) {
  Table.SkillSnapshot.NaturalProtocolLevel = 2;
  Table.SkillSnapshot.PrecisionProtocolLevel = 5;
  // The number before each colon is the trigger's value in the enum, so inserting a trigger shifts
  // these texts. The fruit and root chips stay silent because the card is a leaf.
  const std::map<std::string, std::string> expected = {
      {"chip_common_leaf_boost", "3:card*1.5"},
      {"chip_common_fruit_boost", ""},
      {"chip_common_root_boost", ""},
      {"chip_common_energy_ray", "3:card*2 14:evolve+0.15"},
      {"chip_common_extra_fertilizer", "13:cards+3"},
      {"chip_common_high_energy_ray", "6:tag*2 9:tag*2 12:+2.5 13:cards+5"},
      {"chip_natural_normal", "6:tag+0.8"},
      {"chip_natural_laser", "5:free 13:cards+3"},
      {"chip_natural_rainbow", "5:win,free,+1 13:cards+5"},
      {"chip_precision_normal", "9:tag+1.5"},
      {"chip_precision_laser", "7:limit+3 8:hit*2 14:evolve+0.15"},
      {"chip_precision_rainbow", "7:limit+7 8:hit*2 9:tag*2 13:cards+5"},
      {"chip_extreme_normal", "11:+1"},
      {"chip_extreme_laser", "10:cancel 12:+10 13:cards+3"},
      {"chip_extreme_rainbow", "10:cancel 12:+20 13:cards+5"},
  };
  // The loop below walks the catalogue, so it would never notice a row here whose chip is gone.
  // Comparing the sizes first catches that.
  ASSERT_EQ(Catalog::All().size(), expected.size());
  for (const auto& chip : Catalog::All()) {
    for (const ProtocolType protocol : {ProtocolType::Natural, ProtocolType::Precision, ProtocolType::Extreme}) {
      const bool applies = chip.Protocol == ProtocolType::None || chip.Protocol == protocol;
      EXPECT_EQ(Answers(chip.Id, protocol), applies ? expected.at(chip.Id) : "") << chip.Id;
    }
  }
}

TEST_F(ChipsTest, OnlyAChipThatActsIsCountedAndAnnouncedOnceForAContext) {
  std::vector<std::string> heard;
  Runtime::OnChipTriggered().Add(
      [&heard](const PlantV3ProtocolChipDefinition&, const PlantV3ProtocolChipContext& context) {
        heard.push_back(context.TriggerText);
      });
  GiveChip("chip_common_energy_ray");
  // The next roll is 1.
  Table.CardDeck.Reset(739806647);
  // The chip and trigger are right, but the roll misses. This must leave no trace, since the count
  // and the list of texts below allow for one entry.
  EXPECT_FALSE(Fire(BeforeCardBaseScoreApply, ProtocolType::Natural).Triggered);

  Table.CardDeck.Reset(1);
  PlantV3ProtocolChipContext context = Fire(BeforeCardBaseScoreApply, ProtocolType::Natural);
  // The same context goes through a second trigger. Both effects gather in it, yet the listener
  // hears one text and the count stays at 1.
  Runtime::Trigger(Table, ProtocolType::Natural, &Config, nullptr, BeforeFinalEvolutionResolve, context);
  EXPECT_EQ(Describe(context), "card*2,evolve+0.15");
  EXPECT_THAT(heard, ElementsAre("底分暴击"));
  EXPECT_EQ(Runtime::GetActiveState(Table)->TriggerCount, 1);

  // A chip that is used up no longer acts, and neither does a state whose id has no chip in the
  // catalogue.
  Table.ProtocolChipStates[0].Consumed = true;
  EXPECT_FALSE(Fire(BeforeFinalEvolutionResolve, ProtocolType::Natural).Triggered);
  Table.ProtocolChipStates = {{"withdrawn"}};
  EXPECT_FALSE(Fire(BeforeFinalEvolutionResolve, ProtocolType::Natural).Triggered);
}

TEST_F(ChipsTest, LevelsUnlockTheAccountsOwnProtocolsFirst) {
  EXPECT_TRUE(Catalog::ResolveNewlyUnlockedChipIds(1, 3).empty());
  UnlockOnly("GREEN");
  // For GREEN the natural chips lead and the precision ones follow later; BLUE swaps the two. So
  // the same step from 3 to 5 brings the rainbow chip of the account's own protocol and the normal
  // chip of the other.
  EXPECT_THAT(Catalog::ResolveNewlyUnlockedChipIds(3, 5), ElementsAre("chip_natural_rainbow", "chip_precision_normal"));
  EXPECT_THAT(Catalog::ResolveNewlyUnlockedChipIds(9, 30), ElementsAre("chip_extreme_rainbow"));
  UnlockOnly("BLUE");
  EXPECT_THAT(Catalog::ResolveNewlyUnlockedChipIds(3, 5), ElementsAre("chip_precision_rainbow", "chip_natural_normal"));

  const PlantV3ProgressionResolver::Snapshot second{.LabLevel = 2};
  // The account is still BLUE here, so its first precision chip is open by level 2. Without a
  // snapshot even that one counts as locked.
  EXPECT_TRUE(Catalog::IsUnlocked(*Catalog::Get("chip_precision_normal"), &second));
  EXPECT_FALSE(Catalog::IsUnlocked(*Catalog::Get("chip_precision_laser"), &second));
  EXPECT_FALSE(Catalog::IsUnlocked(*Catalog::Get("chip_precision_normal"), nullptr));
}

TEST_F(ChipsTest, RollsFollowTheWeightsOfTheUnlockedChips) {
  constexpr int Rolls = 13000;
  std::map<std::string, int> counts;
  for (int roll = 0; roll < Rolls; ++roll) {
    // A table that already holds a chip returns it without rolling, as the end of this test shows,
    // so the states must be cleared before each roll.
    Table.ProtocolChipStates.clear();
    ++counts[Runtime::RollRunChip(Table, nullptr)->ChipId];
  }
  EXPECT_EQ(counts.size(), 6u);
  // The weights of the six chips add up to 260, so 13000 rolls should give 3500 of weight 70 and
  // 500 of weight 10. The tolerances are about three standard deviations.
  EXPECT_NEAR(counts["chip_common_leaf_boost"], Rolls * 70 / 260, 150);
  EXPECT_NEAR(counts["chip_common_high_energy_ray"], Rolls * 10 / 260, 70);

  const int state = Table.CardDeck.SequenceState;
  EXPECT_EQ(Runtime::RollRunChip(Table, nullptr), &Table.ProtocolChipStates[0]);
  EXPECT_EQ(Table.CardDeck.SequenceState, state);
}

TEST_F(ChipsTest, WhatDoesNotExistIsLoggedAndDoesNoHarm) {
  ExpectWarning("GM 指定的协议芯片不存在：nothing");
  GiveChip("nothing");
  // An unknown forced id falls back to an ordinary roll, which yields a common chip, and the
  // forced id is cleared.
  EXPECT_TRUE(Runtime::IsActiveChipSeries(Table, PlantV3ProtocolChipSeries::Common));
  EXPECT_EQ(Table.ForcedProtocolChipId, "");

  ExpectError("未找到芯片效果类: Game.PlantV3.Chips.Effects.Nothing");
  // The factory still returns an object for an unknown class. It keeps the chip's id but refuses
  // to act, so callers get no null.
  const auto effect = PlantV3ProtocolChipFactory::Create({.Id = "odd", .EffectClass = "Nothing"});
  EXPECT_EQ(effect->ChipId(), "odd");
  EXPECT_FALSE(effect->CanTrigger(BeforeProtocolFinish, {}));

  ExpectError("芯片效果类未实现接口: Game.PlantV3.Chips.Effects.BaseScoreBoostChip");
  const auto base = PlantV3ProtocolChipFactory::Create(
      {.Id = "chip_common_leaf_boost", .EffectClass = "BaseScoreBoostChip", .Args = "suit=Leaf"});
  PlantV3ProtocolChipContext context;
  PlantV3Card leaf;
  leaf.Suit = CardSuit::Leaf;
  context.Card = &leaf;
  EXPECT_FALSE(base->CanTrigger(BeforeCardBaseScoreApply, context));
}

TEST_F(ChipsTest, ArgumentsKeepOnlyWellFormedPairs) {
  const auto args = PlantV3ProtocolChipArgs::Parse(" ;count=1; lone ;=4; suit = WILD ;count=2=3;scale=1,5");
  // The later count replaces the earlier one, and the second equals sign does not spoil its
  // number. Names and values are trimmed, and suits ignore case. A number with a comma does not
  // parse, so the default of 7 is returned. Entries without a key or an equals sign are dropped.
  EXPECT_EQ(args.GetInt("count", 0), 2);
  EXPECT_EQ(args.GetSuit("suit", CardSuit::Root), CardSuit::Wild);
  EXPECT_EQ(args.GetFloat("scale", 7), 7);
  EXPECT_EQ(args.GetString("lone", "none"), "none");
  EXPECT_EQ(args.GetString("", "none"), "none");
}

}  // namespace
}  // namespace sprout
