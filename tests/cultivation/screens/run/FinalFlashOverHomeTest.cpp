#include "autoplay/RunPlayer.h"
#include "cultivation/engine/host/PlantV3AnimBridge.h"
#include "cultivation/engine/host/PlantV3Host.h"
#include "cultivation/engine/progression/PlantV3ProtocolUnlockState.h"
#include "cultivation/engine/records/PlantV3RunData.h"
#include "cultivation/engine/settlement/PlantV3SubmitAdapter.h"
#include "cultivation/screens/run/PlantV3HostPanel.h"
#include "game/startup/account/Account.h"
#include "plants/appearance/PlantAnimController.h"
#include "plants/appearance/RenderSystem.h"
#include "plants/model/UserCultivateData.h"
#include "support/BootTest.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIPanel.h"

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
    ASSERT_TRUE(Host.RunData()->HasFinalVisualScale);
    PromiseOneFruit();
  }
  // A plant of the best grade, which bears fruit.
  void PromiseOneFruit() {
    PlantV3RunData& run = *Host.RunData();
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

// The same through the run screen, which holds the home's plant on its own pot while it is open: its final reveal,
// with the evolution drawn, keeps the promised fruit.
TEST_F(FinalFlashOverHomeTest, TheRunScreensFinalRevealKeepsThePromisedFruit) {
  LaunchPastTheOpening({540, 960});
  PrepareSettledRun();
  UIManager::Instance()->OpenView(UIPanel::PlantV3HostPanel);
  Do("run 0.5");
  const Ref<PlantV3HostPanel> panel = UIManager::Instance()->GetViewModule<PlantV3HostPanel>(UIPanel::PlantV3HostPanel);
  ASSERT_TRUE(panel);
  ASSERT_TRUE(RenderSystem::Instance()->plantRoot->IsWithin(panel->GetNode())) << "the home's plant, standing here";
  ASSERT_EQ(panel->RunData(), Host.RunData());
  const PlantSkinData unsettled = *Record().PlantSkinData;
  for (int trial = 0; trial < 12; ++trial) {
    *Record().PlantSkinData = unsettled;
    // The reveal makes the run agree with the picture it drew.
    PromiseOneFruit();
    PlantV3SubmitAdapter::ApplyEvolutionCompatibility(*Record().PhaseContext, *Host.RunData());
    const Task<> reveal = panel->PlayFinalNormalPlantTransitionAsync(Host.RunData()->CurrentPlantData, {}, 0, {}, 1, 0,
                                                                     1.2f, 0.35f, true);
    Do("run 3");
    ASSERT_TRUE(reveal.IsDone());
    ASSERT_EQ(Fruits(true) + Fruits(false), 2) << trial;
    ASSERT_EQ(Fruits(true), 1) << "trial " << trial;
  }
}

}  // namespace
}  // namespace sprout
