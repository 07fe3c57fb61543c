/*
 * Checks the rules behind a plant: stats, judging, saved key layouts, growth targets, names,
 * production weights and growth options. Most tests fill a plain data or configuration object and
 * compare its answers, with tables of cases for the rules that branch. One test breaks the crop
 * files in turn and expects the bake to explain why. The closing tests run a cultivation on a
 * loaded account, create a competitor's skin and validate slot rewards.
 */
#include "engine/core/Strings.h"
#include "plants/appearance/factory/PlantDataFactory.h"
#include "plants/model/JudgeScoreConfig.h"
#include "plants/model/ProductionPointConfig.h"
#include "plants/model/SlotRewardConfig.h"
#include "support/Accounts.h"
#include "support/CropTest.h"

namespace sprout {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Option = GrowthOptionConfig::EType;
using PlantModelTest = CropTest;

TEST_F(PlantModelTest, StatsAreClampedIndexedAndMultiplied) {
  PlantBaseData stats{330, -10, 165, 82.5f, 0};
  // Against a ceiling of 2 × 165 = 330 the first three stats give 1, 0 (the negative is clamped)
  // and 0.5, and 1.5 / 3 = 0.5. An average of 0 gives 0 instead of a division by zero.
  EXPECT_EQ(stats.NormalizedAvg01_0to200Percent(165), 0.5f);
  EXPECT_EQ(stats.NormalizedAvg01_0to200Percent(0), 0);
  // Index 5 is past the fifth stat, so the write is ignored and the string below is unaffected.
  stats.SetValueByIndex(5, 1);
  EXPECT_EQ(stats.GetValueByIndex(-1), 0);
  // Stats beyond the end of the factor list keep their value, as if multiplied by 1.
  EXPECT_EQ((stats * std::vector<float>{2, 3}).ToString(), "[外观:660,美味:-30,质量:165,存储:82.5,营养:0]");
}

TEST_F(PlantModelTest, JudgesScoreGradeAndComment) {
  Crop();
  JudgeScoreConfig judges;
  judges.PlantDataWeight = {1, 2, 0, 0, 0};
  judges.DataConfig = {{100, EQualityLevel::S}, {50, EQualityLevel::B}};
  judges.PlantFactorConfig = {{1, 2}, {1, 9}};
  // The weighted sum is 10 × 1 + 20 × 2 + 99 × 0 = 50. The first factor listed for crop 1 doubles
  // it to 100; the second entry, 9, is not used.
  EXPECT_EQ(judges.GetFinalScore({10, 20, 99}, 1), 100);
  // Crop 0 has no factor, so the score stays at 50, which just reaches B: a threshold counts as
  // met when equalled. At 49.9 no entry fits and the grade is D.
  EXPECT_EQ(judges.GetQuality({10, 20}, 0), EQualityLevel::B);
  EXPECT_EQ(judges.GetQuality(49.9f), EQualityLevel::D);
  EXPECT_EQ(judges.GetRandomJudgeText(0, EQualityLevel::S), "好");
  EXPECT_EQ(judges.GetRandomJudgeText(1, EQualityLevel::D), "");
  // Thresholds must run from high to low, and loading refuses the reversed list.
  std::ranges::reverse(judges.DataConfig);
  EXPECT_THROW(judges.OnLoaded(), std::runtime_error);
}

TEST_F(PlantModelTest, KeysAndSpriteIndexesKeepTheirSavedLayout) {
  // The crop takes the low 16 bits. Type and flag fill the next five, then come 11 bits of
  // variant, 12 of growth point and 20 of serial. The variant 2048 + 3 wraps to 3 and the point
  // 4096 + 5 to 5, so (3 << 5) + 2 = 0x62 is the second group.
  const uint64_t key = PlantNodeData::MakeKey(12, PlantNodeType::Branch, false, 2048 + 3, 4096 + 5, 0xF2345);
  EXPECT_EQ(key, 0xF2345'005'0062'000Cu);
  EXPECT_EQ(PlantNodeData::UnpackKey(key), (PlantKeyParts{12, PlantNodeType::Branch, false, 3, 5, 0xF2345}));
  EXPECT_EQ(PlantSkinData::MakeSlotKey(1, 2), 0x3C6EF372FE94F82Bu);
  // The three numbers land in separate bit ranges: 0x4000 + 0x0800 + 5 = 0x4805.
  EXPECT_EQ((PackedSpriteIndex{1, 1, 5}.Pack()), 0x4805);
}

TEST_F(PlantModelTest, GrowthRulesFallBackAndRepairThemselves) {
  const std::pair<float, Quality> grades[] = {
      {-0.1f, Quality::D}, {0.25f, Quality::C}, {0.449f, Quality::B}, {0.55f, Quality::S}, {1.2f, Quality::S}};
  for (const auto& [score, grade] : grades) {
    EXPECT_EQ(PlantGrowthConfig::QualityFromNormalized(score), grade) << score;
  }
  PlantGrowthConfig rules;
  // With no rules at all the answer is a result with scale 0, not an error.
  EXPECT_EQ(rules.GetTargetGrowthData(GrowthStage::Growth, Quality::S).OverallScale, 0);
  // The branch range is written backwards, 5 to 2, and still yields 5. The flower and fruit scale
  // is left unset and comes out as 1. This lone rule also answers for Maturity and for grade 0.
  rules.StageRules = {{.S = {.LeafScaleMax = 3, .OverallScale = 1.4f, .Branch = {5, 2}}}};
  const GrowthResult result = rules.GetTargetGrowthData(GrowthStage::Maturity, EQualityLevel(0));
  EXPECT_EQ(std::tuple(result.OverallScale, result.LeafScale, result.FlowerFruitScale, result.BranchCount),
            std::tuple(1.4f, 3.0f, 1.0f, 5));
  EXPECT_NEAR(ProductionPointConfig().CalculateDecayMultiplier(312), 0.494f, 0.001f);
}

TEST_F(PlantModelTest, PlantsAreNamedByEvolutionAndParents) {
  struct Case {
    int FruitCrop;
    bool IsGlobal;
    bool IsPartial;
    std::string Name;
  };
  // When both flags are set the full evolution wins. A fruit crop of 1 differs from the plant's
  // own 0 and makes a hybrid, whose name joins both parents until a full evolution leaves the
  // fruit's parent alone.
  const Case cases[] = {{0, false, false, "豆"},          {0, false, true, "亚水晶豆"},
                        {0, true, true, "水晶豆"},        {1, false, false, "杂交豆瓜"},
                        {1, false, true, "杂交水晶豆瓜"}, {1, true, false, "杂交水晶瓜(完美进化)"}};
  UserCultivateData plant = NewPlant();
  plant.PhaseContext->CurrentStrategyName = "BLUE";
  for (const Case& sample : cases) {
    plant.SetHybridSources(-1, -1, sample.FruitCrop);
    plant.PhaseContext->IsGlobalEvolution = sample.IsGlobal;
    plant.PhaseContext->IsPartialEvolution = sample.IsPartial;
    EXPECT_EQ(Crop().GetFinalPlantName(&plant, "豆"), sample.Name);
  }
  // The loop's last case is still in force here: a fully evolved hybrid with fruit of crop 1.
  EXPECT_EQ(Crop().GetEvolutionDisplayContent(&plant, "豆").Description, "亮");
  // No atlas answers to index 7, so the title and description fall back to general wording.
  plant.PhaseContext->EvolutionAtlasIndex = 7;
  const EvolutionDisplayContent untitled = Crop().GetEvolutionDisplayContent(&plant, "豆", true);
  EXPECT_EQ(untitled.Title, "杂交瓜<size=25>(完美进化)</size>");
  EXPECT_EQ(untitled.Description, "这株植物完成了整体进化。");
}

TEST_F(PlantModelTest, MissingHybridSourcesFallBackToTheRootAndTheCrop) {
  struct Case {
    int Root, Leaf, FlowerFruit;
    std::tuple<int, int, int, bool> Result;
  };
  // A missing root takes the crop's id, 12, and a missing leaf or fruit takes the root's. In the
  // second case the leaf therefore becomes 3, not 12.
  const Case cases[] = {{-1, -1, -1, {12, 12, 12, false}}, {3, -1, 5, {3, 3, 5, true}}, {-1, 4, -1, {12, 4, 12, true}}};
  UserCultivateData plant;
  plant.CropId = 12;
  for (const Case& sample : cases) {
    plant.SetHybridSources(sample.Root, sample.Leaf, sample.FlowerFruit);
    EXPECT_EQ(
        std::tuple(plant.HybridRootCropId, plant.HybridLeafCropId, plant.HybridFlowerFruitCropId, plant.IsHybridPlant),
        sample.Result);
  }
}

TEST_F(PlantModelTest, AStageWithoutAWeightWeighsOne) {
  const ProductionPointConfig production;
  EXPECT_EQ(production.GetStageWeight(2), 3);
  // Weights are indexed from 0, so 3 is the first index past the end. It warns and gives 1, which
  // leaves a product unchanged.
  ExpectWarning("尝试获取无效的阶段权重索引: 3，返回默认值 1");
  EXPECT_EQ(production.GetStageWeight(3), 1);
  EXPECT_EQ(production.GetCoefficientsByMode(ProductionMode(7)).k, 1) << "an unknown protocol counts as Natural";
}

TEST_F(PlantModelTest, GrowthOptionsComeFromTheTables) {
  Crop();
  EXPECT_THAT(GrowthOptionConfig::GetAvailableGrowthTypes(0, 0), ElementsAre(Option::Light, Option::Nutrient));
  EXPECT_THAT(GrowthOptionConfig::GetGrowthOptionOffset(0, 1, Option::Light), ElementsAre(1));
  const auto menu = GrowthOptionConfig::CreateGrowthOptionData(0, 0, Option::Light, 1);
  // The ids are offsets with a gap, 1, 2, 3, 5, so they cannot be computed from a position in the
  // menu.
  EXPECT_THAT(menu->OptionsIdOffset, ElementsAre(1, 2, 3, 5));
  EXPECT_EQ(menu->StageId, 7);
  EXPECT_EQ(menu->ImagePath, "dim.png");
  EXPECT_EQ(menu->GetPlantPerData(), (PlantBaseData{8, 0, 0, 0, -2}));
}

TEST_F(PlantModelTest, ABadCropStopsTheBake) {
  struct Case {
    std::string From;
    std::string To;
    std::string Error;
  };
  const Case cases[] = {
      {R"("plantID": 0)", R"("plantID": 1)", "no other configuration"},
      {R"("Leaf0")", R"("Leaf1")", "Leaf1 must lie in"},
      {R"("Growth Maturity")", R"("Growth")", "Flower has no picture at Maturity"},
      {R"("Maturity S")", R"("Ripe S")", "neither a stage nor a grade"},
      {"crop0/lush", "odd", "every atlas of the Leaf"},
      {R"("branchSpriteName": "B")", R"("branchSpriteName": "b")", "in this order: a, B"},
      {R"("weight": 3)", R"("weight": 0)", "point 4 of the root needs a weight"},
      {R"("weight": 3)", R"("spriteBlacklist": [0])", "may have no blacklist"},
      {"fruits=4", "fruits=0..4", "grade B needs at least one fruit"},
      {"fruits=4", "fruit=4", "Crop0.json:"},
      {R"("Stage": "Growth")", R"("Stage": "Seed")", "no rule for Growth"},
      {"熔火豆", "熔火", "needs a title that ends with 豆"},
  };
  // One case points the leaf at this atlas. It must exist but hold only picture a, so that the
  // complaint is about the atlas and not about a lost file.
  Content.Write("art/odd.svg", R"(<svg data-atlas="true"><symbol id="a" viewBox="0 0 4 4"><g/></symbol></svg>)");
  for (const Case& sample : cases) {
    // Starts again from the sound configuration and overwrites the same file, so just one mistake
    // is present at a time.
    Content.Write("config/Config/CropConfig/Crop0.json", ReplaceAll(ConfigurationOf(0), sample.From, sample.To));
    EXPECT_THAT(Content.Bake(), HasSubstr(sample.Error));
  }
  Content.Write("layouts/GamePool/Prefab/1/Leaf1.xml", R"(<Image name="Leaf0"><PlantNode/><Node/></Image>)");
  Content.Write("tables/Config/Rof/RofCrops.csv",
                "ID,Name,Appearance,Taste,Quality,Storage,Nutrition,StageCount,Icon\n1,瓜,0,0,0,0,0,4,\n");
  // The three messages are expected from a single bake, which therefore collects errors instead of
  // stopping at the first.
  EXPECT_THAT(Content.Bake(), AllOf(HasSubstr("same name"), HasSubstr("no children"), HasSubstr("must have 3 stages")));
}

using CultivationTest = EngineTest;

TEST_F(CultivationTest, ARunGoesThroughThreeStagesAndCountsItsStrategies) {
  const Ref<Account> account = LoadAccount();
  ExpectError("不存在指定植物");
  // Crop 99 does not exist: the error is logged and the plant remains at crop 0.
  account->AccountGameData->UpdateUserGrowthData(99);
  UserCultivateData& plant = *account->AccountGameData->CultivateData;
  EXPECT_EQ(plant.CropId, 0);
  EXPECT_EQ(plant.GetGrowthStage(), GrowthStage::Seed);
  EXPECT_EQ(plant.GrowthOptionLog[Option::Temperature], -1);
  EXPECT_EQ(plant.FinalScore(), plant.PlantAttributes().Sum());

  plant.Compatibilities = {0.2f, 0.6f};
  // Strategy names are matched without regard to case, so "green" and "Green" add up to 2 under
  // GREEN.
  for (const char* strategy : {"green", "RED", "Green"}) {
    EXPECT_FALSE(plant.HasFinalStage());
    plant.SelectAndConfirmStrategy(strategy);
    plant.NextStage();
  }
  EXPECT_TRUE(plant.HasFinalStage());
  EXPECT_EQ(plant.PhaseContext->StrategyUseCounts["GREEN"], 2);
  // Growth, 0.4, equals the mean of the compatibilities 0.2 and 0.6, and health equals the lower
  // one. Asking for both flags below averages them: (0.4 + 0.2) / 2 = 0.3.
  EXPECT_EQ(plant.GetGrowthValue().ToString(), "(成熟度: 1, 生长值: 0.4, 健康值: 0.2)");
  EXPECT_FLOAT_EQ(plant.GetGrowthValue().GetValueWithType(EGrowthValueType::Growth | EGrowthValueType::Health), 0.3f);
  EXPECT_TRUE(account->IsDirty(SaveData::Game));
}

TEST_F(CultivationTest, ACompetitorOfTheTopTierHasOnlyEvolvedFruits) {
  LoadAccount();
  // Filled in by the call with the atlas that was chosen; the fruits must agree with it.
  int atlasIndex = -1;
  const auto skin = PlantDataFactory::CreateCompetitorSkin(2, EPlantMutationTier::Global, 5, "BLUE", atlasIndex);
  // Counted so that a skin without fruit fails, since the checks in the loop would then pass
  // without running.
  int fruits = 0;
  for (const PlantNodeData& part : skin->Nodes()) {
    if (part.NodeType != PlantNodeType::Fruit) continue;
    ++fruits;
    EXPECT_EQ(PackedSpriteIndex::Unpack(part.SpriteIndex).ProtocolCode, 2);
    EXPECT_EQ(PackedSpriteIndex::Unpack(part.SpriteIndex).AtlasIndex, atlasIndex);
  }
  EXPECT_GT(fruits, 0);
}

TEST(SlotRewardConfigTest, TheBakeRefusesAMachineThatCannotGiveTheFirstSeedOrBreakALosingRow) {
  const auto icon = std::make_shared<Sprite>();
  const auto reward = [&](int crop, int weight, bool hasIcon = true) {
    return SlotRewardItem{.CropId = crop, .Weight = weight, .Icon = hasIcon ? icon : nullptr};
  };
  // An empty Refusal marks a list that must be accepted; otherwise it is a part of the expected
  // message.
  struct Case {
    std::vector<SlotRewardItem> Rewards;
    std::string_view Refusal;
  };
  const Case cases[] = {
      {{reward(0, 30), reward(1, 20)}, ""},
      {{reward(0, 30)}, "at least two"},
      {{reward(1, 30), reward(2, 20)}, "crop 0"},
      {{reward(0, 30), reward(1, 0)}, "crop 1 needs a Weight"},
      {{reward(0, 30), reward(1, 20, false)}, "crop 1 needs an Icon"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Refusal);
    SlotRewardConfig config;
    config.RewardList = test.Rewards;
    if (test.Refusal.empty()) {
      EXPECT_NO_THROW(config.OnLoaded());
      continue;
    }
    try {
      config.OnLoaded();
      // Reached only when OnLoaded did not throw.
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& refusal) {
      EXPECT_THAT(refusal.what(), HasSubstr(std::string(test.Refusal)));
    }
  }
}

}  // namespace

}  // namespace sprout
