/*
 * Draws plants through PlantV3AnimBridge and reads back what reached the plant record, its
 * evolution context and the render root. The fixture holds one run; a test hands it over with a
 * fresh plant to a preview or final refresh, then inspects the plant's nodes. Settle fills in the
 * run's final values and must come before a check that expects them. The flash tests drive
 * asynchronous tasks frame by frame, and the last test turns the root into a screen position.
 */
#include "cultivation/engine/config/PlantV3ConfigData.h"
#include "cultivation/engine/host/PlantV3AnimBridge.h"
#include "cultivation/engine/records/PlantV3RunData.h"
#include "engine/flow/Waits.h"
#include "game/startup/assets/DefaultPackage.h"
#include "plants/appearance/PlantAnimController.h"
#include "plants/appearance/RenderSystem.h"
#include "plants/appearance/factory/PlantDataFactory.h"
#include "plants/model/UserCultivateData.h"
#include "support/Content.h"
#include "support/EngineTest.h"
#include "ui/view/helpers/UIKit.h"

namespace sprout {
namespace {

using enum PlantNodeType;

// Draws the game's own first crop.
class PlantBridgeTest : public EngineTest {
 protected:
  // Members are built before this body runs, so Target already exists when it becomes the root of
  // the shared RenderSystem.
  PlantBridgeTest() {
    UseShippedPackage();
    RenderSystem::Instance()->plantRoot = Target;
    Run.CurrentPlantData = {.Root = 400, .Leaf = 400, .Fruit = 400};
    Run.StableSeed = 7;
  }

  static UserCultivateData NewPlant(int stageIndex) {
    UserCultivateData plant;
    plant.CurrentStageIndex = stageIndex;
    plant.PhaseContext = std::make_shared<PhaseExecutionContext>(PlantBaseData{120, 120, 120, 120, 120});
    plant.PhaseContext->CurrentStrategyName = "GREEN";
    return plant;
  }
  static std::vector<PlantNodeData> PartsOf(const UserCultivateData& plant, PlantNodeType type) {
    // Filters a copy of the node list, so the plant stays as drawn. PlantSkinData must be set, so
    // call this after a refresh.
    std::vector<PlantNodeData> parts = plant.PlantSkinData->Nodes();
    std::erase_if(parts, [&](const PlantNodeData& part) { return part.NodeType != type; });
    return parts;
  }
  static int EvolvedFruits(const UserCultivateData& plant) {
    return int(std::ranges::count_if(PartsOf(plant, Fruit), &PlantNodeData::IsEvolved));
  }
  // A mature plant whose context promises evolution.
  UserCultivateData EvolvingPlant() {
    UserCultivateData plant = NewPlant(3);
    PhaseExecutionContext& context = *plant.PhaseContext;
    // Probability 1 and one guaranteed fruit are separate routes to evolution, so a test can zero
    // the first and keep the second. The lock flag is what marks atlas 0 as a choice.
    context.IsPartialEvolution = true;
    context.PartialEvolutionProbability = 1;
    context.GuaranteedPartialEvolutionFruitCount = 1;
    context.HasLockedEvolutionAtlasIndex = true;
    context.EvolutionAtlasIndex = 0;
    context.LockedEvolutionSeed = 11;
    return plant;
  }
  void Settle() {
    Run.HasFinalVisualScale = true;
    Run.HasFinalVisualCount = true;
    Run.FinalFiveDimSnapshot = PlantBaseData{150, 150, 150, 150, 150};
    Run.FinalOverallScale = 1.3f;
    Run.FinalTrunkScale = 1.1f;
    Run.FinalLeafScale = 0.9f;
    Run.FinalFlowerFruitScale = 1.2f;
    Run.FinalBranchCount = 2;
    Run.FinalLeafCount = 4;
    Run.FinalFlowerCount = 0;
    Run.FinalFruitCount = 2;
  }

  Ref<Node> Target = Node::Create("Target");
  PlantV3RunData Run;
  PlantV3ConfigData Config;
  PlantV3AnimBridge Bridge;
};

TEST_F(PlantBridgeTest, APreviewWithoutEvolutionKeepsTheStoredOutcome) {
  UserCultivateData plant = EvolvingPlant();
  Bridge.RefreshPreviewNormal(&plant, Run, Config, Run.CurrentPlantData);

  // Without this check, the zero below would also hold for a plant with no fruit at all.
  EXPECT_FALSE(PartsOf(plant, Fruit).empty());
  EXPECT_EQ(EvolvedFruits(plant), 0);
  const PhaseExecutionContext& context = *plant.PhaseContext;
  // Evolution was held back for the drawing alone. These fields must still read as EvolvingPlant
  // set them, or a later final refresh would have no promise to keep.
  EXPECT_TRUE(context.IsPartialEvolution);
  EXPECT_EQ(context.PartialEvolutionProbability, 1);
  EXPECT_EQ(context.GuaranteedPartialEvolutionFruitCount, 1);
  EXPECT_TRUE(context.HasLockedEvolutionAtlasIndex);
  EXPECT_EQ(context.LockedEvolutionSeed, 11);
  EXPECT_EQ(context.PlantData, Bridge.BuildPreviewData(Run, Config, Run.CurrentPlantData));
  EXPECT_GT(Target->ChildCount(), 0);

  Bridge.RefreshPreviewNormal(nullptr, Run, Config, Run.CurrentPlantData);
  Bridge.RefreshFinalNormal(nullptr, Run, Config);
}

TEST_F(PlantBridgeTest, TheSettledPlantHasItsOwnCountsSizesAndPromisedFruit) {
  Settle();
  UserCultivateData plant = EvolvingPlant();
  // With the chance at zero, the guaranteed count alone decides: exactly one of the two fruits
  // evolves.
  plant.PhaseContext->PartialEvolutionProbability = 0;
  Bridge.RefreshFinal(plant, Run, Config);

  EXPECT_EQ(plant.PhaseContext->PlantData, Run.FinalFiveDimSnapshot);
  EXPECT_EQ(PartsOf(plant, Branch).size(), 2u);
  EXPECT_EQ(PartsOf(plant, Fruit).size(), 2u);
  EXPECT_EQ(EvolvedFruits(plant), 1);
  EXPECT_EQ(plant.Scale, 1.3f);
  EXPECT_EQ(plant.TrunkScale, 1.1f);
  EXPECT_EQ(plant.LeafScale, 0.9f);
  EXPECT_EQ(plant.FlowerFruitScale, 1.2f);

  // Here the probability stays at 1 and still no fruit evolves, while the context keeps its
  // promised count.
  UserCultivateData plain = EvolvingPlant();
  Bridge.RefreshFinalNormal(&plain, Run, Config);
  EXPECT_EQ(EvolvedFruits(plain), 0);
  EXPECT_EQ(plain.PhaseContext->GuaranteedPartialEvolutionFruitCount, 1);
}

TEST_F(PlantBridgeTest, CountsAreOverriddenOnlyWithBothFinalFlags) {
  Settle();
  struct Case {
    bool HasScale, HasCount;
    int FruitCount;
  };
  // A count of -1 means no override. Run keeps its two fruits through all four rows, so the change
  // from 2 to -1 comes from the flags alone.
  for (const Case& row : {Case{true, true, 2}, Case{true, false, -1}, Case{false, true, -1}, Case{false, false, -1}}) {
    Run.HasFinalVisualScale = row.HasScale;
    Run.HasFinalVisualCount = row.HasCount;
    const CountOverride counts = PlantV3AnimBridge::BuildFinalCountOverride(Run);
    EXPECT_EQ(counts.FruitCount, row.FruitCount) << row.HasScale << row.HasCount;
    EXPECT_EQ(counts.HasBranchCount(), row.FruitCount >= 0);
  }
  UserCultivateData plant = NewPlant(3);
  plant.Scale = 0.5f;
  Run.HasFinalVisualScale = false;
  PlantV3AnimBridge::ApplyFinalVisualScale(plant, Run);
  EXPECT_EQ(plant.Scale, 0.5f);
}

TEST_F(PlantBridgeTest, WithoutAControllerTheFlashOnlyReachesItsPeak) {
  int peaks = 0;
  // With no controller there is nothing to wait for, so the task is done before a frame has run.
  const Task<> flash = Bridge.PlayFlashTransitionAsync([&] { ++peaks; });
  EXPECT_TRUE(flash.IsDone());
  EXPECT_EQ(peaks, 1);

  std::vector<std::string> steps;
  const CompletionSource<> gate;
  const Task<> hold = Bridge.PlayFlashHoldTransitionAsync([&] { steps.emplace_back("peak"); }, gate.GetTask(), 0.5f,
                                                          [&] { steps.emplace_back("reveal"); });
  // A full second outlasts the 0.5 hold, so the empty list shows that the gate is what holds back
  // the peak.
  RunSeconds(1);
  EXPECT_TRUE(steps.empty()) << "the gate is shut";
  gate.Complete();
  RunFrames(2);
  EXPECT_EQ(steps, (std::vector<std::string>{"peak", "reveal"}));
  EXPECT_TRUE(hold.IsDone());
}

TEST_F(PlantBridgeTest, TheGateWaitsForTheHoldOnlyWhenThereIsOne) {
  // Zero and a negative hold both count as none, and the wait ends in the frame after the gate
  // opens. With 0.5 it is still pending then and needs another half second.
  for (const float hold : {0.0f, -1.0f, 0.5f}) {
    const CompletionSource<> gate;
    const Task<> wait = PlantV3AnimBridge::WaitFinalFlashGateAsync(gate.GetTask(), hold);
    RunFrames(1);
    gate.Complete();
    RunFrames(1);
    EXPECT_EQ(wait.IsDone(), hold <= 0) << hold;
    RunSeconds(0.5);
    EXPECT_TRUE(wait.IsDone()) << hold;
  }
}

TEST_F(PlantBridgeTest, TheFlashThroughAControllerEndsAfterItsPeak) {
  const Ref<Node> live = BuildNodes(R"(<Use template="parts/LivePlant"/>)");
  const Ref<PlantAnimController> controller = live->GetComponent<PlantAnimController>();
  // The bridge is not handed this controller and has to find it by itself.
  controller->Init(live->GetComponent<PlantHighlightUI>());
  controller->Enable();
  int peaks = 0;
  const Task<> flash = Bridge.PlayFlashTransitionAsync([&] { ++peaks; });
  EXPECT_FALSE(flash.IsDone());
  RunSeconds(3);
  EXPECT_EQ(peaks, 1);
  EXPECT_TRUE(flash.IsDone());
}

TEST_F(PlantBridgeTest, ThePlantIsFoundOnTheScreenOnlyWhenDrawn) {
  // Starting away from zero makes the reset visible: a failed lookup writes zeros over the old
  // point.
  Vec2 point{5, 5};
  RenderSystem::Instance()->plantRoot = nullptr;
  ExpectError("无法定位植物根节点");
  EXPECT_FALSE(Bridge.TryGetPlantScreenPosition(nullptr, point));
  EXPECT_EQ(point, Vec2(0));

  Target->SetLocalPosition({30, -20, 0});
  RenderSystem::Instance()->plantRoot = Target;
  ASSERT_TRUE(Bridge.TryGetPlantScreenPosition(nullptr, point));
  EXPECT_EQ(point, UIKit::World3DToScreenPos(Target->WorldPosition(), nullptr));
}

}  // namespace
}  // namespace sprout
