/*
 * Checks how skill levels are stored, how a level's action text is told to the player, and what
 * those actions do to a plant. The fixture builds a fresh PhaseExecutionContext for each case, has
 * Specialability carry out the actions on it, then reads back price rate, points, stats, evolution
 * chances and tips. The account must be loaded first, since saved skill levels are read from it.
 * The last two tests walk the shipped skill tree: one runs every level, the other compares its
 * numbers with the balance file of the card run.
 */
#include <gmock/gmock.h>

#include "cultivation/engine/config/PlantV3ConfigProvider.h"
#include "cultivation/engine/progression/LevelCurve.h"
#include "framework/actions/ActionReader.h"
#include "game/startup/assets/GameConstConfig.h"
#include "plants/model/UserCultivateData.h"
#include "plants/skills/SkillData.h"
#include "plants/skills/Specialability.h"
#include "support/Accounts.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

using testing::ElementsAre;

TEST(SkillDataTest, KeepsOneStateForEachNode) {
  SkillData data;
  // An empty strategy name stores nothing, which is why the size below is 1 and not 2.
  data.SetSkillLevel("", 3, 1);
  // A negative level is stored as 0, so the node has a state and a name but stays locked.
  data.SetSkillLevel("RED", 3, -2, "火");
  EXPECT_FALSE(data.GetSkillState("RED", 3).value().isUnlocked);
  EXPECT_EQ(data.GetSkillLevel("RED", 3), 0);
  // Setting a level without a name keeps the name given earlier and updates the same entry instead
  // of adding a second one.
  data.SetSkillLevel("RED", 3, 2);
  EXPECT_EQ(data.GetSkillState("RED", 3).value().skillName, "火");
  EXPECT_EQ(data.GetSkillLevel("RED", 3), 2);
  EXPECT_EQ(data.ProtocolSkillLevels.size(), 1u);
  EXPECT_EQ(data.ProtocolSkillLevels["RED"].size(), 1u);

  // A custom number that was not set reads as the caller's default, here 1 for "other".
  data.SetCustomInt("streak", 4);
  EXPECT_EQ(std::pair(data.GetCustomInt("streak", 1), data.GetCustomInt("other", 1)), std::pair(4, 1));
}

TEST(SpecialSkillTest, TellsALevelsEffectsByTheirNames) {
  SpecialSkill skill;
  // Covers the loose forms the reader accepts: a lower-case key, spaces around the equals sign,
  // and a key given twice, where the unreadable x gives way to the 2. The action named X adds no
  // words, because the sentence goes by the action's name and not by its Type.
  skill.levelEffectActions = {"[PartialEvo: rate = 0.125][X:Type=SellPrice,Rate=0.1][PriceMult:Mult=x,Mult=2]",
                              "[SacrificeBuff:Drop=-0.3,Buff=0.15][PartialEvo:Rate=1]"};
  // Level 1 is the first entry of the list. Level 0 has no text, and level 7 of a skill with two
  // levels reads the last entry.
  EXPECT_EQ(skill.GetEffectReadableByLevel(0), "");
  EXPECT_EQ(skill.GetEffectReadableByLevel(1), "局部进化概率 +12.5%，售价倍率 x2");
  EXPECT_EQ(skill.GetEffectReadableByLevel(7), "随机牺牲 1 项属性（降低 30%），其余属性提升 15%，必定局部进化");
}

class SkillEffectTest : public EngineTest {
 protected:
  SkillEffectTest() { LoadAccount(); }

  // Each call replaces the context held by _plant, so a reference returned earlier must not be
  // used after the next call. The default stats have a sum of 120 and a highest value of 40, and
  // the cost is 250; the expected numbers of the price test rest on these.
  PhaseExecutionContext& Plant(PlantBaseData stats = {10, 20, 40, 40, 10}, int points = 3) {
    _plant.PhaseContext = std::make_shared<PhaseExecutionContext>(stats);
    _plant.PhaseContext->TechPoint = points;
    _plant.PhaseContext->StrategyCost = 250;
    return *_plant.PhaseContext;
  }

  // RED and 6 are the strategy and trigger level that come back in the tips, as in
  // "GOLD|85|RED|6|天使轮". The second field of a tip is the amount, which is 0 for a TEXT tip.
  void Apply(std::string_view actions) {
    _skills.ExecuteParsedActions(_plant, ActionReader::ReadActionParsers(actions), 3, "RED", 6);
  }

  Specialability _skills;
  UserCultivateData _plant;
};

TEST_F(SkillEffectTest, PricesGoldAndPoints) {
  // Each row holds the actions, the one tip expected, the price rate and the points afterwards.
  // PriceByMaxStat gives 1 + 40 * 0.5 / 100 = 1.2, VentureCapital 5.9 + 40 * 2 = 85.9 and so 85
  // gold, AdvancePayment 120 * 0.33 = 39.6 and so 39, CostReturn 250 * 0.25 = 62.5 and so 62. A
  // rate of 1 is sure to hit and -1 sure to miss, which takes the chance out of RpCrit. The first
  // row works although its action is named X, because execution also goes by Type.
  const std::tuple<const char*, const char*, float, int> cases[] = {
      {"[X:Type=SellPrice,Rate=0.5]", "TEXT|0|RED|6|精密共鸣", 1.5f, 3},
      {"[FinalPrice:Rate=0.25]", "TEXT|0|RED|6|商业校准", 1.25f, 3},
      {"[PriceMult:Mult=3]", "TEXT|0|RED|6|品牌溢价", 3, 3},
      {"[PriceByMaxStat:Mult=0.5]", "TEXT|0|RED|6|基因专利", 1.2f, 3},
      {"[VentureCapital:Base=5.9,StatMult=2]", "GOLD|85|RED|6|天使轮", 1, 3},
      {"[AdvancePayment:Mult=0.33]", "GOLD|39|RED|6|风险协议", 1, 3},
      {"[CostReturn:Rate=0.25]", "GOLD|62|RED|6|自然共鸣", 1, 3},
      {"[RpCrit:Rate=1,Mult=2.5][RpCrit:Rate=-1,Mult=9]", "RP|5|RED|6|生态暴击", 1, 8},
      {"[RpYield:Rate=0.1][StatBuff:Val=1]", "RP|1|RED|6|光合增产", 1, 4},
  };
  for (const auto& [actions, tip, priceRate, points] : cases) {
    const PhaseExecutionContext& context = Plant();
    Apply(actions);
    // ElementsAre asks for exactly this tip, so the missed RpCrit and the StatBuff in the last two
    // rows must leave none.
    EXPECT_THAT(context.TriggeredSkillTips, ElementsAre(tip));
    EXPECT_FLOAT_EQ(context.SellPriceRate, priceRate) << actions;
    EXPECT_EQ(context.TechPoint, points) << actions;
  }
}

TEST_F(SkillEffectTest, StatsAndEvolutionChances) {
  const PlantBaseData poor{10, 20, 40, 40, 10};
  const PlantBaseData gradeS{170, 100, 100, 100, 100};
  // Each row holds the actions, the stats before and after, and the global evolution chance. Win
  // rates of 1 and -1 force the outcome. A buff is added to 1: WinBuff 99 multiplies by 100, and
  // 10 * 100 is then held at 999. SRoulette uses BaseWin for the poor plant and SWin for the grade
  // S one, whose stats a win leaves alone; for the poor plant the first of the two stats at 40
  // rises to 165.
  const std::tuple<const char*, PlantBaseData, PlantBaseData, float> cases[] = {
      {"[ChaosFluctuate:WinRate=1,WinBuff=1]", poor, poor * 2, 0.25f},
      {"[ChaosFluctuate:WinRate=-1,LoseBuff=-0.5]", poor, poor * 0.5f, 0.25f},
      {"[AbyssRebirth:WinRate=1,WinBuff=99]", poor, {999, 999, 999, 999, 999}, 1},
      {"[AbyssRebirth:WinRate=-1,LoseBuff=-0.5]", poor, poor * 0.5f, 0.25f},
      {"[AbyssRebirth:WinRate=1,WinBuff=99]", gradeS, gradeS, 0.25f},
      {"[SRoulette:BaseWin=1,SWin=-1,WinGEvo=0.5]", poor, {10, 20, 165, 40, 10}, 0.75f},
      {"[SRoulette:BaseWin=-1,SWin=1,WinGEvo=0.5]", gradeS, gradeS, 0.75f},
      {"[SRoulette:BaseWin=-1,LoseBuff=-0.5]", poor, poor * 0.5f, 0},
  };
  for (const auto& [actions, before, after, chance] : cases) {
    const PhaseExecutionContext& context = Plant(before);
    // A chance of 0.25 is set first, so a row can tell a chance that was left alone (0.25) from
    // one raised by 0.5 (0.75), one made certain (1) and one wiped out (0).
    Apply(std::string("[GlobalEvo:Rate=0.25]") + actions);
    EXPECT_EQ(context.PlantData, after) << actions;
    EXPECT_EQ(context.GlobalEvolutionProbability, chance) << actions;
  }
  const PhaseExecutionContext& context = Plant({10, 10, 10, 10, 10});
  Apply("[SacrificeBuff:Drop=-0.5,Buff=1]");
  // One stat falls from 10 to 5 and the other four double to 20, so the sum is 5 + 80 = 85. The
  // sum is compared because the stat that falls is picked at random.
  EXPECT_EQ(context.PlantData.Sum(), 85);
}

TEST_F(SkillEffectTest, SkillsRunAtTheirSavedLevelAndTheBondAtLeastAtOne) {
  const PhaseExecutionContext& context = Plant();
  // No level of this skill is saved yet, so running it changes nothing.
  _skills.ExecuteSpecialSkillEffect(_plant, "GREEN", 10, 3);
  EXPECT_EQ(context.GlobalEvolutionProbability, 0);
  Account::Instance()->AccountGameData->SkillTreeData->SetSkillLevel("GREEN", 10, 2);
  _skills.ExecuteSpecialSkillEffect(_plant, "GREEN", 10, 3);
  EXPECT_EQ(context.GlobalEvolutionProbability, 0.15f);

  // The bond has no saved level either but still runs as if at level 1, paying 25 gold out of the
  // cost of 250. The lower-case name in the next call adds no second tip, while the unknown PINK
  // throws.
  _skills.SpecialSkillEffect(_plant, "GREEN");
  _skills.SpecialSkillEffect(_plant, "green");
  EXPECT_THAT(context.TriggeredSkillTips, ElementsAre("GOLD|25|GREEN|0|自然共鸣"));
  EXPECT_THROW(_skills.ExecuteSpecialSkillEffect(_plant, "PINK", 3, 3), std::invalid_argument);
}

TEST_F(SkillEffectTest, EveryShippedLevelHasAPriceATextOfItsOwnAndAnEffect) {
  for (const std::string name : {"GREEN", "BLUE", "RED"}) {
    const StrategySkills& group = *GameConstConfig::Instance()->SkillTreeConfig->GetStrategyGroup(name);
    EXPECT_TRUE(group.bondSkill->IsPhaseMatch(2));
    for (const auto& skill :
         {group.bondSkill, group.FindSpecialSkill(3), group.FindSpecialSkill(6), group.FindSpecialSkill(10)}) {
      // A missing skill ends the test here, because the lines below dereference it.
      ASSERT_TRUE(skill);
      SCOPED_TRACE(skill->skillName);
      EXPECT_THAT(skill->upgradeRpCosts, testing::Each(testing::Ge(1)));
      // There must be one action text per level, or the lookup by level - 1 below would run out of
      // entries.
      EXPECT_EQ(std::ssize(skill->levelEffectActions), skill->MaxLevel());
      for (int level = 1; level <= skill->MaxLevel(); ++level) {
        // Level 0 reads as an empty text, so at level 1 this also proves that there is a text at
        // all.
        EXPECT_NE(skill->GetEffectReadableByLevel(level), skill->GetEffectReadableByLevel(level - 1));
        const PhaseExecutionContext& context = Plant();
        Apply(skill->levelEffectActions.at(size_t(level - 1)));
        // An effect may show as a tip or as a chance of evolution, so the three are summed and any
        // one of them is enough.
        EXPECT_GT(
            float(context.TriggeredSkillTips.size()) + context.PartialEvolutionProbability + context.GetEvolution(), 0);
      }
    }
  }
}

// The card run takes these numbers from its balance file, and the tip window tells them from the action texts.
TEST_F(SkillEffectTest, EveryShippedLevelTellsTheNumbersThatTheCardRunUses) {
  // Held for the whole test, because run refers into the configuration it points to.
  const auto balance = PlantV3ConfigProvider().GetActiveConfig();
  const PlantV3SkillSystemConfig& run = balance->skillSystem;
  using Curve = std::vector<float>;
  // The trait bonuses are whole numbers, so they are copied into floats to fit the same table as
  // the other curves.
  const auto traitWeights = [](const PlantV3ProtocolSkillConfig& protocol) {
    const std::vector<int>& bonuses = protocol.resonance.traitWeightBonusByLevel;
    return Curve(bonuses.begin(), bonuses.end());
  };
  // Trigger level 0 stands for the bond skill. The cap of CashOutBonus is a single number in the
  // balance file, so it goes in as a curve of one value.
  const struct {
    std::string_view Strategy;
    int TriggerLevel;
    std::string_view Action;
    std::string_view Key;
    Curve Values;
  } Cases[] = {
      {"GREEN", 0, "TraitWeight", "Bonus", traitWeights(run.natural)},
      {"GREEN", 3, "BlindPressure", "Research", run.natural.lv3.researchBonusPctByLevel},
      {"GREEN", 6, "ResearchByCard", "Mult", run.natural.lv6.cardValueMultiplierByLevel},
      {"GREEN", 6, "PartialEvo", "Rate", run.natural.lv6.partialEvolutionChanceByLevel},
      {"GREEN", 10, "BlindRetain", "Ratio", run.natural.lv10.blindRetainRatioByLevel},
      {"GREEN", 10, "GlobalEvo", "Rate", run.natural.lv10.globalEvolutionChanceByLevel},
      {"BLUE", 0, "TraitWeight", "Bonus", traitWeights(run.precision)},
      {"BLUE", 3, "DealerBustBonus", "Research", run.precision.lv3.researchBonusPctByLevel},
      {"BLUE", 6, "GoldByCard", "Mult", run.precision.lv6.cardValueMultiplierByLevel},
      {"BLUE", 6, "PartialEvo", "Rate", run.precision.lv6.partialEvolutionChanceByLevel},
      {"BLUE", 10, "ScoreGold", "Rate", run.precision.lv10.scoreGoldPctByLevel},
      {"BLUE", 10, "GlobalEvo", "Rate", run.precision.lv10.globalEvolutionChanceByLevel},
      {"RED", 0, "TraitWeight", "Bonus", traitWeights(run.extreme)},
      {"RED", 3, "CashOutBonus", "PerRound", run.extreme.lv3.cashoutBonusPerRoundByLevel},
      {"RED", 3, "CashOutBonus", "Cap", {run.extreme.lv3.cashoutBonusCap}},
      {"RED", 6, "ExtremeCrit", "Chance", run.extreme.lv6.critChanceByLevel},
      {"RED", 6, "ExtremeCrit", "Bonus", run.extreme.lv6.critBonusPctByLevel},
      {"RED", 6, "PartialEvo", "Rate", run.extreme.lv6.partialEvolutionChanceByLevel},
      {"RED", 10, "EmberMultiplier", "Rate", run.extreme.lv10.bonusMultiplierPctByLevel},
      {"RED", 10, "GlobalEvo", "Rate", run.extreme.lv10.globalEvolutionChanceByLevel},
  };
  const SkillTreeConfig& trees = *GameConstConfig::Instance()->SkillTreeConfig;
  for (const auto& [strategy, triggerLevel, name, key, values] : Cases) {
    const StrategySkills& group = *trees.GetStrategyGroup(strategy);
    const auto skill = triggerLevel == 0 ? group.bondSkill : group.FindSpecialSkill(triggerLevel);
    ASSERT_TRUE(skill);
    for (int level = 1; level <= skill->MaxLevel(); ++level) {
      SCOPED_TRACE(fmt::format("{} {}.{} at level {}", skill->skillName, name, key, level));
      // Kept in a variable because action is an iterator into it.
      const std::vector<ActionParser> actions = skill->GetParsedActionsByLevel(level);
      const auto action = std::ranges::find(actions, name, &ActionParser::ActionName);
      ASSERT_NE(action, actions.end());
      // A missing argument reads as -1, so it cannot pass for a true value of 0.
      EXPECT_FLOAT_EQ(Specialability::GetArgFloat(*action, key, -1), ReadCurveFromLevelOne(values, level));
    }
  }
}

}  // namespace
}  // namespace sprout
