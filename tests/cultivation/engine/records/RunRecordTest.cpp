/*
 * Checks how a run record is read from JSON, cleared for a new protocol and freed of developer
 * overrides. Whole records are compared through ToJson, so a difference in any written field fails
 * the test. For the clearing, the expected record is a new run from the same seed, onto which just
 * the fields that must survive are copied.
 */
#include <gmock/gmock.h>

#include "cultivation/engine/records/PlantV3RunData.h"
#include "framework/json/QJsonUtility.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

using QJsonUtility::ToJson;
using RunRecordTest = EngineTest;

// A run that has been played to its end, with something in every field that a new protocol must clear or keep.
PlantV3RunData SettledRun() {
  // A new field of the record needs a value other than its default here. Left at its default, it
  // would look the same whether ResetProtocolRuntime clears it or not, and the comparison could
  // not tell.
  PlantV3RunData run = *PlantV3RunData::Create(42, {1, 2, 3, 4, 5});
  run.CurrentPhase = PlantV3Phase::Protocol;
  run.SelectedProtocol = ProtocolType::Precision;
  run.TotalCost = 90;
  run.ProtocolMultiplier = 2.5f;
  run.Phase1Result = std::make_shared<Phase1Result>();
  run.ProtocolChipStates.push_back({.ChipId = "chip_common_leaf_boost"});
  run.ProtocolResult = std::make_shared<ProtocolResult>();
  run.SettlementCardBasePlantData = PlantV3Data{.Root = 3};
  run.SettlementBaseTotalStats = 3;
  run.SettlementDisplayFinalScore = 300;
  run.SettlementResearchReward = 12;
  run.SettlementCardResolveEntries.push_back({.SourceCardId = 1});
  run.HasFinalVisualScale = run.HasFinalVisualCount = true;
  run.FinalPlantRank = PlantV3Rank::A;
  run.FinalTrunkScale = 1.4f;
  run.FinalFruitCount = 4;
  run.FinalEvolutionAtlasIndex = 2;
  run.FinalGlobalEvolution = true;
  run.EvolutionShareRewardClaimed = true;
  // Creating this card also moves the deck on, so a deck wrongly set back to its seed would show
  // up.
  run.PrecisionPlayerCards.push_back(run.CardDeck.CreateRandomCard(true));
  run.PrecisionFinished = true;
  run.ExtremeCurrentMultiplier = 3;
  run.NaturalPeekHistory.push_back(ProtocolSide::Left);
  run.ForcedEvolutionMode = PlantV3GmEvolutionMode::Global;
  return run;
}

TEST_F(RunRecordTest, AKeyMissingFromASaveKeepsItsDefault) {
  const auto run = QJsonUtility::ToObject<PlantV3RunData>(R"({"StableSeed": 9, "CurrentPhase": 2})");
  ASSERT_TRUE(run);
  EXPECT_EQ(run->StableSeed, 9);
  EXPECT_EQ(run->CurrentPhase, PlantV3Phase::Growth);
  // For these two -1 is the default, since 0 could be read as a real index or count.
  EXPECT_EQ(run->FinalEvolutionAtlasIndex, -1);
  EXPECT_EQ(run->FinalFruitCount, -1);
  EXPECT_EQ(run->FinalOverallScale, 1);
  EXPECT_EQ(run->TotalMultiplier(), 1);
  EXPECT_EQ(run->EngineVersion, PlantV3RunData::CurrentEngineVersion);
  // The phase alone completes nothing: the run stands in Growth, yet even the first phase does not
  // count as completed without its result.
  EXPECT_FALSE(run->HasPhase1Completed() || run->HasPhase2Completed() || run->HasProtocolCompleted());
}

TEST_F(RunRecordTest, ANewProtocolClearsTheTablesAndTheSettlementOnly) {
  PlantV3RunData run = SettledRun();
  // Copied before the reset, as the later comparison needs the old state.
  const PlantV3CardDeck deck = run.CardDeck;
  run.ResetProtocolRuntime();

  EXPECT_EQ(run.CurrentPhase, PlantV3Phase::Protocol);
  EXPECT_EQ(run.SelectedProtocol, ProtocolType::Precision);
  EXPECT_EQ(run.TotalCost, 90);
  EXPECT_EQ(run.ProtocolMultiplier, 2.5f);
  EXPECT_EQ(ToJson(run.CardDeck), ToJson(deck));
  EXPECT_TRUE(run.Phase1Result && run.EvolutionShareRewardClaimed && run.HasGmOverride());
  EXPECT_EQ(run.ProtocolChipStates.size(), 1u);

  // Everything else is as in a run that has just been made.
  PlantV3RunData fresh = *PlantV3RunData::Create(42, {1, 2, 3, 4, 5});
  // From here on the surviving fields are copied over. A field that should outlive a new protocol
  // belongs in this list; one that should not must be left out, or the comparison would hide that
  // it was kept.
  fresh.CurrentPhase = run.CurrentPhase;
  fresh.SelectedProtocol = run.SelectedProtocol;
  fresh.TotalCost = run.TotalCost;
  fresh.ProtocolMultiplier = run.ProtocolMultiplier;
  fresh.CardDeck = run.CardDeck;
  fresh.Phase1Result = run.Phase1Result;
  fresh.ProtocolChipStates = run.ProtocolChipStates;
  fresh.EvolutionShareRewardClaimed = true;
  fresh.ForcedEvolutionMode = run.ForcedEvolutionMode;
  EXPECT_EQ(ToJson(run), ToJson(fresh));
}

TEST_F(RunRecordTest, EachDeveloperOverrideCountsAndAllAreCleared) {
  PlantV3RunData run;
  EXPECT_FALSE(run.HasGmOverride());
  run.ForcedEvolutionMode = PlantV3GmEvolutionMode::Global;
  EXPECT_TRUE(run.HasGmOverride());
  run.ClearGmOverrides();
  EXPECT_FALSE(run.HasGmOverride());

  // Quality and snapshot each consist of a flag and a value.
  run.HasForcedFinalQuality = true;
  run.ForcedFinalQuality = PlantV3Rank::S;
  run.HasForcedFinalSnapshot = true;
  run.ForcedFinalSnapshot = {9, 9, 9, 9, 9};
  run.ForcedProtocolChipId = "chip_natural_laser";
  EXPECT_TRUE(run.HasGmOverride());
  run.ClearGmOverrides();
  // Comparing with a blank record shows that the values behind the flags are cleared too, which
  // HasGmOverride alone would not reveal.
  EXPECT_EQ(ToJson(run), ToJson(PlantV3RunData()));
}

}  // namespace
}  // namespace sprout
