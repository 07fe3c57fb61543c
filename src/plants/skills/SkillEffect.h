#pragma once

#include <string_view>

namespace sprout {

class ActionParser;
struct PhaseExecutionContext;
struct UserCultivateData;

// One action of a skill at work on a plant, which must have a strategy context. It only views what it is given.
class SkillEffect {
 public:
  SkillEffect(UserCultivateData& plant, const ActionParser& action, std::string_view strategyName, int triggerLevel);

  // Does nothing for an unknown kind.
  void Apply();

 private:
  void PartialEvo();
  void GlobalEvo();
  void SellPrice();
  void FinalPrice();
  void PriceMult();
  void PriceByMaxStat();
  void SacrificeBuff();
  void ChaosFluctuate();
  void VentureCapital();
  void AdvancePayment();
  void CostReturn();
  void RpCrit();
  void RpYield();
  void AbyssRebirth();
  void SRoulette();

  float Arg(std::string_view key, float defaultValue = 0) const;
  float HighestStat() const;
  void ChangeStat(int index, float share);
  void ChangeAllStats(float share);
  void SetEvolutionChances(float chance);
  void RaisePrice(float rate, std::string_view label);
  void PayGold(int amount, std::string_view label);
  void GainPoints(int amount, std::string_view label);
  void AddTextTip(std::string_view label) { AddTip("TEXT", 0, label); }
  void AddTip(std::string_view kind, int amount, std::string_view label);

  UserCultivateData& _plant;
  PhaseExecutionContext& _context;
  const ActionParser& _action;
  std::string_view _strategyName;
  int _triggerLevel;
};

}  // namespace sprout
