#include "autoplay/RunPlayer.h"
#include "cultivation/engine/host/PlantV3AnimBridge.h"
#include "cultivation/engine/host/PlantV3Host.h"
#include "cultivation/engine/progression/PlantV3ProtocolUnlockState.h"
#include "cultivation/engine/records/PlantV3RunData.h"
#include "cultivation/engine/settlement/PlantV3SubmitAdapter.h"
#include "game/startup/account/Account.h"
#include "plants/appearance/PlantAnimController.h"
#include "plants/appearance/RenderSystem.h"
#include "plants/model/UserCultivateData.h"
#include "support/BootTest.h"

namespace sprout {
namespace {

// The run screen lies over the home, so the plant that flashes at the end of a run is the home's. At the flash's peak
// the home first grows the plant again with random counts of its own, which may spend the promised evolved fruit, and
// only then does the run draw its settled plant.
class FinalFlashOverHomeTest : public BootTest {
 protected:
  static UserCultivateData& Record() { return *Account::Instance()->AccountGameData->CultivateData; }

  // A settled run whose evolution rests on one promised fruit, and which keeps only two fruits.
  void PrepareSettledRun() {
    AccountGameData& game = *Account::Instance()->AccountGameData;
    game.OverlyCurrency(100'000'000, false);
    PlantV3ProtocolUnlockState::Unlock(ProtocolType::Natural, false);
    game.CultivateData = NewSeededRun(2026);
    Host.Init(game.CultivateData);
    RunPlayer player(ProtocolType::Natural, PlayStyle::Sensible);
    while (Host.RunData()->CurrentPhase != PlantV3Phase::Settlement) {
      ASSERT_TRUE(player.Step(Host));
    }
    ASSERT_TRUE(Host.ExecuteSettlement());
    PlantV3RunData& run = *Host.RunData();
    ASSERT_TRUE(run.HasFinalVisualScale);
    // A plant of the best grade, which bears fruit.
    run.SettlementDisplayFinalScore = 100'000;
    run.HasFinalVisualCount = true;
    run.FinalFruitCount = 2;
    run.FinalGlobalEvolution = false;
    run.FinalPartialEvolution = true;
    run.FinalPartialEvolutionProbability = 0;
    run.GuaranteedPartialEvolutionFruitCount = 1;
    run.FinalEvolutionAtlasIndex = 0;
  }

  static int Fruits(bool evolved) {
    return int(std::ranges::count_if(Record().PlantSkinData->Nodes(), [&](const PlantNodeData& part) {
      return part.NodeType == PlantNodeType::Fruit && part.IsEvolved() == evolved;
    }));
  }

  PlantV3Host Host;
};

TEST_F(FinalFlashOverHomeTest, TheHomesOwnRedrawLeavesThePromisedFruitToTheSettledPlant) {
  LaunchPastTheOpening({540, 960});
  PrepareSettledRun();
  ASSERT_TRUE(PlantAnimController::ActiveInstance()) << "the home's plant";
  const PlantSkinData unsettled = *Record().PlantSkinData;
  const PlantV3AnimBridge bridge;
  for (int trial = 0; trial < 12; ++trial) {
    *Record().PlantSkinData = unsettled;
    PlantV3SubmitAdapter::ApplyEvolutionCompatibility(*Record().PhaseContext, *Host.RunData());
    bool peaked = false;
    const Callback<> atPeak = [&] {
      peaked = true;
      EXPECT_EQ(Record().PhaseContext->GuaranteedPartialEvolutionFruitCount, 0) << "spent by the first redraw";
      EXPECT_GT(Fruits(false), 2) << "more fruits than the run keeps";
      bridge.RefreshFinal(Record(), *Host.RunData(), *Host.Config());
    };
    const Task<> flash = bridge.PlayFlashHoldTransitionAsync(atPeak, {}, 0, {});
    Do("run 3");
    ASSERT_TRUE(peaked && flash.IsDone());
    ASSERT_EQ(Fruits(true) + Fruits(false), 2) << trial;
    ASSERT_EQ(Fruits(true), 1) << "trial " << trial;
  }
}

}  // namespace
}  // namespace sprout
