/*
 * Carries out one skill action by changing the strategy context of a plant: its stats, evolution
 * chances, price rate and tech points. Apply picks the method by the action's kind, the method
 * reads its numbers through Arg, and helpers make the change, write a log line and often queue a
 * tip. Effects build on what earlier ones left in the context, so the order in which actions run
 * can change the result.
 */
#include "plants/skills/SkillEffect.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Numbers.h"
#include "framework/random/RandomUtils.h"
#include "plants/model/UserCultivateData.h"
#include "plants/skills/Specialability.h"

namespace sprout {
namespace {

constexpr float DefaultChaosChance = 0.5f;

// A rebirth adds from the first up to, but not including, the second to every stat.
constexpr int RebirthGiftMin = 20;
constexpr int RebirthGiftEnd = 40;
constexpr float RebirthStatCap = 999;

constexpr float DefaultRouletteChanceAtS = 0.5f;
constexpr float DefaultRouletteChance = 0.2f;
constexpr float RouletteStat = 165;

// The first of equals.
int IndexOfHighest(const PlantBaseData& stats) {
  int highest = 0;
  for (int index = 1; index < PlantBaseData::StatCount; ++index) {
    if (stats.GetValueByIndex(index) > stats.GetValueByIndex(highest)) highest = index;
  }
  return highest;
}

std::string Percent(float share) {
  return FormatNumber(share, "P0");
}

}  // namespace

// PhaseContext must not be null, as it is dereferenced here. The object keeps references and a
// view of the name, so the plant, its context, the action and the name must outlive it.
SkillEffect::SkillEffect(UserCultivateData& plant, const ActionParser& action, std::string_view strategyName,
                         int triggerLevel)
    : _plant(plant),
      _context(*plant.PhaseContext),
      _action(action),
      _strategyName(strategyName),
      _triggerLevel(triggerLevel) {}

void SkillEffect::Apply() {
  static constexpr std::pair<std::string_view, void (SkillEffect::*)()> Kinds[] = {
      {"PartialEvo", &SkillEffect::PartialEvo},
      {"GlobalEvo", &SkillEffect::GlobalEvo},
      {"SellPrice", &SkillEffect::SellPrice},
      {"FinalPrice", &SkillEffect::FinalPrice},
      {"PriceMult", &SkillEffect::PriceMult},
      {"PriceByMaxStat", &SkillEffect::PriceByMaxStat},
      {"SacrificeBuff", &SkillEffect::SacrificeBuff},
      {"ChaosFluctuate", &SkillEffect::ChaosFluctuate},
      {"VentureCapital", &SkillEffect::VentureCapital},
      {"AdvancePayment", &SkillEffect::AdvancePayment},
      {"CostReturn", &SkillEffect::CostReturn},
      {"RpCrit", &SkillEffect::RpCrit},
      {"RpYield", &SkillEffect::RpYield},
      {"AbyssRebirth", &SkillEffect::AbyssRebirth},
      {"SRoulette", &SkillEffect::SRoulette},
  };
  // A "Type" argument outranks the action's own name.
  const std::string kind = Specialability::GetArgString(_action, "Type").value_or(_action.ActionName);
  for (const auto& [name, effect] : Kinds) {
    if (name == kind) (this->*effect)();
  }
}

void SkillEffect::PartialEvo() {
  _context.PartialEvolutionProbability += Arg("Rate");
  Log::Info("[Skill Effect] 局部进化概率 +{}", Percent(Arg("Rate")));
}

void SkillEffect::GlobalEvo() {
  _context.GlobalEvolutionProbability += Arg("Rate");
  Log::Info("[Skill Effect] 整体进化概率 +{}", Percent(Arg("Rate")));
}

void SkillEffect::SellPrice() {
  RaisePrice(Arg("Rate"), "精密共鸣");
}

void SkillEffect::FinalPrice() {
  RaisePrice(Arg("Rate"), "商业校准");
}

void SkillEffect::PriceMult() {
  // Multiplies the rate where RaisePrice adds to it, so order counts: from 1, adding 0.5 and then
  // doubling gives 3, but doubling first gives 2.5.
  _context.SellPriceRate *= Arg("Mult");
  AddTextTip("品牌溢价");
  Log::Info("[Skill Effect] 品牌溢价: 售价倍率 x{}", NumberToText(Arg("Mult")));
}

void SkillEffect::PriceByMaxStat() {
  // The stat counts as a percentage: Mult 0.5 with a highest stat of 80 adds 0.4 to the rate.
  RaisePrice(Arg("Mult") * HighestStat() / 100, "基因专利");
}

void SkillEffect::SacrificeBuff() {
  const int victim = RandomUtils::RandomInt(PlantBaseData::StatCount);
  for (int index = 0; index < PlantBaseData::StatCount; ++index) {
    // Drop is a share added like Buff, so it takes a negative value to lower the victim.
    ChangeStat(index, Arg(index == victim ? "Drop" : "Buff"));
  }
  AddTextTip("极限共鸣");
  Log::Info("[Skill Effect] 极限共鸣: 牺牲{}，其余属性 +{}", PhaseExecutionContext::GetAttributeName(victim),
            Percent(Arg("Buff")));
}

void SkillEffect::ChaosFluctuate() {
  for (int index = 0; index < PlantBaseData::StatCount; ++index) {
    // Each stat has its own draw, so wins and losses can mix.
    const bool wins = RandomUtils::HasRandom(Arg("WinRate", DefaultChaosChance));
    ChangeStat(index, Arg(wins ? "WinBuff" : "LoseBuff"));
  }
  AddTextTip("混沌波动");
  Log::Info("[Skill Effect] 混沌波动: {}", _context.PlantData.ToString());
}

void SkillEffect::VentureCapital() {
  // Base 100, StatMult 2 and a highest stat of 85.6 give 271.2, passed on as 271.
  PayGold(FloorToInt(Arg("Base") + Arg("StatMult") * HighestStat()), "天使轮");
}

void SkillEffect::AdvancePayment() {
  PayGold(FloorToInt(Arg("Mult") * _context.PlantData.Sum()), "风险协议");
}

void SkillEffect::CostReturn() {
  PayGold(RoundToInt(Arg("Rate") * float(_context.StrategyCost)), "自然共鸣");
}

void SkillEffect::RpCrit() {
  if (!RandomUtils::HasRandom(Arg("Rate"))) return;
  // Only the increase is passed on: 4 points at Mult 2.5 make 10, a gain of 6.
  GainPoints(RoundToInt(Arg("Mult") * float(_context.TechPoint)) - _context.TechPoint, "生态暴击");
}

void SkillEffect::RpYield() {
  const int gain = RoundToInt(Arg("Rate") * float(_context.TechPoint));
  // Rounding must not swallow the gain of a player who has points: Rate 0.1 of 3 points rounds to
  // 0 and becomes 1. Without points it stays as computed.
  GainPoints(_context.TechPoint >= 1 ? std::max(gain, 1) : gain, "光合增产");
}

void SkillEffect::AbyssRebirth() {
  const EQualityLevel grade = _plant.GetQualityLevel();
  if (grade != EQualityLevel::D && grade != EQualityLevel::C) {
    Log::Info("<color=green>[极限Lv10] 植物未陷入绝境，深渊试炼休眠保护。</color>");
    return;
  }
  AddTextTip("绝境重生");
  if (!RandomUtils::HasRandom(Arg("WinRate"))) {
    ChangeAllStats(Arg("LoseBuff"));
    Log::Info("<color=grey>[Lv10 地狱轮盘] 满盘皆输。植物化为灰烬。</color>");
    return;
  }
  // One gift is drawn for all the stats.
  const auto gift = float(RandomUtils::RandomInt(RebirthGiftMin, RebirthGiftEnd));
  for (int index = 0; index < PlantBaseData::StatCount; ++index) {
    // The gift goes in before the factor: a stat of 50 with gift 30 and WinBuff 0.5 becomes 120.
    const float reborn = (1 + Arg("WinBuff")) * (_context.PlantData.GetValueByIndex(index) + gift);
    _context.PlantData.SetValueByIndex(index, std::min(reborn, RebirthStatCap));
  }
  // Sets rather than adds, which replaces whatever earlier effects had built up.
  SetEvolutionChances(1);
  Log::Info("<color=red>[Lv10 地狱轮盘] 狂热胜利！属性爆破，强制双进化！</color>");
}

void SkillEffect::SRoulette() {
  const bool isS = _plant.GetQualityLevel() == EQualityLevel::S;
  const float chance = isS ? Arg("SWin", DefaultRouletteChanceAtS) : Arg("BaseWin", DefaultRouletteChance);
  AddTextTip("狂热试炼");
  if (!RandomUtils::HasRandom(chance)) {
    ChangeAllStats(Arg("LoseBuff"));
    SetEvolutionChances(0);
    Log::Info("<color=grey>[Lv6 狂热试炼] 输了(触发概率:{0})...神格破碎，砸向深渊！</color>", Percent(chance));
    return;
  }
  // A highest stat already at RouletteStat or above is left as it is, so a win never lowers it.
  if (HighestStat() < RouletteStat) {
    const int highest = IndexOfHighest(_context.PlantData);
    _context.PlantData.SetValueByIndex(highest, RouletteStat);
    Log::Info("<color=magenta>[Lv6 狂热试炼] 奇迹突变！最高项[{0}]被强行拉升至 165！</color>",
              PhaseExecutionContext::GetAttributeName(highest));
  }
  _context.GlobalEvolutionProbability += Arg("WinGEvo");
  _context.SellPriceRate += Arg("WinPrice");
  Log::Info("<color=red>[Lv6 狂热试炼] 赢了(触发概率:{0})！售价倍率+{1}。已具备进化资格！</color>", Percent(chance),
            Percent(Arg("WinPrice")));
}

float SkillEffect::Arg(std::string_view key, float defaultValue) const {
  return Specialability::GetArgFloat(_action, key, defaultValue);
}

float SkillEffect::HighestStat() const {
  // Floored at 0, so that stats which are all negative count as none.
  return std::max(_context.PlantData.GetValueByIndex(IndexOfHighest(_context.PlantData)), 0.0f);
}

void SkillEffect::ChangeStat(int index, float share) {
  // A share of 0.2 turns 50 into 60, and -1 turns it into 0.
  _context.PlantData.SetValueByIndex(index, _context.PlantData.GetValueByIndex(index) * (1 + share));
}

void SkillEffect::ChangeAllStats(float share) {
  _context.PlantData = _context.PlantData * (1 + share);
}

void SkillEffect::SetEvolutionChances(float chance) {
  _context.PartialEvolutionProbability = chance;
  _context.GlobalEvolutionProbability = chance;
}

void SkillEffect::RaisePrice(float rate, std::string_view label) {
  _context.SellPriceRate += rate;
  AddTextTip(label);
  Log::Info("[Skill Effect] {}: 售价倍率 +{}", label, Percent(rate));
}

void SkillEffect::PayGold(int amount, std::string_view label) {
  // No balance changes here; the amount travels only in the tip.
  AddTip("GOLD", amount, label);
  Log::Info("[Skill Effect] {}: 金币 +{}", label, amount);
}

void SkillEffect::GainPoints(int amount, std::string_view label) {
  _context.TechPoint += amount;
  AddTip("RP", amount, label);
  Log::Info("[Skill Effect] {}: 科研点 +{}", label, amount);
}

void SkillEffect::AddTip(std::string_view kind, int amount, std::string_view label) {
  // Five fields joined by bars, such as "RP|6|GREEN|3|" and then the label. Text tips carry the
  // amount 0.
  _context.TriggeredSkillTips.push_back(
      fmt::format("{}|{}|{}|{}|{}", kind, amount, _strategyName, _triggerLevel, label));
}

}  // namespace sprout
