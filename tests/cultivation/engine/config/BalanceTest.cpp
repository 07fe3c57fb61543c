/*
 * Checks the path of the balance settings from an authored JSON file through the bake into a
 * package, and from there into the providers and the chip catalogue. Most tests write a small file
 * of their own, bake it and start the game on the result. They cover defaults, repairs, refusals
 * and the messages that the bake gives. The last test loads the real package instead and compares
 * its numbers with limits that other parts of the game depend on.
 */
#include <algorithm>

#include "bake/RunChecks.h"
#include "cultivation/engine/autoskip/PlantV3ProtocolAutoSkipConfigProvider.h"
#include "cultivation/engine/chips/PlantV3ProtocolChipCatalog.h"
#include "cultivation/engine/config/PlantV3ConfigProvider.h"
#include "cultivation/engine/progression/PlantV3ProgressionResolver.h"
#include "game/startup/assets/DefaultPackage.h"
#include "support/Content.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr const char* BalanceFile = "config/Config/PlantV3/_active-config.json";
constexpr const char* ChipFile = "config/Config/ScriptObject/PlantV3ProtocolChipConfig.json";
// Level 0 needs no purchase, so ten upgrade costs lead to level 10, while loops over the levels
// run eleven times.
constexpr int TopLevel = 10;

class BalanceTest : public EngineTest {
 protected:
  // Starts the game with nothing but this file, and what was written before.
  void Ship(const std::string& name, std::string_view text) {
    Restart();
    Content.Write(name, text);
    // A failed assertion here leaves only this helper, not the test that called it, and the
    // package is then not switched.
    ASSERT_EQ(Content.Bake(), "");
    UseShippedPackage();
  }

  TestContent Content;
};

TEST_F(BalanceTest, TheFileIsRepairedAndReadOnce) {
  Ship(BalanceFile, R"({"config": {
    "unheardOf": 1,
    "p1": {"cardCountMin": 0, "cardCountMax": 2},
    "p2": {"multipliers": []},
    "protocols": {"extreme": {"cashoutMinRounds": 5, "maxRounds": 0, "entryCostFactor": -1}},
    "progression": {"lab": {"cardRanges": [{"minLevel": 4, "maxLevel": 2, "minCards": 7}]}},
    "skillSystem": {"precision": {"lv6": {"cardValueMultiplierByLevel": [9], "basePartialEvolutionChance": 3}}}}})");
  PlantV3ConfigProvider provider;
  const auto config = provider.GetActiveConfig();
  // Comparing the pointers proves that the second call returns the object already built.
  EXPECT_EQ(provider.GetActiveConfig(), config);
  EXPECT_EQ(config->p1.cost, 20);
  // Values out of range are replaced and not refused. The limits of 0 and 2 cards end with a
  // maximum of 3, and a cost that is left out takes its default of 20.
  EXPECT_EQ(config->p1.cardCountMax, 3);
  EXPECT_THAT(config->p2.multipliers, ElementsAre(1));
  EXPECT_EQ(config->protocols.extreme.cashoutMinRounds, 3);
  EXPECT_EQ(config->protocols.extreme.entryCostFactor, 1);
  // An upper bound below its lower one is raised to it: levels 4 to 2 become 4 to 4. The missing
  // maxCards likewise follows minCards to 7.
  EXPECT_EQ(config->progression.lab.cardRanges[0].maxLevel, 4);
  EXPECT_EQ(config->progression.lab.cardRanges[0].maxCards, 7);

  const Lv6SkillRuntimeConfig& skill = config->skillSystem.precision.lv6;
  EXPECT_THAT(skill.cardValueMultiplierByLevel, ElementsAre(9));
  // A chance of 3 is cut to 1, while the authored list beside it stays as written. The suits were
  // left out, and their default depends on the protocol: precision has some, extreme has none.
  EXPECT_EQ(skill.basePartialEvolutionChance, 1);
  EXPECT_THAT(skill.unlockedSuitsByLevel.at(1).suits, ElementsAre(CardSuit::Root, CardSuit::Leaf));
  EXPECT_TRUE(config->skillSystem.extreme.lv6.unlockedSuitsByLevel.empty());
}

TEST_F(BalanceTest, AMissingOrDamagedFileIsRefusedWithItsReason) {
  // Each call makes a new provider, so settings kept from an earlier load cannot hide a failure.
  const auto load = [] { PlantV3ConfigProvider().GetActiveConfig(); };
  Ship("config/Other.txt", "");
  EXPECT_THAT(load, ThrowsMessage<std::runtime_error>(HasSubstr("未找到 V3 配置资源")));
  EXPECT_THAT([] { PlantV3ProtocolAutoSkipConfigProvider().GetConfig(); },
              ThrowsMessage<std::runtime_error>(HasSubstr("未找到协议跳过配置")));
  // Neither a file without its config object nor a number written as text is repaired; both stop
  // the load.
  for (const char* text : {"{}", R"({"config": {"p1": {"cost": "20"}}})"}) {
    Ship(BalanceFile, text);
    EXPECT_THAT(load, ThrowsMessage<std::runtime_error>(HasSubstr("解析 V3 配置失败")));
  }
}

TEST_F(BalanceTest, TheBakeNamesTheKeyThatIsWrong) {
  // The checks must join the plan before the bake. Ship bakes without them, which is how an
  // unknown key could pass in the first test.
  AddRunChecks(Content.Plan);
  // The line break puts the bad cost on the second line, which the message must name.
  Content.Write(BalanceFile, "{\"config\": {\n\"p1\": {\"cost\": \"20\"}}}");
  EXPECT_THAT(Content.Bake(), testing::ContainsRegex("_active-config.json:2.*cost: expected a number"));
  Content.Write(BalanceFile, R"({"config": {"p1": {"kost": 20}}})");
  Content.Write(ChipFile, R"({"$type": "PlantV3ProtocolChipConfig", "Chips": [{"Id": "odd", "EffectClass": "Nil"}]})");
  // The two faults lie in different files, and one bake must report both.
  EXPECT_THAT(Content.Bake(), testing::AllOf(HasSubstr("kost"), HasSubstr("odd: there is no effect")));
}

TEST_F(BalanceTest, TheBuiltInChipsServeUntilOneIsAuthored) {
  Ship("config/Other.txt", "");
  EXPECT_EQ(PlantV3ProtocolChipCatalog::All().size(), 15u);
  const auto* ray = PlantV3ProtocolChipCatalog::Get("chip_common_high_energy_ray");
  ASSERT_TRUE(ray);
  EXPECT_EQ(ray->UnlockLevel, 1);
  EXPECT_EQ(ray->IconPath, "Assets/GameRes/AutoSource/UI/Chips/Ordinary_Rainbow_HighRay.png");

  Ship(ChipFile, R"({"$type": "PlantV3ProtocolChipConfig", "Chips": [{}, {"Id": "own", "Rarity": "Laser"}]})");
  // A single authored chip displaces all 15 built-in ones, and the entry without an id is dropped.
  // The weight and material come from the rarity, as neither is authored.
  ASSERT_EQ(PlantV3ProtocolChipCatalog::All().size(), 1u);
  EXPECT_EQ(PlantV3ProtocolChipCatalog::Get("own")->Weight, 20);
  EXPECT_EQ(PlantV3ProtocolChipCatalog::Get("own")->MaterialKey, "laser");
}

TEST_F(BalanceTest, TheShippedNumbersSuitTheRestOfTheGame) {
  UseShippedPackage();
  const auto config = PlantV3ConfigProvider().GetActiveConfig();
  const ProgressionConfig& progression = config->progression;
  for (const auto* costs :
       {&progression.natural.upgradeCosts, &progression.precision.upgradeCosts, &progression.extreme.upgradeCosts}) {
    EXPECT_EQ(std::ssize(*costs), TopLevel);
  }
  // The highest rank must stay within reach of three stats at their cap.
  EXPECT_LE(config->economy.rankThresholds.S, 3 * config->economy.statCap);
  // The screens print these, and feats speak of 21, whatever the levels.
  for (int level = 0; level <= TopLevel; ++level) {
    const PlantV3ConfigData effective =
        PlantV3ProgressionResolver::Resolve(*config, 1, level, level, level).EffectiveConfig;
    EXPECT_EQ(effective.p2.traitResonanceMultiplier, 1.5f) << level;
    EXPECT_EQ(effective.protocols.precision.pointLimit, 21) << level;
    EXPECT_EQ(effective.protocols.precision.perfectPoint, 21) << level;
  }
  for (const GrowthExtraOption& option : config->p2.extraOptions) {
    EXPECT_EQ(option.TryGetSuit().has_value(), option.count > 0) << option.id;
  }

  const auto pass = PlantV3ProtocolAutoSkipConfigProvider().GetConfig();
  // The best result of the growth step alone: its highest multiplier times the resonance. With a
  // best multiplier of 2 and a resonance of 1.5 the bar would be 3.
  const float bestWithoutPlaying = std::ranges::max(config->p2.multipliers) * config->p2.traitResonanceMultiplier;
  for (const ProtocolType protocol : {ProtocolType::Natural, ProtocolType::Precision, ProtocolType::Extreme}) {
    for (int level = 0; level <= TopLevel; ++level) {
      const ProtocolAutoSkipLevelConfig* row = pass->TryGetLevelConfig(protocol, level);
      ASSERT_TRUE(row) << EnumName(protocol) << level;
      // The lowest ratio is the worst that a skipped protocol can pay, so even that must beat not
      // playing at all. Raising the growth multipliers can therefore break this check without a
      // change to the skip settings.
      EXPECT_GT(row->TheoryMaxMultiplier() * row->RatioMin(), bestWithoutPlaying) << EnumName(protocol) << level;
    }
  }
}

}  // namespace
}  // namespace sprout
