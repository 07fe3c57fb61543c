/*
 * Plays a row of cards in which the player guesses whether the next one is higher or lower. Enter
 * deals the row, Guess opens one card and hands over to ResolveWonRound or ResolveWrongGuess, and
 * CashOut ends a streak early. The state lies in the run's Extreme fields, and results are built
 * from those fields, so a step must update them before it builds its result. ExtremeFinished
 * closes the game: later guesses and cash-outs get an answer but change nothing.
 */
#include "cultivation/engine/protocols/ExtremeProtocol.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "cultivation/engine/chips/PlantV3ProtocolChipRuntime.h"
#include "cultivation/engine/progression/PlantV3SkillMath.h"
#include "cultivation/engine/protocols/ProtocolSteps.h"
#include "cultivation/engine/rules/PlantV3Calculator.h"
#include "engine/core/Strings.h"

namespace sprout {
namespace {

using namespace ProtocolSteps;

constexpr ProtocolType Extreme = ProtocolType::Extreme;
// One card to show and one to guess, even if the configuration allows no rounds.
constexpr int LeastCardCount = 2;
constexpr const char* GuessReason = "猜对获得";

// Each call starts a fresh context, so what a chip answered to one trigger does not leak into the
// next.
PlantV3ProtocolChipContext AskChip(PlantV3RunData& runData, const PlantV3ConfigData& config,
                                   PlantV3ProtocolChipTriggerType trigger, PlantV3ProtocolFeedbackAction action) {
  PlantV3ProtocolChipContext chip = NewChipContext(runData, action);
  PlantV3ProtocolChipRuntime::Trigger(runData, Extreme, &config, nullptr, trigger, chip);
  return chip;
}

// A negative answer counts as 0, so this bonus cannot lower the final multiplier. It is asked for
// when the last round is won or on a cash-out, and ExtremeFinished keeps one game from reaching
// both.
float ResolveFinishChipBonus(PlantV3RunData& runData, const PlantV3ConfigData& config) {
  return std::max(0.0f, AskChip(runData, config, PlantV3ProtocolChipTriggerType::BeforeProtocolFinish,
                                PlantV3ProtocolFeedbackAction::CashOut)
                            .AddProtocolMultiplier);
}

bool HasRoundsToCashOut(const PlantV3RunData& runData, const PlantV3ConfigData& config) {
  return runData.ExtremeCurrentRound >= config.protocols.extreme.cashoutMinRounds;
}

bool IsLastRound(const PlantV3RunData& runData, const PlantV3ConfigData& config) {
  return runData.ExtremeCurrentRound >= config.protocols.extreme.maxRounds;
}

// Grows with the rounds up to the cap: 0.1 a round over 4 rounds with a cap of 0.3 gives 0.3.
// CashOut and BuildRewardTags both call it, so the tag shows the amount that was added.
float CashOutSubsidy(const PlantV3RunData& runData) {
  const PlantV3SkillSnapshot& skills = runData.SkillSnapshot;
  if (skills.RunCashoutBonusPerRound <= 0) return 0;
  return std::min(skills.RunCashoutBonusPerRound * float(runData.ExtremeCurrentRound), skills.RunCashoutBonusCap);
}

std::string BuildOpeningMessage(const PlantV3RunData& runData) {
  return FormatText("猜下一张牌比当前牌更大还是更小？本局共 {0} 张牌。", runData.ExtremeCards.size());
}

std::string BuildGuessMessage(const PlantV3RunData& runData, const PlantV3ConfigData& config, bool isEqual) {
  const float stageBonus = ExtremeProtocol::GetStageBonus(config, runData.ExtremeCurrentRound);
  const std::string suffix = stageBonus > 0 ? FormatText("，含阶段奖励 +{0:0.##}", stageBonus) : "";
  const char* advice = HasRoundsToCashOut(runData, config) ? "现在可以提前结算。" : "再命中一次可提前结算。";
  return FormatText("{0}，当前倍率 x{1:0.##}{2}，{3}", isEqual ? "点数相同，也算过关" : "猜对了",
                    runData.ExtremeCurrentMultiplier, suffix, advice);
}

std::shared_ptr<ProtocolResult> BuildResult(const PlantV3RunData& runData, const PlantV3ConfigData& config,
                                            std::string message, int successfulRounds, bool includePerfectClear) {
  const auto result = NewResult(runData, Extreme, std::move(message));
  result->Won = !runData.ExtremeFailed;
  result->Lost = runData.ExtremeFailed;
  result->Finished = runData.ExtremeFinished;
  // Repeats the conditions that CashOut checks, so the two must change together.
  result->CanCashOut =
      !runData.ExtremeFinished && runData.SkillSnapshot.RunLv3CoreUnlocked && HasRoundsToCashOut(runData, config);
  result->CurrentRound = runData.ExtremeCurrentRound;
  result->CurrentIndex = runData.ExtremeCurrentIndex;
  result->Multiplier = runData.ExtremeCurrentMultiplier;
  result->BonusTags = ExtremeProtocol::BuildRewardTags(runData, config, successfulRounds, includePerfectClear);
  // Guess turns the card over before any result is built, so the card just guessed is included,
  // also after a wrong guess.
  result->AwardCards = OpenCards(runData.ExtremeCards);
  result->RevealedCards = result->AwardCards;
  return result;
}

std::shared_ptr<ProtocolResult> BuildSnapshot(const PlantV3RunData& runData, const PlantV3ConfigData& config,
                                              std::string message) {
  const bool isPerfect = !runData.ExtremeFailed && IsLastRound(runData, config);
  return BuildResult(runData, config, std::move(message), runData.ExtremeCurrentRound, isPerfect);
}

// For a failure or a cash-out, neither of which is a perfect clear.
std::shared_ptr<ProtocolResult> BuildFinalResult(const PlantV3RunData& runData, const PlantV3ConfigData& config,
                                                 std::string message) {
  // Guess has counted the failed round already. A miss in round 3 therefore leaves the stage tags
  // of rounds 1 and 2, while a cash-out after round 3 keeps all three.
  const int successfulRounds = runData.ExtremeCurrentRound - (runData.ExtremeFailed ? 1 : 0);
  return BuildResult(runData, config, std::move(message), successfulRounds, false);
}

// Builds a new result from the unchanged run and repeats the stored message if there is one.
std::shared_ptr<ProtocolResult> AnswerAfterTheEnd(const PlantV3RunData& runData, const PlantV3ConfigData& config) {
  return BuildSnapshot(runData, config, runData.ProtocolResult ? runData.ProtocolResult->Message : "极限协议已结束。");
}

// The card is open and the round counted by now. A chip may cancel the failure: the game then goes
// on with the multiplier as it was and no correct guess added.
std::shared_ptr<ProtocolResult> ResolveWrongGuess(PlantV3RunData& runData, const PlantV3ConfigData& config) {
  if (AskChip(runData, config, PlantV3ProtocolChipTriggerType::BeforeExtremeGuessResolve,
              PlantV3ProtocolFeedbackAction::Guess)
          .CancelFailure) {
    runData.ProtocolResult = BuildSnapshot(runData, config, "保险丝触发，错误已抵消。");
    ReportChange(*runData.ProtocolResult, runData.ProtocolMultiplier, runData.ProtocolMultiplier, "错误抵消");
    return runData.ProtocolResult;
  }

  // Both flags are set before the result is built, since Won, Lost, Finished and the number of
  // stage tags are taken from them.
  runData.ExtremeFailed = true;
  runData.ExtremeFinished = true;
  // The streak's own multiplier is lost here; the report goes from the earned value to the same
  // value, which means no change.
  const float earned = EarnedMultiplier(runData);
  const std::string message = FormatText("极限协议失败，保留协议倍率 x{0:0.##}", earned);
  runData.ProtocolResult = BuildFinalResult(runData, config, message);
  ReportChange(*runData.ProtocolResult, earned, earned, RetainedReason);
  return runData.ProtocolResult;
}

std::shared_ptr<ProtocolResult> ResolveWonRound(PlantV3RunData& runData, const PlantV3ConfigData& config,
                                                bool isEqual) {
  const ExtremeProtocolConfig& rules = config.protocols.extreme;
  const bool isLast = IsLastRound(runData, config);
  // Equal ranks pass the round and earn its multiplier and stage bonus, but do not count towards
  // the ember bonus. This must come before BuildSnapshot, whose tags read the count.
  if (!isEqual) ++runData.ExtremeCorrectGuessCount;

  const float stageBonus = ExtremeProtocol::GetStageBonus(config, runData.ExtremeCurrentRound);
  const float clearBonus = isLast ? rules.perfectClearBonus : 0;
  const float before = std::max(0.0f, runData.ExtremeCurrentMultiplier);
  const float chipBonus = AskChip(runData, config, PlantV3ProtocolChipTriggerType::AfterExtremeGuessSuccess,
                                  PlantV3ProtocolFeedbackAction::Guess)
                              .AddProtocolMultiplier;
  // The step multiplies what was there before, and the bonuses are added unmultiplied. With a step
  // of 1.5, a multiplier of 2 and a stage bonus of 0.5 the result is 3.5.
  float after = rules.stepMultiplier * before + stageBonus + clearBonus + chipBonus;
  runData.ExtremeCurrentMultiplier = after;

  if (isLast) {
    runData.ExtremeFinished = true;
    // Goes into the reported value and the message; ExtremeCurrentMultiplier has been stored above
    // without it.
    after += ResolveFinishChipBonus(runData, config);
  }
  std::string message =
      isLast ? FormatText("全部命中，协议倍率 x{0:0.##}", after) : BuildGuessMessage(runData, config, isEqual);
  const auto result = BuildSnapshot(runData, config, std::move(message));
  result->IsEqual = isEqual;
  ReportChange(*result, before, after, GuessReason);
  if (isLast) runData.ProtocolResult = result;
  return result;
}

}  // namespace

// The list starts at 0, so round 3 reads entry 2. A round outside the list earns 0.
float ExtremeProtocol::GetStageBonus(const PlantV3ConfigData& config, int round) {
  const std::vector<float>& bonuses = config.protocols.extreme.stageBonuses;
  return round >= 1 && round <= std::ssize(bonuses) ? bonuses[round - 1] : 0;
}

// The first card is shown and not guessed, so 5 rounds need 6 cards.
int ExtremeProtocol::GetCardCount(const PlantV3ConfigData& config) {
  return std::max(LeastCardCount, config.protocols.extreme.maxRounds + 1);
}

std::vector<ProtocolBonusTag> ExtremeProtocol::BuildRewardTags(const PlantV3RunData& runData,
                                                               const PlantV3ConfigData& config, int successfulRounds,
                                                               bool includePerfectClear) {
  const ExtremeProtocolConfig& rules = config.protocols.extreme;
  const PlantV3SkillSnapshot& skills = runData.SkillSnapshot;
  std::vector<ProtocolBonusTag> tags;
  const auto add = [&tags](std::string id, std::string label, float value) {
    // Bonuses of zero or less get no tag.
    if (value > 0) tags.push_back({std::move(id), std::move(label), value});
  };

  for (int round = 1; round <= std::min(successfulRounds, int(rules.stageBonuses.size())); ++round) {
    add(fmt::format("stage-{}", round), fmt::format("阶段{}奖励", round), GetStageBonus(config, round));
  }
  if (includePerfectClear) add("perfect-clear", "完美通关", rules.perfectClearBonus);
  if (runData.ExtremeUsedCashOut && skills.RunLv3CoreUnlocked)
    add("cash-out-bonus", "落袋为安", CashOutSubsidy(runData));
  // Needs a game that ended well, by a perfect clear or a cash-out. With a step of 0.02, 3 correct
  // guesses give 0.03 + 0.06 = 0.09.
  if (runData.ExtremeFinished && !runData.ExtremeFailed) {
    add("ember-bonus", "余烬增幅",
        PlantV3SkillMath::ResolveExtremeEmberTotalBonusPct(skills.RunEmberMultiplierPct,
                                                           runData.ExtremeCorrectGuessCount));
  }
  return tags;
}

std::shared_ptr<ProtocolResult> ExtremeProtocol::Enter(PlantV3RunData& runData, const PlantV3ConfigData& config) const {
  // Cards on the table mean that the game is under way, so entering again keeps them and only
  // chooses the message.
  if (runData.ExtremeCards.empty()) {
    Begin(runData, Extreme);
    runData.ExtremeCards = runData.CardDeck.DrawReservedCards(GetCardCount(config));
    runData.ExtremeCards.front().SetFaceUp(true);
  } else if (HasRoundsToCashOut(runData, config)) {
    return BuildSnapshot(runData, config,
                         FormatText("当前倍率 x{0:0.##}，可继续猜卡或提前结算。", runData.ExtremeCurrentMultiplier));
  }
  return BuildSnapshot(runData, config, BuildOpeningMessage(runData));
}

std::shared_ptr<ProtocolResult> ExtremeProtocol::Guess(PlantV3RunData& runData, const PlantV3ConfigData& config,
                                                       bool guessHigher) const {
  std::vector<PlantV3Card>& row = runData.ExtremeCards;
  if (row.empty()) return Refuse(Extreme, "极限协议尚未初始化。");
  if (runData.ExtremeFinished) return AnswerAfterTheEnd(runData, config);

  const int index = runData.ExtremeCurrentIndex;
  // The card after the current one must exist: in a row of 6 the last index to guess from is 4.
  if (index < 0 || index >= std::ssize(row) - 1) {
    runData.ExtremeFinished = true;
    return BuildSnapshot(runData, config, "极限协议已无可翻开的牌。");
  }

  // Card, index and round move together before the guess is judged, and the code that resolves the
  // round expects them to be moved.
  row[index + 1].SetFaceUp(true);
  ++runData.ExtremeCurrentIndex;
  ++runData.ExtremeCurrentRound;
  const int shown = PlantV3Calculator::GetCardOrderValue(row[index].Rank);
  const int next = PlantV3Calculator::GetCardOrderValue(row[index + 1].Rank);
  // Equal ranks are let through first, whatever the guess. From 7 to 9 with a guess of lower, true
  // differs from false and the guess is wrong; from 7 to 5 they agree and it is right.
  if (next != shown && (next > shown) != guessHigher) return ResolveWrongGuess(runData, config);
  return ResolveWonRound(runData, config, next == shown);
}

std::shared_ptr<ProtocolResult> ExtremeProtocol::CashOut(PlantV3RunData& runData,
                                                         const PlantV3ConfigData& config) const {
  if (runData.ExtremeFinished) return AnswerAfterTheEnd(runData, config);
  if (!runData.SkillSnapshot.RunLv3CoreUnlocked) return Refuse(Extreme, "当前尚未解锁主动收手。");
  if (!HasRoundsToCashOut(runData, config)) return Refuse(Extreme, "当前尚未达到收手条件。");

  const float subsidy = CashOutSubsidy(runData);
  const float before = std::max(0.0f, runData.ExtremeCurrentMultiplier);
  // A multiplier of 2 with a subsidy of 0.3 and no chip bonus ends at 2.3.
  const float after = before + subsidy + ResolveFinishChipBonus(runData, config);
  runData.ExtremeFinished = true;
  // Set before the result is built, because the cash-out tag depends on it.
  runData.ExtremeUsedCashOut = true;

  const std::string message = subsidy > 0
                                  ? FormatText("提前结算，含收手补贴 +{0:0.##}，协议倍率 x{1:0.##}", subsidy, after)
                                  : FormatText("提前结算，协议倍率 x{0:0.##}", after);
  runData.ProtocolResult = BuildFinalResult(runData, config, message);
  ReportChange(*runData.ProtocolResult, before, after, "收手补贴");
  return runData.ProtocolResult;
}

}  // namespace sprout
