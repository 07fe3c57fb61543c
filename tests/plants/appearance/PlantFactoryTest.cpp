/*
 * Grows plants from a test crop and checks the resulting nodes: counts per part, parents, weights,
 * source crops and fruit evolution. Tests take a plant from NewPlant or InBloom, edit the crop or
 * the plant's phase context, then call Grow, or ApplyAtGrade with a chosen grade and target
 * counts. Crop() hands out the live configuration, so an edit shapes the growth that follows it in
 * the same test. Several tests repeat a random draw Trials times or pin its probability to 0 or 1.
 */
#include <set>

#include "framework/json/QJsonUtility.h"
#include "plants/appearance/factory/FruitEvolution.h"
#include "plants/appearance/factory/PartPicks.h"
#include "plants/appearance/factory/PlantDataFactory.h"
#include "plants/appearance/factory/PlantPruning.h"
#include "support/CropTest.h"

namespace sprout {
namespace {

using enum PlantNodeType;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::IsSupersetOf;

constexpr int Trials = 30;

class PlantFactoryTest : public CropTest {
 protected:
  // Branches, leaves, flowers and fruits.
  static std::vector<size_t> Counts(const UserCultivateData& plant) {
    return {PartsOf(plant, Branch).size(), PartsOf(plant, Leaf).size(), PartsOf(plant, Flower).size(),
            PartsOf(plant, Fruit).size()};
  }
  static int EvolvedCount(const UserCultivateData& plant) {
    return int(std::ranges::count_if(plant.PlantSkinData->Nodes(), &PlantNodeData::IsEvolved));
  }
  // Grows at stage 2, then moves the index to 3 without growing. The nodes are still those of the
  // flowering stage (3 branches, 4 leaves, 6 flowers), and the next Grow makes the change to
  // fruit.
  UserCultivateData InBloom() {
    UserCultivateData plant = NewPlant(2);
    Grow(plant);
    plant.CurrentStageIndex = 3;
    return plant;
  }
};

TEST_F(PlantFactoryTest, GrowsStageByStageAndKeepsWhatItHas) {
  UserCultivateData plant = NewPlant(0);
  Grow(plant);
  EXPECT_THAT(plant.PlantSkinData->Nodes(), ElementsAre(Field(&PlantNodeData::NodeType, Seed)));
  EXPECT_EQ(plant.Scale, 0.5f);
  EXPECT_EQ(plant.LeafScale, 1);

  // Rows stand for stages 1, 2 and 3 in the order of Counts(). At stage 3 the six flowers are gone
  // and four fruits have come.
  const std::vector<size_t> counts[] = {{1, 2, 0, 0}, {3, 4, 6, 0}, {3, 5, 0, 4}};
  for (const std::vector<size_t>& expected : counts) {
    // Copied before the stage moves on, so the superset check shows that the old leaves survive
    // unchanged beside the new ones.
    const std::vector<PlantNodeData> leaves = PartsOf(plant, Leaf);
    ++plant.CurrentStageIndex;
    Grow(plant);
    EXPECT_EQ(Counts(plant), expected);
    EXPECT_THAT(PartsOf(plant, Leaf), IsSupersetOf(leaves));
    EXPECT_EQ(PartsOf(plant, Leaf).front().GrowthPointIndex, 3) << "the point that must grow comes first";
  }
  EXPECT_TRUE(PartsOf(plant, Seed).empty());
  EXPECT_EQ(plant.LeafScale, 2);

  // A stage index below the first still gives a plant of one node, and the grown parts are
  // dropped.
  plant.CurrentStageIndex = -1;
  Grow(plant);
  EXPECT_EQ(plant.PlantSkinData->Count(), 1);
}

TEST_F(PlantFactoryTest, APoorPlantHasNoFruitEvenWhenToldTo) {
  UserCultivateData plant = InBloom();
  // Grade C outranks the request for 3 fruits. The 99 leaves are a ceiling that the free growth
  // points cannot fill, so growth ends at 8.
  PlantDataFactory::ApplyAtGrade(plant, EQualityLevel::C, 1, {.LeafCount = 99, .FruitCount = 3});
  EXPECT_THAT(Counts(plant), ElementsAre(3, 8, 1, 0)) << "and leaves stop when the points run out";
}

TEST_F(PlantFactoryTest, FlowersStayWhereTheyAreKeptAndFruitsMayHavePointsOfTheirOwn) {
  // The three branches each keep the flower at point 3, so three of the six flowers stay and three
  // are left to become fruits.
  for (BranchGrowthPointsVariant& variant : Crop().branchGrowthPointVariants) {
    variant.growthPoints[3].keepFlowerInMaturity = true;
  }
  UserCultivateData plant = InBloom();
  Grow(plant);
  EXPECT_THAT(Counts(plant), ElementsAre(3, 5, 3, 3));

  Crop().fruitMode = FruitGenerateMode::GrowOnFruitPoint;
  // In this mode fruits need a point of their own type. The root has just this one, so one fruit
  // grows where four did before.
  Crop().rootGrowthPoints.push_back({.pointType = GrowthPointType::Fruit});
  plant = InBloom();
  Grow(plant);
  EXPECT_THAT(Counts(plant), ElementsAre(3, 5, 1, 1));
}

TEST_F(PlantFactoryTest, BlacklistsAreHonouredAndAWeightlessPointStaysEmpty) {
  // Point 0 is left with picture 1, point 1 with none, and point 2 cannot be drawn at weight 0.
  // That leaves one possible branch, with variant 1, in each trial.
  Crop().rootGrowthPoints[0].spriteBlacklist = {0};
  Crop().rootGrowthPoints[1].spriteBlacklist = {0, 1};
  Crop().rootGrowthPoints[2].weight = 0;
  for (int trial = 0; trial < Trials; ++trial) {
    UserCultivateData plant = InBloom();
    ASSERT_THAT(PartsOf(plant, Branch), ElementsAre(Field(&PlantNodeData::VariantIndex, 1)));
  }
  UserCultivateData plant = InBloom();
  // The ban arrives after the branch has grown, so pruning has to remove an existing part. The
  // later orphan check returns false because the branch's descendants went in the same pass.
  Crop().rootGrowthPoints[0].spriteBlacklist = {1};
  EXPECT_TRUE(PlantPruning::PruneBlacklisted(Crop(), *plant.PlantSkinData));
  EXPECT_TRUE(PartsOf(plant, Flower).empty()) << "they go with their branch";
  EXPECT_FALSE(PlantPruning::PruneOrphans(*plant.PlantSkinData));
}

TEST_F(PlantFactoryTest, TheLightestGoFirstAndBearingBranchesStay) {
  UserCultivateData plant = NewPlant();
  PlantDataFactory::ApplyAtGrade(plant, EQualityLevel::A, 1, {.LeafCount = 8, .FruitCount = 6});
  // One branch is asked for, but three remain because they carry the three fruits that were kept.
  // The two surviving leaves hang on the root, whose key is 0x10000.
  PlantDataFactory::ApplyAtGrade(plant, EQualityLevel::A, 1, {.BranchCount = 1, .LeafCount = 2, .FruitCount = 3});
  EXPECT_THAT(Counts(plant), ElementsAre(3, 2, 0, 3));
  EXPECT_THAT(PartsOf(plant, Fruit), Each(Field(&PlantNodeData::Weight, 5)));
  EXPECT_THAT(PartsOf(plant, Leaf), Each(Field(&PlantNodeData::ParentKey, 0x10000)));

  // With a single fruit left, the other two branches bear nothing and can go, so the branch target
  // of 1 is now met.
  PlantDataFactory::ApplyAtGrade(plant, EQualityLevel::A, 1, {.BranchCount = 1, .LeafCount = 1, .FruitCount = 1});
  EXPECT_THAT(Counts(plant), ElementsAre(1, 1, 0, 1));
  EXPECT_EQ(PartsOf(plant, Leaf).front().GrowthPointIndex, 3);
}

TEST_F(PlantFactoryTest, AHybridTakesEachPartFromItsSource) {
  UserCultivateData plant = NewPlant();
  // A source of -1 falls back to the plant's own crop 0, so the leaves come from crop 0 and the
  // four fruits from crop 1.
  plant.SetHybridSources(-1, -1, 1);
  Grow(plant);
  EXPECT_THAT(PartsOf(plant, Leaf), Each(Field(&PlantNodeData::SourceCropId, 0)));
  EXPECT_THAT(PartsOf(plant, Fruit), testing::AllOf(testing::SizeIs(4), Each(Field(&PlantNodeData::SourceCropId, 1))));
}

TEST_F(PlantFactoryTest, AnEvolvedPlantKeepsItsNodesAndNameThroughSavesAndRedraws) {
  for (int trial = 0; trial < Trials; ++trial) {
    UserCultivateData plant = InBloom();
    plant.PhaseContext->GlobalEvolutionProbability = 1;
    Grow(plant);
    const std::string name = Crop().GetFinalPlantName(&plant, "豆");
    ASSERT_NE(name, "豆");
    // The odds drop after the evolution has happened. A second roll would now mostly or surely
    // fail, so the plant stays evolved below only if the stored result is used.
    plant.PhaseContext->GlobalEvolutionProbability = trial % 2 == 0 ? 0.1f : 0;

    UserCultivateData loaded = *QJsonUtility::FromJson<UserCultivateData>(QJsonUtility::ToJson(plant));
    ASSERT_EQ(loaded.PlantSkinData->NodeMap, plant.PlantSkinData->NodeMap);
    Grow(loaded);
    ASSERT_EQ(loaded.PlantSkinData->NodeMap, plant.PlantSkinData->NodeMap);
    // Six fruits are two more than Grow gave, so the newcomers must evolve too, and from the same
    // atlas as the saved ones.
    PlantDataFactory::ApplyAtGrade(loaded, EQualityLevel::A, 1, {.FruitCount = 6});
    ASSERT_EQ(Crop().GetFinalPlantName(&loaded, "豆"), name);
    ASSERT_EQ(EvolvedCount(loaded), 6);
    for (const PlantNodeData& fruit : PartsOf(loaded, Fruit)) {
      ASSERT_EQ(PackedSpriteIndex::Unpack(fruit.SpriteIndex).AtlasIndex, plant.PhaseContext->EvolutionAtlasIndex);
    }
  }
}

TEST_F(PlantFactoryTest, ThePromisedFruitOutlastsEveryOther) {
  for (int trial = 0; trial < Trials; ++trial) {
    UserCultivateData plant = InBloom();
    plant.PhaseContext->GuaranteedPartialEvolutionFruitCount = 1;
    Grow(plant);
    // Growing uses up the promise: the count falls from 1 to 0 once the evolved fruit exists.
    ASSERT_EQ(plant.PhaseContext->GuaranteedPartialEvolutionFruitCount, 0);
    const std::string name = Crop().GetFinalPlantName(&plant, "豆");
    ASSERT_TRUE(name.starts_with("亚"));
    // Cutting down to one fruit must spare the evolved one, or the plant would lose its name.
    PlantDataFactory::ApplyAtGrade(plant, EQualityLevel::A, 1, {.FruitCount = 1});
    ASSERT_EQ(EvolvedCount(plant), 1);
    ASSERT_EQ(Crop().GetFinalPlantName(&plant, "豆"), name);
  }
}

TEST_F(PlantFactoryTest, WithItsFlagsClearedAPlantRollsAgain) {
  UserCultivateData plant = InBloom();
  plant.PhaseContext->GlobalEvolutionProbability = 1;
  Grow(plant);
  // The flag locks the earlier result. With it cleared and the probability at 0, the new roll
  // fails and the plain name returns.
  plant.PhaseContext->IsGlobalEvolution = false;
  plant.PhaseContext->GlobalEvolutionProbability = 0;
  Grow(plant);
  EXPECT_EQ(Crop().GetFinalPlantName(&plant, "豆"), "豆");
}

TEST_F(PlantFactoryTest, ThePartialDrawIsFixedByTheSlotAndTheSeed) {
  PhaseExecutionContext context;
  const FruitEvolutionContext evolution{.PartialProbability = 0.6f, .Context = &context};
  // The evolution context points at the phase context, so setting the seed here changes the next
  // draws. The result is the set of slots, out of 1000, that evolve under that seed.
  const auto hits = [&](int seed) {
    context.LockedEvolutionSeed = seed;
    std::set<uint64_t> slots;
    for (uint64_t slot = 0; slot < 1000; ++slot) {
      if (evolution.ShouldTriggerPartialEvolution(slot << 40)) slots.insert(slot);
    }
    return slots;
  };
  EXPECT_EQ(hits(7), hits(-7));
  EXPECT_NE(hits(7), hits(8));
  // INT32_MIN has no positive counterpart in 32 bits, so it tests the sign handling at its edge.
  // At probability 0.6, about 600 of the 1000 slots should still be hit.
  EXPECT_NEAR(hits(INT32_MIN).size(), 600, 50);
}

TEST_F(PlantFactoryTest, WithoutFruitsTheRootEvolvesAndWithoutAnAtlasNothingDoes) {
  // With no fruit prefab there is no fruit to evolve, and the root carries the evolution instead.
  Crop().fruitPrefab = nullptr;
  Crop().redProtocolAtlases.clear();
  UserCultivateData plant = NewPlant();
  plant.PhaseContext->GlobalEvolutionProbability = 1;
  Grow(plant);
  EXPECT_TRUE(PartsOf(plant, Root).front().IsEvolved());

  ExpectWarning("未找到植物 0 协议 2 的变异图集");
  plant = NewPlant();
  plant.PhaseContext->GlobalEvolutionProbability = 1;
  plant.PhaseContext->CurrentStrategyName = "RED";
  Grow(plant);
  EXPECT_EQ(EvolvedCount(plant), 0);
  // The flag records that the roll succeeded, even though no atlas was found and no node changed.
  EXPECT_TRUE(plant.PhaseContext->IsGlobalEvolution);
}

TEST_F(PlantFactoryTest, APartThatLandsOnAnothersKeyTakesItsPlace) {
  // Two places can give one key; the newcomer wins, where the old part stood, and the clash is reported.
  constexpr uint64_t RootKey = 0x10000;
  // Builds the very key that Grow will give the leaf at point 3, by deriving the serial from the
  // root's key in the same way. The part stored under it claims point 4, which tells old from new.
  const uint64_t key = PlantNodeData::MakeKey(0, Leaf, false, 0, 3, MakeSerialFromParent(RootKey));
  UserCultivateData plant = NewPlant(1);
  plant.PlantSkinData->Upsert({.Key = RootKey, .NodeType = Root});
  plant.PlantSkinData->Upsert({.Key = key, .ParentKey = RootKey, .NodeType = Leaf, .GrowthPointIndex = 4});
  ExpectWarning("[KEY COLLISION] type=Leaf");
  Grow(plant);
  const PlantNodeData& moved = plant.PlantSkinData->Nodes().at(1);
  EXPECT_EQ(moved.Key, key);
  EXPECT_EQ(moved.GrowthPointIndex, 3);
}

TEST_F(PlantFactoryTest, AnUnknownCropIsLoggedAndLeftAsItIs) {
  UserCultivateData plant = InBloom();
  // A copy by value, so that later changes to the plant's skin cannot show up in it.
  const PlantSkinData before = *plant.PlantSkinData;
  plant.CropId = 9;
  ExpectError("未找到 plantID=9");
  Grow(plant);
  EXPECT_EQ(plant.PlantSkinData->NodeMap, before.NodeMap);
}

}  // namespace

}  // namespace sprout
