/*
 * Turns authored chip entries into the definitions that the game uses, and holds a built-in table
 * of such entries. The conversion fills in what an entry leaves unset and builds the icon's path,
 * so authored and built-in chips go through the same rules. The effect's arguments pass through as
 * plain text and are not checked here.
 */
#include "cultivation/engine/chips/PlantV3ProtocolChipConfig.h"

#include <algorithm>

#include "engine/core/Strings.h"

namespace sprout {
namespace {

struct RarityDefaults {
  int Weight;
  int UnlockLevel;
};

// The rarer the chip, the smaller its weight: 70, 20 and 10. Whatever is neither Rainbow nor Laser
// gets the values of Normal.
RarityDefaults DefaultsOf(PlantV3ProtocolChipRarity rarity) {
  if (rarity == PlantV3ProtocolChipRarity::Rainbow) return {.Weight = 10, .UnlockLevel = 3};
  if (rarity == PlantV3ProtocolChipRarity::Laser) return {.Weight = 20, .UnlockLevel = 2};
  return {.Weight = 70, .UnlockLevel = 1};
}

}  // namespace

PlantV3ProtocolChipDefinition PlantV3ProtocolChipConfigEntry::ToDefinition() const {
  const RarityDefaults defaults = DefaultsOf(Rarity);
  // The icon files of the common series begin with "Ordinary", not with the enum's name. The
  // built-in leaf chip thus gets "Ordinary_Normal_Leaf.png", and the Natural Laser chip
  // "Natural_Laser_Stabilize.png".
  const std::string seriesName = Series == PlantV3ProtocolChipSeries::Common ? "Ordinary" : EnumName(Series);
  // Zero and negative numbers count as unset for the weight and the unlock level, so an entry
  // cannot ask for a weight of 0: a Laser chip with 0 gets 20. Negative uses become 0. An empty
  // material key becomes the rarity's name in lower case, such as "laser". The initializers have
  // to stay in the order in which the definition declares its fields.
  return {
      .Id = Id,
      .Name = Name,
      .Description = Description,
      .Series = Series,
      .Rarity = Rarity,
      .Protocol = Protocol,
      .Weight = Weight >= 1 ? Weight : defaults.Weight,
      .UnlockLevel = UnlockLevel >= 1 ? UnlockLevel : defaults.UnlockLevel,
      .InitialUses = std::max(0, InitialUses),
      .EffectClass = EffectClass,
      .IconPath =
          FormatText("Assets/GameRes/AutoSource/UI/Chips/{0}_{1}_{2}.png", seriesName, EnumName(Rarity), IconName),
      .MaterialKey = MaterialKey.empty() ? ToLowerAscii(EnumName(Rarity)) : MaterialKey,
      .Args = Args,
  };
}

// Builds a new vector on each call. An entry names only what differs from the defaults, which are
// the Common series, Normal rarity and no protocol. None sets a weight, so all take their
// rarity's. The common Laser and Rainbow chips set unlock level 1, where their rarity would give 2
// and 3.
std::vector<PlantV3ProtocolChipConfigEntry> PlantV3ProtocolChipConfig::BuiltInChips() {
  using Series = PlantV3ProtocolChipSeries;
  using Rarity = PlantV3ProtocolChipRarity;
  // The order here becomes the catalog's order. Each protocol has one chip of each rarity, which
  // makes nine, one for each level of the schedule from 2 to 10. The numbers in a description are
  // plain text that repeats the arguments, as 150% does multiplier=1.5, so a change to one needs
  // the other. The fuse chips also give their charges twice, in InitialUses and in "uses".
  return {
      {.Id = "chip_common_leaf_boost",
       .Name = "枝叶强化",
       .Description = "所有叶牌底分获得 150% 强化",
       .EffectClass = "LeafBaseScoreBoostChip",
       .IconName = "Leaf",
       .Args = "suit=Leaf;multiplier=1.5"},
      {.Id = "chip_common_fruit_boost",
       .Name = "果实强化",
       .Description = "所有果牌底分获得 150% 强化",
       .EffectClass = "FruitBaseScoreBoostChip",
       .IconName = "Fruit",
       .Args = "suit=Fruit;multiplier=1.5"},
      {.Id = "chip_common_root_boost",
       .Name = "根系强化",
       .Description = "所有根牌底分获得 150% 强化",
       .EffectClass = "RootBaseScoreBoostChip",
       .IconName = "Root",
       .Args = "suit=Root;multiplier=1.5"},
      {.Id = "chip_common_energy_ray",
       .Name = "能量照射",
       .Description = "进化概率 +15%，卡牌底分有 50% 概率暴击",
       .Rarity = Rarity::Laser,
       .UnlockLevel = 1,
       .EffectClass = "EvolutionAndCardCritChip",
       .IconName = "Ray",
       .Args = "chance=0.5;multiplier=2;evolution=0.15"},
      {.Id = "chip_common_extra_fertilizer",
       .Name = "充足养分",
       .Description = "结算时额外获得 3~5 张养料牌",
       .Rarity = Rarity::Laser,
       .UnlockLevel = 1,
       .EffectClass = "ExtraFertilizerCardsChip",
       .IconName = "Nutrient",
       .Args = "min=3;max=5"},
      {.Id = "chip_common_high_energy_ray",
       .Name = "高能射线",
       .Description = "额外获得 5 张养料牌，标签倍率暴击，结算额外 +2.5 倍率",
       .Rarity = Rarity::Rainbow,
       .UnlockLevel = 1,
       .EffectClass = "RainbowUniversalChip",
       .IconName = "HighRay",
       .Args = "count=5;tagScale=2;bonus=2.5"},
      {.Id = "chip_natural_normal",
       .Name = "自然芯片",
       .Description = "任意自然标签倍率额外增加",
       .Series = Series::Natural,
       .Protocol = ProtocolType::Natural,
       .EffectClass = "NaturalTagBonusChip",
       .IconName = "Amp",
       .Args = "base=0.5;levelScale=0.15"},
      {.Id = "chip_natural_laser",
       .Name = "自然镭射",
       .Description = "额外获得 3 张养料牌，提前翻牌不再降低结算倍率",
       .Series = Series::Natural,
       .Rarity = Rarity::Laser,
       .Protocol = ProtocolType::Natural,
       .EffectClass = "NaturalNoPeekPenaltyChip",
       .IconName = "Stabilize",
       .Args = "count=3"},
      {.Id = "chip_natural_rainbow",
       .Name = "自然虹彩",
       .Description = "额外获得 5 张养料牌，提前翻牌 +1 倍率，5 点以内算胜利",
       .Series = Series::Natural,
       .Rarity = Rarity::Rainbow,
       .Protocol = ProtocolType::Natural,
       .EffectClass = "NaturalCloseLossWinChip",
       .IconName = "Cycle",
       .Args = "count=5;peekBonus=1;threshold=5"},
      {.Id = "chip_precision_normal",
       .Name = "精密芯片",
       .Description = "任意精密标签倍率额外增加",
       .Series = Series::Precision,
       .Protocol = ProtocolType::Precision,
       .EffectClass = "PrecisionTagBonusChip",
       .IconName = "Amp",
       .Args = "base=0.5;levelScale=0.2"},
      {.Id = "chip_precision_laser",
       .Name = "精密镭射",
       .Description = "进化概率 +15%，抽卡暴击，玩家上限 +3",
       .Series = Series::Precision,
       .Rarity = Rarity::Laser,
       .Protocol = ProtocolType::Precision,
       .EffectClass = "PrecisionLimitAndHitCritChip",
       .IconName = "Gravity",
       .Args = "limit=3;chance=0.5;levelScale=0.05;multiplier=2;evolution=0.15"},
      {.Id = "chip_precision_rainbow",
       .Name = "精密虹彩",
       .Description = "额外获得 5 张养料牌，标签与抽卡倍率可暴击，玩家上限 +7",
       .Series = Series::Precision,
       .Rarity = Rarity::Rainbow,
       .Protocol = ProtocolType::Precision,
       .EffectClass = "PrecisionRainbowChip",
       .IconName = "Scalpel",
       .Args = "count=5;limit=7;chance=0.6;levelScale=0.04;multiplier=2"},
      {.Id = "chip_extreme_normal",
       .Name = "极限芯片",
       .Description = "每次翻牌成功，额外获得 +1 倍率",
       .Series = Series::Extreme,
       .Protocol = ProtocolType::Extreme,
       .EffectClass = "ExtremeSuccessBonusChip",
       .IconName = "Amp",
       .Args = "bonus=1"},
      {.Id = "chip_extreme_laser",
       .Name = "极限镭射",
       .Description = "额外获得 3 张养料牌，免掉 1 次失败，剩余次数转化为倍率",
       .Series = Series::Extreme,
       .Rarity = Rarity::Laser,
       .Protocol = ProtocolType::Extreme,
       .InitialUses = 1,
       .EffectClass = "ExtremeFuseChip",
       .IconName = "Fuse",
       .Args = "count=3;uses=1;bonusPerUse=10"},
      {.Id = "chip_extreme_rainbow",
       .Name = "极限虹彩",
       .Description = "额外获得 5 张养料牌，免掉 2 次失败，剩余次数转化为倍率",
       .Series = Series::Extreme,
       .Rarity = Rarity::Rainbow,
       .Protocol = ProtocolType::Extreme,
       .InitialUses = 2,
       .EffectClass = "ExtremeRainbowFuseChip",
       .IconName = "FuseMax",
       .Args = "count=5;uses=2;bonusPerUse=10"},
  };
}

}  // namespace sprout
