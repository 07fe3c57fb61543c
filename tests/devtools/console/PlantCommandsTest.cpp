/*
 * Calls the plantset, forcechip and clear-plant console commands as plain functions and checks
 * both the text they answer and the saved cultivation they leave behind. A cultivation is either
 * one by strategies, begun with BeginStrategies, or a V3 run, begun with the fixture's Begin, and
 * the same words act differently on each. On strategies plantset rewrites the stats in the phase
 * context; on a run it sets override fields, leaves the current plant data alone, and the
 * settlement obeys the overrides later. forcechip needs a run and decides the chip drawn in phase
 * 2 or, once that phase is done, replaces the chip already held.
 */
#include <gmock/gmock.h>

#include "cultivation/engine/chips/PlantV3ProtocolChipCatalog.h"
#include "cultivation/engine/settlement/PlantV3ResultUtility.h"
#include "devtools/console/GMCommands.h"
#include "game/startup/assets/GameConstConfig.h"
#include "plants/strategy/PlantStrategySystem.h"
#include "support/RunTest.h"

namespace sprout {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using Words = std::vector<std::string>;

class PlantCommandsTest : public RunTest {
 protected:
  // The words are those that follow the command's name in the console, so "plantset quality s"
  // becomes {"quality", "s"}.
  static std::string PlantSet(Words words) { return GMCommands::PlantSet(words); }
  static std::string Chip(Words words) { return GMCommands::ForceProtocolChip(words); }

  // A cultivation by strategies, at its first stage.
  static UserCultivateData& BeginStrategies() {
    // This has to come first: it makes the record that the next line dereferences. The returned
    // reference is good until that record is cleared or replaced.
    Saved().UpdateUserGrowthData(0);
    return *Saved().CultivateData;
  }
  // Neither pointer is checked, so a cultivation with a phase context must have been started
  // before this is called.
  static PhaseExecutionContext& Context() { return *Saved().CultivateData->PhaseContext; }
  // Lists the stats in the order in which plantset attr takes them, so one comparison of vectors
  // covers all five.
  static std::vector<float> Stats(const PlantBaseData& stats) {
    return {stats.Appearance, stats.Taste, stats.Quality, stats.Storage, stats.Nutrition};
  }
};

TEST_F(PlantCommandsTest, WithoutAPlantEachCommandRefusesAndChangesNothing) {
  Saved().CultivateData = nullptr;
  EXPECT_EQ(GMCommands::ClearPlant({}), "<color=red>拦截：当前没有培育数据，无法清除！</color>");
  EXPECT_EQ(PlantSet({"quality", "s"}), "<color=red>拦截：当前没有培育中的植物！</color>");
  EXPECT_EQ(Chip({"list"}), "<color=red>当前没有 V3 培育数据，请先进入 V3 培育。</color>");
  EXPECT_EQ(GMCommands::BuildPlantSetStatus(), "<color=yellow>当前没有正在培育的植物。</color>");
  EXPECT_FALSE(Saved().CultivateData);

  // A plant grown by strategies is enough for clearing, but forcechip still refuses it with the
  // same answer as when there is no plant.
  BeginStrategies();
  EXPECT_EQ(Chip({"clear"}), "<color=red>当前没有 V3 培育数据，请先进入 V3 培育。</color>");
  EXPECT_EQ(GMCommands::ClearPlant({}), "<color=White>成功：已清除当前培育的植物数据！</color>");
  EXPECT_FALSE(Saved().CultivateData);
}

// The whole part of the total is divided by five and the remainder is handed out one point at a
// time from the first stat. 23 gives 4 each with 3 left over, so the first three get 5; 22.5 is
// shared as 22, leaving 2 over. A negative total gives zeros instead of negative stats.
TEST_F(PlantCommandsTest, BalancedStatsShareTheTotalFromTheFirstStatOn) {
  for (const auto& [total, expected] : {std::pair(23.0f, std::vector<float>{5, 5, 5, 4, 4}),
                                        {22.5f, {5, 5, 4, 4, 4}},
                                        {-7, {0, 0, 0, 0, 0}},
                                        {0, {0, 0, 0, 0, 0}}}) {
    EXPECT_EQ(Stats(GMCommands::BuildBalancedPlantData(total)), expected) << total;
  }
}

TEST_F(PlantCommandsTest, EachQualityPresetGradesAsItsQuality) {
  const MvpGameGlobalConfig& config = *GameConstConfig::Instance()->GlobalConfig();
  for (const EQualityLevel quality :
       {EQualityLevel::D, EQualityLevel::C, EQualityLevel::B, EQualityLevel::A, EQualityLevel::S}) {
    const PlantBaseData preset = GMCommands::BuildQualityPreset(quality);
    // The preset is graded by the game's own price calculation, so a preset that no longer fits
    // the configured thresholds fails here.
    EXPECT_EQ(PlantStrategySystem::Instance()->CalculatePrice(preset).Quality, quality) << EnumName(quality);
  }
  const PlantBaseData s = GMCommands::BuildQualityPreset(EQualityLevel::S);
  // An S preset puts a single stat exactly on the S threshold. The other four stay at least one
  // point below it and never drop under 1.
  EXPECT_EQ(s.Appearance, float(config.sLevelThreshold));
  for (const float other : {s.Taste, s.Quality, s.Storage, s.Nutrition}) {
    EXPECT_GE(other, 1);
    EXPECT_LE(other, float(config.sLevelThreshold - 1));
  }
}

TEST_F(PlantCommandsTest, QualityOnStrategiesWritesEveryLayerOfTheStatsAndReportsThem) {
  BeginStrategies();
  // Evolution is switched on beforehand with a nonzero atlas index, so the checks at the end can
  // tell a real reset from values that were zero all along.
  Context().IsGlobalEvolution = true;
  Context().EvolutionAtlasIndex = 3;
  // The upper-case word shows that subcommands are matched without regard to case.
  const std::string answer = PlantSet({"QUALITY", "s"});
  EXPECT_THAT(answer,
              StartsWith("<color=#00FF88>已按评级模板写入当前植物真实属性。</color>\n<color=#00FF88>当前植物调试状态"));
  EXPECT_THAT(answer, HasSubstr("<color=white>评级：S</color>\n"));
  const PlantBaseData preset = GMCommands::BuildQualityPreset(EQualityLevel::S);
  // The context keeps the stats in several layers, from the base up to those after the base
  // strategy. If one of them kept its old value, the stats would disagree depending on which layer
  // is read.
  for (const PlantBaseData* layer :
       {&Context().BaseAttributes, &Context().PlantData, &Context().PreStrategyData, &Context().PostBaseStrategyData}) {
    EXPECT_EQ(*layer, preset);
  }
  EXPECT_FALSE(Context().IsGlobalEvolution);
  EXPECT_EQ(Context().EvolutionAtlasIndex, 0);
  // The previews were rolled again from the new stats.
  EXPECT_FALSE(Context().StrategyResults.empty());
}

TEST_F(PlantCommandsTest, BadWordsOnStrategiesAnswerAndChangeNothing) {
  BeginStrategies();
  // This is a copy, not a reference, so it still holds the old values if a refused command writes
  // to the context.
  const PhaseExecutionContext before = Context();
  const std::string attrUsage = "<color=yellow>用法: plantset attr <外观> <美味> <品质> <存储> <营养></color>";
  const std::string badAttr = "<color=red>属性设置失败：五个属性都需要是有效数字。</color>";
  const std::string badChance = "<color=red>进化概率设置失败：请输入 0~1 的数字。</color>";
  // Each row pairs the words with their exact answer. Too few words bring the usage text, while
  // the right number of words with a bad value brings an error. "auto" is refused here although a
  // V3 run accepts it. "nan" and "inf" are refused like "x", so that no stat or chance can become
  // a value that breaks later arithmetic.
  for (const auto& [words, answer] : std::vector<std::pair<Words, std::string>>{
           {{"quality"}, "<color=yellow>用法: plantset quality <d/c/b/a/s></color>"},
           {{"quality", "auto"}, "<color=red>无效评级：请输入 d / c / b / a / s</color>"},
           {{"quality", "x"}, "<color=red>无效评级：请输入 d / c / b / a / s</color>"},
           {{"attr", "1", "2", "3", "4"}, attrUsage},
           {{"attr", "1", "2", "x", "4", "5"}, badAttr},
           {{"attr", "1", "2", "nan", "4", "5"}, badAttr},
           {{"attr", "1", "2", "3", "inf", "5"}, badAttr},
           {{"evo", "sideways"}, "<color=red>无效进化模式：请输入 off / partial / global</color>"},
           {{"evochance", "0.5"}, "<color=yellow>用法: plantset evochance <整体概率0-1> <局部概率0-1></color>"},
           {{"evochance", "NaN", "0"}, badChance},
           {{"evochance", "0", "-Infinity"}, badChance},
           {{"grow"},
            "<color=yellow>用法: plantset [show|quality <d/c/b/a/s>|attr <外观> <美味> <品质> <存储> "
            "<营养>|evo <off/partial/global>|evochance <整体概率> <局部概率>]</color>"},
       }) {
    EXPECT_EQ(PlantSet(words), answer) << words.front();
  }
  EXPECT_EQ(Context().PlantData, before.PlantData);
  EXPECT_EQ(Context().GlobalEvolutionProbability, before.GlobalEvolutionProbability);
}

TEST_F(PlantCommandsTest, StatsAndChancesOnStrategiesAreWrittenAndChancesKeptWithinOne) {
  BeginStrategies();
  // The answer shows each stat rounded down while the stored one keeps its fraction: 20.5 is
  // displayed as 20, and further below -0.5 is displayed as -1. The display uses 64-bit whole
  // numbers, which is why 3e9 is printed in full and 1e30 stops at the largest such number.
  EXPECT_THAT(PlantSet({"attr", "10", "20.5", "30", "40", "50"}),
              HasSubstr("五维：外观 10 / 美味 20 / 品质 30 / 存储 40 / 营养 50"));
  EXPECT_EQ(Stats(Context().PlantData), (std::vector<float>{10, 20.5f, 30, 40, 50}));
  // Stats beyond the whole numbers are shown at the largest.
  EXPECT_THAT(PlantSet({"attr", "1e30", "-1e30", "-0.5", "0", "3e9"}),
              HasSubstr("五维：外观 9223372036854775807 / 美味 -9223372036854775808 / 品质 -1 / 存储 0 / 营养 "
                        "3000000000"));

  // Chances outside 0 to 1 are clamped, not refused: 2 becomes 1 and -1 becomes 0.
  EXPECT_THAT(PlantSet({"evochance", "2", "-1"}), HasSubstr("进化：整体进化（整体 1，局部 0）"));
  EXPECT_EQ(Context().GlobalEvolutionProbability, 1);
  EXPECT_EQ(Context().PartialEvolutionProbability, 0);
  // Choosing a mode overwrites both chances, so the 1 and 0 set just above do not survive. Partial
  // means 0 and 0.6, and off means 0 and 0.
  EXPECT_THAT(PlantSet({"evo", "partial"}), HasSubstr("进化：局部进化概率 60%（整体 0，局部 0.6）"));
  // "evolution" and "none" are accepted as other spellings of "evo" and "off".
  EXPECT_THAT(PlantSet({"evolution", "none"}), HasSubstr("进化：关闭（整体 0，局部 0）"));
}

TEST_F(PlantCommandsTest, OnARunOnlyTheOverridesChangeAndTheSettlementObeysThem) {
  Begin();
  // Copied before any command, to prove that forcing a grade leaves the plant's own data as it
  // was.
  const PlantV3Data plant = Run().CurrentPlantData;
  EXPECT_THAT(PlantSet({"quality", "s"}), StartsWith("<color=#00FF88>已将 V3 最终评级强制设为 S级。</color>\n"));
  EXPECT_TRUE(Run().HasForcedFinalQuality);
  EXPECT_EQ(Run().ForcedFinalQuality, PlantV3Rank::S);
  EXPECT_EQ(Run().CurrentPlantData, plant);
  EXPECT_THAT(PlantSet({"evo", "full"}), HasSubstr("<color=white>GM 进化覆盖：强制完全进化</color>"));
  EXPECT_EQ(Run().ForcedEvolutionMode, PlantV3GmEvolutionMode::Global);
  // Finding the text at position 0 means that the answer begins with it. On a run evochance yields
  // just a notice that the word is no longer used.
  EXPECT_EQ(PlantSet({"evochance", "1", "1"}).find("<color=yellow>V3 已不再使用 evochance"), 0u);

  // The settlement needs a run whose protocol is finished. The grade is forced again right before
  // it and then read back from the saved record, where the V3 rank S must come out as the quality
  // level S.
  FinishProtocol(ProtocolType::Natural);
  PlantSet({"quality", "s"});
  ASSERT_TRUE(Host.ExecuteSettlement());
  PlantV3ResolvedResult settled;
  ASSERT_TRUE(PlantV3ResultUtility::TryResolve(*Saved().CultivateData, settled));
  EXPECT_EQ(settled.Quality, EQualityLevel::S);
}

TEST_F(PlantCommandsTest, OnARunAutoQualityAndAttrOffUndoTheirOverrides) {
  Begin();
  PlantSet({"quality", "a"});
  EXPECT_THAT(PlantSet({"quality", "auto"}), StartsWith("<color=#00FF88>V3 最终评级已恢复为自然结果。</color>\n"));
  EXPECT_FALSE(Run().HasForcedFinalQuality);

  const std::string usage =
      "<color=yellow>用法：plantset attr <外观> <味道> <质量> <存储> <营养> 或 plantset attr clear</color>";
  // As on strategies, the number of words is checked before their values: four numbers bring the
  // usage text, whereas five words ending in "Infinity" bring the error about numbers. Neither may
  // leave a snapshot behind.
  EXPECT_EQ(PlantSet({"attr", "1", "2", "3", "4"}), usage);
  EXPECT_EQ(PlantSet({"attr", "1", "2", "3", "4", "Infinity"}),
            "<color=red>最终五维覆盖参数无效，请输入数字。</color>");
  EXPECT_FALSE(Run().HasForcedFinalSnapshot);
  // Unlike the strategies status, the status of a run keeps fractions, so 1.25 is shown as it was
  // typed.
  EXPECT_THAT(PlantSet({"attr", "1.25", "2", "3", "4", "5"}),
              HasSubstr("GM 五维覆盖：外观 1.25 / 味道 2 / 质量 3 / 存储 4 / 营养 5"));
  EXPECT_TRUE(Run().HasForcedFinalSnapshot);
  // "off" works like the "clear" named in the usage text. Besides dropping the flag it returns the
  // snapshot to default stats, so no old numbers linger under a cleared flag.
  EXPECT_THAT(PlantSet({"attr", "off"}), StartsWith("<color=#00FF88>已清除 V3 最终五维覆盖。</color>\n"));
  EXPECT_FALSE(Run().HasForcedFinalSnapshot);
  EXPECT_EQ(Run().ForcedFinalSnapshot, PlantBaseData());

  // Two different overrides are set so that the single reset has to clear both of them.
  PlantSet({"quality", "b"});
  PlantSet({"evo", "off"});
  EXPECT_THAT(PlantSet({"reset"}), HasSubstr("GM 评级覆盖：自然结果"));
  EXPECT_FALSE(Run().HasGmOverride());
}

TEST_F(PlantCommandsTest, AChipForcedBeforeTheRouletteIsTheOneItDraws) {
  Begin();
  // A chip already held is planted here to show that forcing another one empties the list, leaving
  // the draw to fill it.
  Run().ProtocolChipStates.push_back({.ChipId = "chip_common_fruit_boost", .RemainingUses = 1});
  // Words that are not an ID are read as a series and a rarity. They are enough on their own when
  // just one chip fits both.
  const std::string answer = Chip({"natural", "rainbow"});
  EXPECT_THAT(answer,
              StartsWith("<color=#00FF88>已指定下次 P2 抽中协议芯片：自然虹彩 (chip_natural_rainbow)。</color>\n"));
  EXPECT_THAT(answer, HasSubstr("下次 P2 指定：自然虹彩 (chip_natural_rainbow, Natural/Rainbow)"));
  EXPECT_EQ(Run().ForcedProtocolChipId, "chip_natural_rainbow");
  EXPECT_TRUE(Run().ProtocolChipStates.empty());

  // The phases must run in this order. The asserts stop the test at a failed phase, because the
  // lines below dereference the result of phase 2.
  ASSERT_TRUE(Host.ExecutePhase1()->Success);
  ASSERT_TRUE(Host.ExecutePhase2()->Success);
  // The forced ID has to arrive in two places: in the result of the phase and in the list of chips
  // the run holds.
  EXPECT_EQ(Run().Phase2Result->ProtocolChipId, "chip_natural_rainbow");
  EXPECT_EQ(Run().ProtocolChipStates.at(0).ChipId, "chip_natural_rainbow");
}

TEST_F(PlantCommandsTest, AChipForcedAfterTheRouletteReplacesTheRunsChipAtOnce) {
  Begin();
  ASSERT_TRUE(Host.ExecutePhase1()->Success);
  ASSERT_TRUE(Host.ExecutePhase2()->Success);
  // With phase 2 over there is no draw left to steer, so the command swaps the chip at once. A
  // full ID is matched without regard to case.
  const std::string answer = Chip({"CHIP_EXTREME_RAINBOW"});
  EXPECT_THAT(answer,
              StartsWith("<color=#00FF88>本局 P2 已完成，已直接替换当前协议芯片为：极限虹彩 (chip_extreme_rainbow)"));
  const PlantV3ProtocolChipDefinition& chip = *PlantV3ProtocolChipCatalog::Get("chip_extreme_rainbow");
  ASSERT_EQ(Run().ProtocolChipStates.size(), 1u);
  // The new chip starts with its full number of uses from the catalog, and nothing stays pending
  // that could force a later draw.
  EXPECT_EQ(Run().ProtocolChipStates[0].ChipId, chip.Id);
  EXPECT_EQ(Run().ProtocolChipStates[0].RemainingUses, chip.InitialUses);
  EXPECT_TRUE(Run().ForcedProtocolChipId.empty());
  // The trait belongs to the chip and is stored in the run, in its plant data and in the result of
  // phase 2. All three must change together, or parts of the run would disagree about the trait.
  EXPECT_EQ(Run().Trait, TraitType::Extreme);
  EXPECT_EQ(Run().CurrentPlantData.Trait, TraitType::Extreme);
  EXPECT_EQ(Run().Phase2Result->ProtocolChipName, chip.Name);
  EXPECT_EQ(Run().Phase2Result->ResultData.Trait, TraitType::Extreme);

  // A chip is also found by its displayed name. This one brings no trait, so the Extreme left by
  // the previous chip has to be taken back to None.
  Chip({"枝叶强化"});
  EXPECT_EQ(Run().ProtocolChipStates[0].ChipId, "chip_common_leaf_boost");
  EXPECT_EQ(Run().Trait, TraitType::None);
}

TEST_F(PlantCommandsTest, AChipThatIsNotOneAnswersAndForcesNothing) {
  Begin();
  // When several chips fit, none is chosen: the answer lists the candidates with their full IDs.
  EXPECT_EQ(Chip({"common", "laser"}),
            "<color=yellow>匹配到多个芯片，请改用完整 ID：</color>\n"
            "chip_common_energy_ray | 能量照射\nchip_common_extra_fertilizer | 充足养分");
  // A known series and rarity followed by a word that fits no chip gets its own answer, different
  // from the one below for words that name no series at all.
  EXPECT_EQ(Chip({"common", "normal", "nothing"}), "<color=red>该系列/稀有度没有匹配的协议芯片。</color>");
  EXPECT_EQ(Chip({"no", "such", "chip"}),
            "<color=red>未找到协议芯片。可用 forcechip list 查看 ID，或使用 forcechip natural rainbow。</color>");
  EXPECT_TRUE(Run().ForcedProtocolChipId.empty());

  // Series and rarity may be given in Chinese, and a third word then narrows the matches down to
  // one chip, again ignoring case.
  Chip({"普通", "普通", "ROOT"});
  EXPECT_EQ(Run().ForcedProtocolChipId, "chip_common_root_boost");
  EXPECT_THAT(Chip({"reset"}), StartsWith("<color=#00FF88>已清除协议芯片 GM 指定。</color>\n"));
  EXPECT_TRUE(Run().ForcedProtocolChipId.empty());
  EXPECT_THAT(Chip({}), HasSubstr("<color=white>下次 P2 指定：无</color>"));

  const std::string list = Chip({"list"});
  EXPECT_THAT(list,
              StartsWith("<color=#88DDFF>协议芯片列表</color>\nchip_common_leaf_boost | 枝叶强化 | Common/Normal\n"));
  // The heading ends in a line break and the last chip does not, so the number of breaks equals
  // the number of chips in the catalog.
  EXPECT_EQ(std::ranges::count(list, '\n'), std::ssize(PlantV3ProtocolChipCatalog::All()));
}

TEST_F(PlantCommandsTest, TextComparisonsIgnoreCaseAndAnEmptyTextContainsNothing) {
  EXPECT_TRUE(GMCommands::ContainsIgnoreCase("RootBaseScoreBoostChip", "boost"));
  // An empty search text counts as not contained, even in another empty text. The usual substring
  // rule would say that it matches everything, and an empty word would then select every chip.
  EXPECT_FALSE(GMCommands::ContainsIgnoreCase("RootBaseScoreBoostChip", ""));
  EXPECT_FALSE(GMCommands::ContainsIgnoreCase("", ""));
  EXPECT_TRUE(GMCommands::EqualsIgnoreCase("Chip_A", "cHIP_a"));
  EXPECT_EQ(GMCommands::ConvertToPlantV3Rank(EQualityLevel(0)), PlantV3Rank::D);
  EXPECT_EQ(GMCommands::ConvertToPlantV3Rank(EQualityLevel::A), PlantV3Rank::A);
}

}  // namespace
}  // namespace sprout
