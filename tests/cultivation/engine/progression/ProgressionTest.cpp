/*
 * Checks how levels become the rules, prices, texts and skill values that a run works with.
 * Resolve takes a config and levels and returns a snapshot with its own adjusted config; without
 * levels it reads them from the save. Other tests cover unlocking protocols by gold or ad, and the
 * skill tree, which feeds run bonuses and streaks. Streaks are stored in that tree, so one
 * settlement affects the next.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "cultivation/engine/progression/PlantV3ProtocolUnlockState.h"
#include "cultivation/engine/progression/ProtocolTitles.h"
#include "plants/skills/SkillData.h"
#include "support/RunTest.h"

namespace sprout {
namespace {

using namespace PlantV3ProgressionResolver;
using enum ProtocolType;
using ProgressionTest = RunTest;

TEST_F(ProgressionTest, LevelsReplaceTheRulesThatHaveACurve) {
  PlantV3ConfigData config;
  ProgressionConfig& progression = config.progression;
  progression.lab.cardRanges = {{1, 3, 3, 4}, {4, 6, 6, 8}};
  progression.natural.gameplay.tagCapByLevel = {1, 2, 3};
  progression.precision.gameplay.hitBonusByLevel = {7, 8};
  progression.extreme.gameplay.stageBonusesByLevel = {{{1}}, {{2, 3}}};
  progression.extreme.modeCardCounts.pressure6 = 7;
  progression.entryCostFactors = {2, 3};
  progression.protocolEntryCostFactors.extreme = {9};
  config.protocols.extreme.maxRounds = config.protocols.extreme.cashoutMinRounds = 8;

  // Levels are clamped, so -4 becomes 0 and 12 becomes 10. Curves are indexed by level, and past
  // the end the last entry is used: natural level 1 picks tag cap 2, precision 0 picks 7, and
  // extreme 10 picks {2, 3}. Lab level 9 lies beyond the last range, 4 to 6, and still gets its 6
  // to 8 cards.
  const Snapshot snapshot = Resolve(config, 9, 1, -4, 12);
  const ProtocolConfigSet& rules = snapshot.EffectiveConfig.protocols;
  EXPECT_EQ(std::pair(snapshot.PrecisionLevel, snapshot.ExtremeLevel), std::pair(0, 10));
  EXPECT_EQ(std::pair(snapshot.P1CardCountMin, snapshot.EffectiveConfig.p1.cardCountMax), std::pair(6, 8));
  EXPECT_EQ(rules.natural.tagCap, 2);
  EXPECT_EQ(rules.natural.tagBlind, config.protocols.natural.tagBlind);
  EXPECT_EQ(rules.precision.hitBonus, 7);
  EXPECT_THAT(rules.extreme.stageBonuses, testing::ElementsAre(2, 3));
  // A row of seven cards allows six guesses, so both limits of 8 come down to 6.
  EXPECT_EQ(std::pair(rules.extreme.maxRounds, rules.extreme.cashoutMinRounds), std::pair(6, 6));
  // A protocol's own factor list wins over the shared one: natural takes 3 from the shared list,
  // extreme 9 from its own.
  EXPECT_EQ(std::pair(rules.natural.entryCostFactor, snapshot.GetProtocolEntryCostFactor(Extreme)),
            std::pair(3.0f, 9.0f));

  Saved().MvpStrategyLevels["RED"] = 6;
  EXPECT_EQ(Resolve(config).EffectiveConfig.protocols.extreme.maxRounds, 4);
}

TEST_F(ProgressionTest, EveryLevelHasAPriceAndWordsOfItsOwn) {
  const auto config = PlantV3ConfigProvider().GetActiveConfig();
  for (const ProtocolType protocolType : AllProtocols) {
    std::string lastSubtitle;
    for (int level = 0; level <= MaxProtocolLevel; ++level) {
      const Snapshot snapshot = Resolve(*config, 1, level, level, level);
      EXPECT_EQ(GetProtocolUpgradeCost(*config, protocolType, level) > 0, level < MaxProtocolLevel);
      EXPECT_EQ(snapshot.GetProtocolNextLevelBrief(protocolType).empty(), level == MaxProtocolLevel);
      const UpgradePopupCopyConfig popup = snapshot.GetProtocolUpgradePopup(protocolType);
      EXPECT_EQ(popup.title, ProtocolDisplayName(protocolType) + "升级");
      // Stored levels start at 0 but are shown from 1.
      EXPECT_EQ(popup.subtitle == "Lv.1 效果已生效", level == 0);
      // The exchange hands back the previous level's subtitle while storing this one, so
      // neighbouring levels are compared.
      EXPECT_NE(popup.subtitle, std::exchange(lastSubtitle, popup.subtitle));
    }
  }
}

TEST_F(ProgressionTest, TheWordsSayWhenTheCardsGrowInNumber) {
  const auto config = PlantV3ConfigProvider().GetActiveConfig();
  for (int level = 2; level <= config->progression.lab.levelCap; ++level) {
    SCOPED_TRACE(level);
    const Snapshot before = Resolve(*config, level - 1, 0, 0, level - 1);
    const Snapshot after = Resolve(*config, level, 0, 0, level);
    // Adding both ends of the range notices a rise in either one.
    const bool drawsMore = after.P1CardCountMin + after.P1CardCountMax > before.P1CardCountMin + before.P1CardCountMax;
    EXPECT_EQ(after.GetLabUpgradePopup().subtitle.ends_with("育苗发牌增加"), drawsMore);
    EXPECT_EQ(after.GetLabUpgradePopup().detail,
              fmt::format("当前育苗期发牌区间为 {}~{} 张。", after.P1CardCountMin, after.P1CardCountMax));
    // The brief at the lower level announces the row length of the higher one, and only when the
    // row really grows.
    const int rowLength = ExtremeProtocol::GetCardCount(after.EffectiveConfig);
    EXPECT_EQ(before.GetProtocolNextLevelBrief(Extreme).starts_with(fmt::format("牌列增至{}张", rowLength)),
              rowLength > ExtremeProtocol::GetCardCount(before.EffectiveConfig));
  }
}

TEST_F(ProgressionTest, AProtocolGoesByItsColourOrItsName) {
  EXPECT_EQ(TryResolveProtocolType(" Green "), Natural);
  EXPECT_EQ(TryResolveProtocolType("EXTREME"), Extreme);
  EXPECT_FALSE(TryResolveProtocolType("purple") || TryResolveProtocolType("none") || TryResolveProtocolType(""));
}

TEST_F(ProgressionTest, OnlyTheSecondProtocolComesByAdAndAnyByGold) {
  namespace Ad = PlantV3ProtocolAdUnlockPolicy;
  using PlantV3ProtocolUnlockState::TryUnlockByGold;
  Saved().MvpStrategy.clear();
  std::string failure;
  EXPECT_FALSE(Ad::TryUnlockByAd(Natural, failure));
  // A price below zero costs nothing and, above all, adds no gold.
  EXPECT_TRUE(TryUnlockByGold(Natural, -5, failure));
  EXPECT_EQ(failure, "");
  EXPECT_EQ(Gold(), StartingGold);

  EXPECT_EQ(Ad::GetLockedMessage(Extreme), "观看广告可解锁极限协议");
  EXPECT_TRUE(Ad::TryUnlockByAd(Precision, failure));
  EXPECT_EQ(Ad::GetLockedMessage(Precision), "精密协议已解锁");
  // The ad is for the second protocol, whichever that is. Extreme was offered it while Natural
  // alone was open, and loses it once Precision has taken the place.
  EXPECT_FALSE(Ad::CanUnlockByAd(Extreme) || Ad::TryUnlockByAd(Extreme, failure));
  EXPECT_EQ(failure, "协议广告解锁机会已用完");

  SetGold(700);
  EXPECT_FALSE(TryUnlockByGold(Extreme, 701, failure));
  EXPECT_EQ(failure, "金币不足，需要701金币");
  EXPECT_TRUE(TryUnlockByGold(Extreme, 300, failure));
  // Buying an unlocked protocol again succeeds without charge, so two calls leave 700 - 300 = 400.
  EXPECT_TRUE(TryUnlockByGold(Extreme, 300, failure));
  EXPECT_EQ(Gold(), 400);
  EXPECT_EQ(Ad::GetUnlockedProtocolCount(), 3);
}

TEST_F(ProgressionTest, TheSnapshotHasTheValuesOfTheSelectedProtocolOnly) {
  PlantV3ConfigData config = PlantV3ConfigData().Clone();
  Lv6SkillRuntimeConfig& lv6 = config.skillSystem.precision.lv6;
  lv6.unlockedSuitsByLevel = {{{CardSuit::Root}}, {{CardSuit::Leaf, CardSuit::Root, CardSuit::Leaf}}};
  lv6.cardValueMultiplierByLevel = {2, 3};
  Saved().SkillTreeData->SetSkillLevel("BLUE", 3, 1);
  // Level 7 is past the end of both two-entry lists, so their last entries apply: multiplier 3,
  // and Leaf, Root, Leaf reduced to Leaf, Root in order of first appearance.
  Saved().SkillTreeData->SetSkillLevel("BLUE", 6, 7);

  const PlantV3SkillSnapshot precision = PlantV3SkillRuntime::CreateSnapshot(config, Precision, TraitType::None);
  EXPECT_TRUE(precision.RunLv3CoreUnlocked);
  EXPECT_EQ(precision.RunCardRewardMultiplier, 3);
  EXPECT_THAT(precision.RunUnlockedRewardSuits, testing::ElementsAre(CardSuit::Leaf, CardSuit::Root));
  EXPECT_EQ(precision.RunScoreGoldPct, 0);
  for (const ProtocolType other : {None, Natural}) {
    const PlantV3SkillSnapshot snapshot = PlantV3SkillRuntime::CreateSnapshot(config, other, TraitType::None);
    EXPECT_FALSE(snapshot.RunLv3CoreUnlocked);
    // The stored levels are reported whatever protocol is selected, and 7 is not cut down to the
    // length of the lists.
    EXPECT_EQ(std::pair(snapshot.PrecisionLv6Level, snapshot.NaturalResonanceLevel), std::pair(7, 1));
  }
}

TEST_F(ProgressionTest, StreaksCountSettlementsInARow) {
  struct Case {
    ProtocolType Protocol;
    bool Won;
    std::tuple<int, int, int> StreakWinsAndLosses;
  };
  // 9 names no protocol and reads as None, so the first row starts its streak at 1.
  Saved().SkillTreeData->SetCustomInt("plant_v3.last_settled_protocol", 9);
  EXPECT_EQ(PlantV3SkillRuntime::ReadPlayerProgress(Saved().SkillTreeData.get()).LastSettledProtocol, None);
  // Progress carries over from row to row. A loss clears the wins while the protocol streak still
  // grows to 3; the change to Natural restarts that streak at 1 and clears both Precision counts.
  for (const Case& given : {Case{Precision, true, {1, 1, 0}},
                            {Precision, true, {2, 2, 0}},
                            {Precision, false, {3, 0, 1}},
                            {Precision, false, {3, 0, 2}},
                            {Natural, true, {1, 0, 0}}}) {
    PlantV3RunData run{.SelectedProtocol = given.Protocol};
    run.ProtocolResult =
        std::make_shared<ProtocolResult>(ProtocolResult{.Won = given.Won, .Finished = true, .Lost = !given.Won});
    const PlantV3PlayerProgressData progress = PlantV3SkillRuntime::CommitSettlementProgress(run, {});
    EXPECT_EQ(
        std::tuple(progress.ProtocolStreakCount, progress.PrecisionWinStreakCount, progress.PrecisionLoseStreakCount),
        given.StreakWinsAndLosses);
  }

  // A damaged streak starts again.
  Saved().SkillTreeData->SetCustomInt("plant_v3.protocol_streak_count", -4);
  // Natural was also the protocol of the last row, so the restart at 1 comes from the damaged -4
  // and not from a change of protocol.
  PlantV3RunData run{.SelectedProtocol = Natural};
  EXPECT_EQ(PlantV3SkillRuntime::CommitSettlementProgress(run, {}).ProtocolStreakCount, 1);
  EXPECT_EQ(PlantV3SkillRuntime::CommitSettlementProgress(run, {}).ProtocolStreakCount, 2);
}

}  // namespace
}  // namespace sprout
