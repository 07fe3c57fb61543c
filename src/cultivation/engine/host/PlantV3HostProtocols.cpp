/*
 * Enters one of three protocols, plays its actions and can end it with a pass. EnterProtocol runs
 * the checks and the payment, then has the protocol deal. The actions of play first ask
 * AnswerWithoutPlaying, so that a finished protocol gives its stored result and its rules are left
 * alone. Several daily counts compare the run before and after the rules have changed it, so that
 * an action without effect is not counted. Apart from inspecting and choosing blind, the actions
 * hand their result to HandleProtocolCompletion, which commits the multiplier and, at the end,
 * prepares the settlement.
 */
#include <algorithm>

#include "cultivation/engine/autoskip/PlantV3ProtocolAutoSkipConfig.h"
#include "cultivation/engine/host/PlantV3Host.h"
#include "cultivation/engine/host/ProtocolFeats.h"
#include "cultivation/engine/progression/PlantV3ProtocolUnlockState.h"
#include "cultivation/engine/progression/ProtocolTitles.h"
#include "cultivation/engine/rules/PlantV3Calculator.h"
#include "cultivation/engine/rules/PlantV3EnumUtility.h"
#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "story/quests/DailyQuestVarKeys.h"

namespace sprout {
namespace {

using Result = PlantV3Host::Result;

Result NewResult(ProtocolType protocolType) {
  auto result = std::make_shared<ProtocolResult>();
  result->ProtocolType = protocolType;
  result->ProtocolId = PlantV3EnumUtility::ToConfigKey(protocolType);
  return result;
}

// Changes the result it is given and returns the same object, with the text in both message
// fields.
Result Refuse(Result result, std::string_view message) {
  result->Success = false;
  result->ErrorMessage = result->Message = message;
  return result;
}

Result Refuse(ProtocolType protocolType, std::string_view message) {
  return Refuse(NewResult(protocolType), message);
}

// Whatever is neither Natural nor Precision counts as the limit protocol.
AchievementCode EntryAchievement(ProtocolType protocolType) {
  if (protocolType == ProtocolType::Natural) return AchievementCode::UseNatureProtocolCount;
  if (protocolType == ProtocolType::Precision) return AchievementCode::UsePrecisionProtocolCount;
  return AchievementCode::UseLimitProtocolCount;
}

// A pass grants a total multiplier, so the protocol's is what the growth and the trait leave of that.
Result DrawPass(PlantV3RunData& run, const PlantV3ConfigData& config, const ProtocolAutoSkipLevelConfig& row,
                int level) {
  // Keeps the division below from failing when resonance or growth is zero.
  constexpr float LeastDivisor = 0.0001f;
  Result pass = NewResult(run.SelectedProtocol);
  pass->Won = pass->Finished = pass->IsAutoSkip = true;
  pass->Tags.emplace_back("auto-skip");
  pass->AutoSkipProtocolLevel = level;
  pass->AutoSkipTheoryMaxMultiplier = row.TheoryMaxMultiplier();
  pass->AutoSkipRatioMin = row.RatioMin();
  pass->AutoSkipRatioMax = row.RatioMax();
  // The roll is drawn before the root reward; swapping them would change what a seed gives.
  pass->AutoSkipRoll01 = run.CardDeck.NextFloat();
  pass->AutoSkipRootRewardPoints =
      run.CardDeck.RangeInt(PlantV3Host::AutoSkipRootRewardMinPoints, PlantV3Host::AutoSkipRootRewardMaxPoints + 1);
  pass->AutoSkipRatio = Lerp(row.RatioMin(), row.RatioMax(), pass->AutoSkipRoll01);

  // With ratios from 0.6 to 0.8, a roll of 0.5 gives 0.7, and a greatest multiplier of 10 makes
  // the total 7. A resonance of 1.25 and a growth of 2 already give 2.5, so the protocol's own
  // multiplier is 7 / 2.5 = 2.8.
  const float total = std::max(pass->AutoSkipRatio * row.TheoryMaxMultiplier(), 0.0f);
  const float resonance = PlantV3Calculator::GetTraitResonanceMultiplier(config, run.Trait, run.SelectedProtocol);
  pass->AutoSkipTotalMultiplier = total;
  pass->Multiplier = total / std::max(resonance * run.GrowthMultiplier, LeastDivisor);
  pass->Message = FormatText("协议跳过完成，获得总倍率 x{0:0.##}", total);
  return pass;
}

}  // namespace

Result PlantV3Host::EnterNaturalProtocol() {
  return EnterProtocol(_naturalProtocol);
}

Result PlantV3Host::EnterPrecisionProtocol() {
  return EnterProtocol(_precisionProtocol);
}

Result PlantV3Host::EnterExtremeProtocol() {
  return EnterProtocol(_extremeProtocol);
}

Result PlantV3Host::EnterProtocol(const IProtocolModule& protocol) {
  const ProtocolType protocolType = protocol.ProtocolType();
  // Read before TryEnterProtocol, which sets SelectedProtocol; afterwards a first entry could not
  // be told from a return.
  const bool isFirstEntry = RunData() && Run().SelectedProtocol == ProtocolType::None;
  if (const std::optional<std::string> reason = TryEnterProtocol(protocolType)) {
    // An Extreme refusal is a bare result, with neither type nor id filled in.
    const bool namesProtocol = protocolType != ProtocolType::Extreme;
    return Refuse(namesProtocol ? NewResult(protocolType) : std::make_shared<ProtocolResult>(), *reason);
  }
  // Coming back to a protocol that is over gives its result here, without a new deal.
  if (Result answer = AnswerWithoutPlaying(protocolType)) return answer;

  // Before the deal, whose previews count the skills of the protocol that has just been selected.
  RefreshSkillSnapshot();
  Result result = protocol.Enter(Run(), *Config());
  if (result->Success) Run().ProtocolResult = result;
  if (result->Success && isFirstEntry) {
    AddDailyProtocolEnterQuestVars(protocolType);
    // The dealt hand can make the total by itself; HitPrecision counts it when a later card does.
    if (result->PlayerTotal == ProtocolFeats::TwentyOne) CountDaily(DailyQuestVarKeys::PrecisionTwentyOne);
  }
  SaveAtStageBoundary();
  return result;
}

std::optional<std::string> PlantV3Host::TryEnterProtocol(ProtocolType protocolType) {
  // Settlement is still allowed, since coming back to a finished protocol ends at its stored
  // result.
  if (Phase() < PlantV3Phase::Maturity || Phase() > PlantV3Phase::Settlement) {
    return "当前阶段不能进入" + ProtocolDisplayName(protocolType) + "。";
  }
  PlantV3RunData& run = Run();
  if (!run.HasPhase2Completed()) return "请先完成生长期轮盘。";
  // A return leaves before the cost is worked out, so it is free.
  if (run.SelectedProtocol == protocolType) return std::nullopt;
  if (run.SelectedProtocol != ProtocolType::None) return "当前已进入其他协议，请完成后再切换。";
  if (protocolType != ProtocolType::Extreme && !PlantV3ProtocolUnlockState::IsUnlocked(protocolType)) {
    return PlantV3ProtocolUnlockState::GetLockedMessage(protocolType);
  }
  const int cost = PlantV3Calculator::GetProtocolEntryCost(*Config(), protocolType, run.GrowthMultiplier);
  // Nothing in the run has changed up to here, so a refusal for lack of gold leaves the choice of
  // protocol open.
  if (!TryConsumeGold(cost)) return "金币不足，无法进入" + ProtocolDisplayName(protocolType) + "。";
  run.SelectedProtocol = protocolType;
  run.TotalCost += cost;
  QueueProtocolAchievement(EntryAchievement(protocolType));
  return std::nullopt;
}

void PlantV3Host::AddDailyProtocolEnterQuestVars(ProtocolType protocolType) {
  CountDaily(DailyQuestVarKeys::UseAnyProtocol);
  if (protocolType == ProtocolType::Natural) CountDaily(DailyQuestVarKeys::UseNaturalProtocol);
  if (protocolType == ProtocolType::Precision) CountDaily(DailyQuestVarKeys::UsePrecisionProtocol);
  if (protocolType == ProtocolType::Extreme) CountDaily(DailyQuestVarKeys::UseExtremeProtocol);
}

Result PlantV3Host::AnswerWithoutPlaying(ProtocolType protocolType) const {
  if (!RunData()) return Refuse(protocolType, ProtocolDisplayName(protocolType) + "尚未初始化。");
  const bool isOver = Run().SelectedProtocol == protocolType && Run().HasProtocolCompleted();
  return isOver ? Run().ProtocolResult : nullptr;
}

Result PlantV3Host::InspectNatural(ProtocolSide side) {
  if (Result answer = AnswerWithoutPlaying(ProtocolType::Natural)) return answer;
  // A peek that adds nothing to the history is not counted.
  const size_t peeksBefore = Run().NaturalPeekHistory.size();
  Result result = _naturalProtocol.InspectSide(Run(), *Config(), side);
  if (result->Success) {
    if (Run().NaturalPeekHistory.size() > peeksBefore) CountDaily(DailyQuestVarKeys::NaturalPeek);
    // The multiplier is committed without HandleProtocolCompletion, so this path does not prepare
    // a settlement.
    ApplyProtocolMultiplierChange(result);
  }
  SaveAtStageBoundary();
  return result;
}

Result PlantV3Host::ChooseNaturalBlind() {
  if (Result answer = AnswerWithoutPlaying(ProtocolType::Natural)) return answer;
  Result result = _naturalProtocol.ChooseBlind(Run(), *Config());
  SaveAtStageBoundary();
  return result;
}

Result PlantV3Host::ResolveNaturalPrediction(NaturalPrediction prediction) {
  if (Result answer = AnswerWithoutPlaying(ProtocolType::Natural)) return answer;
  Result result = _naturalProtocol.ResolvePrediction(Run(), *Config(), prediction);
  HandleProtocolCompletion(result);
  return result;
}

Result PlantV3Host::HitPrecision() {
  if (Result answer = AnswerWithoutPlaying(ProtocolType::Precision)) return answer;
  const size_t cardsBefore = Run().PrecisionPlayerCards.size();
  Result result = _precisionProtocol.Hit(Run(), *Config());
  // A new card in the hand is the proof that the hit took place.
  if (result->Success && Run().PrecisionPlayerCards.size() > cardsBefore) {
    CountDaily(DailyQuestVarKeys::PrecisionHit);
    // Every card adds to the total, so a hand reaches this one only once.
    if (result->PlayerTotal == ProtocolFeats::TwentyOne) CountDaily(DailyQuestVarKeys::PrecisionTwentyOne);
  }
  HandleProtocolCompletion(result);
  return result;
}

Result PlantV3Host::StandPrecision() {
  if (Result answer = AnswerWithoutPlaying(ProtocolType::Precision)) return answer;
  Result result = _precisionProtocol.Stand(Run(), *Config());
  if (result->Success && result->Finished) CountDaily(DailyQuestVarKeys::PrecisionStand);
  HandleProtocolCompletion(result);
  return result;
}

Result PlantV3Host::GuessExtreme(bool guessHigher) {
  if (Result answer = AnswerWithoutPlaying(ProtocolType::Extreme)) return answer;
  const int roundBefore = Run().ExtremeCurrentRound;
  // Remembers on which side of the threshold the count was, so the quest counts when a guess
  // reaches it and not again for the guesses after that.
  const bool wasNotable = Run().ExtremeCorrectGuessCount >= ProtocolFeats::NotableGuessCount;
  Result result = _extremeProtocol.Guess(Run(), *Config(), guessHigher);
  // A guess counts for the daily quest when it moves the round on.
  if (result->Success && Run().ExtremeCurrentRound > roundBefore) {
    CountDaily(DailyQuestVarKeys::ExtremeGuess);
    const bool isNotable = Run().ExtremeCorrectGuessCount >= ProtocolFeats::NotableGuessCount;
    if (isNotable && !wasNotable) CountDaily(DailyQuestVarKeys::ExtremeCorrect3);
  }
  HandleProtocolCompletion(result);
  return result;
}

Result PlantV3Host::CashOutExtreme() {
  if (Result answer = AnswerWithoutPlaying(ProtocolType::Extreme)) return answer;
  Result result = _extremeProtocol.CashOut(Run(), *Config());
  // A cash-out that does not win is left uncounted.
  if (result->Success && result->Finished && result->Won) CountDaily(DailyQuestVarKeys::ExtremeCashOut);
  HandleProtocolCompletion(result);
  return result;
}

Result PlantV3Host::AutoSkipProtocol(const PlantV3ProtocolAutoSkipConfig* autoSkipConfig) {
  // Without a run the type is None, which the checks below turn into a refusal before Config or
  // the levels are read.
  const ProtocolType protocolType = RunData() ? Run().SelectedProtocol : ProtocolType::None;
  if (!autoSkipConfig || !autoSkipConfig->EnableAutoSkip()) return Refuse(protocolType, "协议跳过未启用。");
  if (protocolType == ProtocolType::None || Phase() != PlantV3Phase::Protocol) {
    return Refuse(protocolType, "当前没有可跳过的协议。");
  }
  if (Run().HasProtocolCompleted()) return Refuse(protocolType, "当前协议已完成。");
  const int level = _progression->GetProtocolLevel(protocolType);
  const ProtocolAutoSkipLevelConfig* row = autoSkipConfig->TryGetLevelConfig(protocolType, level);
  if (!row) return Refuse(protocolType, FormatText("协议等级 {0} 未配置跳过倍率。", level));

  Result pass = DrawPass(Run(), *Config(), *row, level);
  // The reward goes in before HandleProtocolCompletion, because PrepareSettlement keeps the
  // current stats as the settlement's base. Added later, it would be missing from that base and
  // its total.
  Run().CurrentPlantData.Root += pass->AutoSkipRootRewardPoints;
  Run().CurrentPlantData.Clamp(Config()->economy.statCap);
  // If the run's multiplier is already above that of the pass, the pass does not lower it.
  HandleProtocolCompletion(pass);
  return pass;
}

}  // namespace sprout
