/*
 * Turns a skill's configured action text into parsed actions and into the line a player reads, and
 * works out its stage and upgrade cost. A level first picks one entry of levelEffectActions, which
 * ActionReader parses; each action's name then picks a format, and its arguments supply the
 * numbers. Nothing here changes the skill: the results follow from its fields and the level asked
 * for.
 */
#include "plants/skills/SpecialSkill.h"

#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "framework/actions/ActionReader.h"
#include "plants/skills/Specialability.h"

namespace sprout {
namespace {

constexpr int BondStage = 2;
constexpr int SkillStage = 3;

// How an argument is shown. A loss is a percentage without its sign.
enum class Shown { Plain, Percent, Loss };

struct Figure {
  std::string_view Key = {};
  Shown As = Shown::Percent;
};

struct ReadableLine {
  std::string_view Name;
  std::string_view Format;
  Figure First;
  Figure Second = {};
  Figure Third = {};
};

// Names are matched with their case, unlike argument keys. An action whose name is absent here is
// left out of the readable text.
constexpr ReadableLine ReadableLines[] = {
    {"ScoreGold", "按最终分补贴金币 {0:0.#}%", {"Rate"}},
    {"TraitWeight", "对应特质出现权重 +{0:0}", {"Bonus", Shown::Plain}},
    {"ResearchByCard", "解锁指定牌型额外科研点，按牌点 x{0:0.#} 结算", {"Mult", Shown::Plain}},
    {"PartialEvo", "局部进化概率 +{0:0.#}%", {"Rate"}},
    {"DealerBustBonus", "庄爆红利解锁，科研点增产 {0:0.#}%", {"Research"}},
    {"AbyssRebirth", "C/D 级时有 {0:0.#}% 概率绝境翻盘", {"WinRate"}},
    {"EmberMultiplier", "每次猜对追加倍率 {0:0.#}%", {"Rate"}},
    {"BlindRetain", "看牌 2 次后胜利，恢复盲压收益 {0:0.#}%", {"Ratio"}},
    {"BlindPressure", "盲压收益解锁，科研点增产 {0:0.#}%", {"Research"}},
    {"CashOutBonus", "主动收手每轮倍率 +{0:0.#}%，上限 {1:0.#}%", {"PerRound"}, {"Cap"}},
    {"FinalPrice", "最终售价额外加成 {0:0.#}%", {"Rate"}},
    {"SacrificeBuff", "随机牺牲 1 项属性（降低 {0:0.#}%），其余属性提升 {1:0.#}%", {"Drop", Shown::Loss}, {"Buff"}},
    {"VentureCapital", "基础 {0:0} 金币 + 最高属性 x{1:0.#}", {"Base", Shown::Plain}, {"StatMult", Shown::Plain}},
    {"ChaosFluctuate",
     "每项属性各有 {0:0.#}% 概率提升 {1:0.#}%，否则降低 {2:0.#}%",
     {"WinRate"},
     {"WinBuff"},
     {"LoseBuff", Shown::Loss}},
    {"PriceMult", "售价倍率 x{0:0.#}", {"Mult", Shown::Plain}},
    {"RpCrit", "{0:0.#}% 概率科研暴击 x{1:0.#}", {"Rate"}, {"Mult", Shown::Plain}},
    {"GoldByCard", "解锁指定牌型额外金币，按牌点 x{0:0.#} 结算", {"Mult", Shown::Plain}},
    {"StatBuff", "全属性提升 {0:0.#}%", {"Val"}},
    {"SellPrice", "售价提升 {0:0.#}%", {"Rate"}},
    {"AdvancePayment", "获得属性总和 x{0:0.#} 的预支金币", {"Mult", Shown::Plain}},
    {"ExtremeCrit", "暴击概率 {0:0.#}%，额外底数 +{1:0.#}%", {"Chance"}, {"Bonus"}},
    {"GlobalEvo", "整体进化概率 +{0:0.#}%", {"Rate"}},
    {"SRoulette", "S 级 {0:0.#}% / 普通 {1:0.#}% 概率触发强制进化并提升售价", {"SWin"}, {"BaseWin"}},
    {"PriceByMaxStat", "最高属性的 {0:0.#}%", {"Mult"}},
    {"RpYield", "科研 RP 产出增加 {0:0.#}%", {"Rate"}},
    {"CostReturn", "返还策略费用 {0:0.#}%", {"Rate"}},
};

// Percentages are configured as fractions: 0.15 is shown as 15, and a Loss of -0.2 as 20, since
// its format already says that the value falls. A Plain 2 stays 2.
float Read(const ActionParser& action, const Figure& figure) {
  const float value = Specialability::GetArgFloat(action, figure.Key);
  if (figure.As == Shown::Plain) return value;
  return (figure.As == Shown::Loss ? std::abs(value) : value) * 100;
}

// With three entries, level 2 takes index 1 and level 5 takes index 2, the last. Levels below 1
// must be ruled out before the cast, because a negative one would become a huge size_t and pick
// the last entry.
std::string EffectAt(const std::vector<std::string>& effects, int level) {
  return level < 1 || effects.empty() ? "" : effects[std::min(size_t(level), effects.size()) - 1];
}

}  // namespace

std::string SpecialSkill::BuildReadableLine(std::string_view name, const ActionParser& action) {
  // A rate of 1 or more is a certainty, so a fixed sentence replaces the percentage.
  if (name == "PartialEvo" && Specialability::GetArgFloat(action, "Rate") >= 1) return "必定局部进化";
  const auto line = std::ranges::find(ReadableLines, name, &ReadableLine::Name);
  if (line == std::end(ReadableLines)) return {};
  return FormatText(line->Format, Read(action, line->First), Read(action, line->Second), Read(action, line->Third));
}

std::string SpecialSkill::GetCurrentEffectValue() const {
  // An unlocked skill whose currentLevel is still 0 gives an empty text.
  return IsUnlocked() ? EffectAt(levelEffectActions, currentLevel) : "";
}

std::vector<ActionParser> SpecialSkill::GetCurrentLevelParsedActions() const {
  return ActionReader::ReadActionParsers(GetCurrentEffectValue());
}

std::vector<ActionParser> SpecialSkill::GetParsedActionsByLevel(int level) const {
  return ActionReader::ReadActionParsers(EffectAt(levelEffectActions, level));
}

std::string SpecialSkill::GetEffectReadableByLevel(int level) const {
  std::vector<std::string> lines;
  for (const ActionParser& action : GetParsedActionsByLevel(level)) {
    std::string line = BuildReadableLine(action.ActionName, action);
    // Skipping empty lines keeps stray separators out of the joined text.
    if (!line.empty()) lines.push_back(std::move(line));
  }
  return Join(lines, "，");
}

int SpecialSkill::GetFixedTriggerStageIndex() const {
  switch (nodeType) {
    case V3SkillNodeType::Resonance:
      return BondStage;
    case V3SkillNodeType::Lv3:
    case V3SkillNodeType::Lv6:
    case V3SkillNodeType::Lv10:
      return SkillStage;
  }
  // Reached only when nodeType holds none of the listed values; otherwise nodeType decides and
  // triggerLevel has no say.
  return triggerLevel > 0 ? SkillStage : BondStage;
}

int SpecialSkill::GetNextLevelUpCost(int level) const {
  // With costs {10, 20}, levels 0 and 1 give 10 and level 2 gives 20. Level 3, the maximum, still
  // gives 20, so callers must test for the maximum themselves.
  return upgradeRpCosts.empty() ? 0 : upgradeRpCosts[Clamp(level, 1, int(upgradeRpCosts.size())) - 1];
}

}  // namespace sprout
