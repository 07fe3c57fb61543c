// The console's run simulator: whole cultivations by strategies, played with no screen on the live account.

#include "devtools/console/RunSimulator.h"

#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "framework/random/RandomUtils.h"
#include "framework/tables/RofManagerConfig.h"
#include "game/startup/account/Account.h"
#include "game/startup/assets/GameConstConfig.h"
#include "home/achievements/AchievementMgr.h"
#include "home/heat/HeatEngineConfig.h"
#include "home/heat/HeatEngineData.h"
#include "home/popups/HomeAutoEventFactory.h"
#include "institute/research/ResearchInstituteData.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "plants/appearance/RenderSystem.h"
#include "plants/model/UserCultivateData.h"
#include "plants/model/crops/PlantsDataManager.h"
#include "plants/skills/SpecialSkill.h"
#include "plants/skills/Specialability.h"
#include "plants/strategy/PlantStrategySystem.h"
#include "story/quests/QuestManager.h"
#include "story/quests/QuestVarKeys.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {
namespace {

// Kept in upper case, the form the comparisons below expect. The random pick takes its range from
// the array's size, but a new entry would also need a case in ProtocolColour and in the base tech
// point step to count there.
constexpr std::array<std::string_view, 3> SimStrategies{"GREEN", "BLUE", "RED"};
// The stat from which a plant's pictures get no better, which the expo's average is taken against.
constexpr float ExpoStatCeiling = 165;
// A strategy used this often in one cultivation plays its bond skill.
constexpr int BondSkillAfterUses = 2;
// Stages 1 to this number report their own quest steps; a stage outside that range reports just
// its protocol steps.
constexpr int StageProgressCount = 3;

// Needs a loaded account: both pointers are dereferenced with no check.
AccountGameData& Game() {
  return *Account::Instance()->AccountGameData;
}

void MarkGameDirty() {
  Account::Instance()->Save(SaveData::Game);
}

void AddDailyQuestVar(std::string_view key) {
  QuestManager::Instance()->OverlyQuestVar(std::string(key), 1, true);
}

// Falls back to the id's digits when the crop table has no such row, so id 7 without a row is
// shown as "7".
std::string CropName(int cropId) {
  const RofCropsRow* row = RofManagerConfig::Instance()->RofCropsTable()->GetDataByID(cropId);
  return row ? row->Name : std::to_string(cropId);
}

// "Green", "Blue" or "Red" for the upper-cased strategy; empty for any other.
std::string_view ProtocolColour(std::string_view upperStrategy) {
  if (upperStrategy == "GREEN") return "Green";
  if (upperStrategy == "BLUE") return "Blue";
  if (upperStrategy == "RED") return "Red";
  return {};
}

// The line of one cultivation, or of its failure.
std::string RoundLine(int index, const GMCommands::SimRoundResult& result) {
  // A failed round has no deltas to show, just its number and the message.
  if (!result.Success) return FormatText("<color=red>第 {0} 局失败：{1}</color>\n", index, result.ErrorMessage);
  return FormatText("<color=white>第 {0} 局</color> ", index) + "植物=" + result.CropName +
         " 协议=" + result.StrategyName + " 评级=" + result.Quality + " 金币" +
         GMCommands::FormatSignedValue(result.GoldDelta) + " RP" + GMCommands::FormatSignedValue(result.RpDelta) +
         " Exp" + GMCommands::FormatSignedValue(result.ExpDelta) + " 粉丝" +
         GMCommands::FormatSignedValue(result.FanDelta) + " Heat" + GMCommands::FormatSignedValue(result.HeatDelta) +
         " 星星" + GMCommands::FormatSignedValue(result.StarDelta) + "\n";
}

std::string ChangeLine(std::string_view label, int64_t change) {
  return "<color=white>" + std::string(label) + GMCommands::FormatSignedValue(change) + "</color>\n";
}

// The changes are taken over the whole run, so they include what a failed last round had already
// spent, which no round line shows.
std::string SummaryLines(int completed, int requested, const GMCommands::SimSnapshot& before,
                         const GMCommands::SimSnapshot& after) {
  std::string text = "<color=#00FF88>模拟汇总</color>\n";
  text += FormatText("<color=white>完成局数：{0}/{1}</color>\n", completed, requested);
  text += ChangeLine("金币变化：", after.Gold - before.Gold);
  text += ChangeLine("RP变化：", after.Rp - before.Rp);
  text += ChangeLine("Exp变化：", after.Exp - before.Exp);
  // Widened first, so that the subtraction is done in 64 bits.
  text += ChangeLine("粉丝变化：", int64_t(after.Fans) - before.Fans);
  text += ChangeLine("Heat变化：", int64_t(after.Heat) - before.Heat);
  text += ChangeLine("星星变化：", int64_t(after.Stars) - before.Stars);
  text +=
      FormatText("<color=white>总培育局数：{0} -> {1}</color>\n", before.TotalPlayedRounds, after.TotalPlayedRounds);
  text += FormatText("<color=white>博览会倒计时：{0} -> {1}</color>\n", before.DaysToExpo, after.DaysToExpo);
  return text;
}

}  // namespace

// Plays one round without an argument; words after the first are ignored. A word that is no number
// gets the usage text, while 0 or a negative number gets its own message. Both are turned away
// before the account is touched.
std::string GMCommands::SimulateCultivateFlow(CommandArgs args) {
  int count = 1;
  if (!args.empty()) {
    const std::optional<int32_t> parsed = ParseInt32(args[0]);
    if (!parsed) return "<color=yellow>用法: simcult [轮次]</color>";
    count = *parsed;
  }
  if (count < 1) return "<color=red>轮次必须大于 0。</color>";

  const SimSnapshot before = CaptureSimSnapshot();
  std::string text = FormatText("<color=#88DDFF>开始快速模拟培育，共 {0} 局</color>\n", count);
  int completed = 0;
  for (int index = 1; index <= count; ++index) {
    const SimRoundResult result = SimulateSingleCultivateRound();
    text += RoundLine(index, result);
    // The first failure ends the run. If round 4 of 5 fails, completed stays at 3 and the summary
    // reads 3/5.
    if (!result.Success) break;
    completed = index;
  }
  return text + SummaryLines(completed, count, before, CaptureSimSnapshot());
}

// Reads the balances from the account and the institute in one go. Callers take one before and one
// after, and report the difference.
GMCommands::SimSnapshot GMCommands::CaptureSimSnapshot() {
  const AccountGameData& game = Game();
  const ResearchInstituteData& institute = ResearchInstituteMgr::Data();
  return {
      .Gold = game.GoldCurrency(),
      .Rp = game.PointCurrency(),
      .Exp = institute.TotalExp,
      .Fans = institute.FansData.TotalFans(),
      .Heat = game.HeatEngineData->Heat,
      .Stars = game.HeatEngineData->Stars,
      .TotalPlayedRounds = institute.TotalPlayedRounds,
      .DaysToExpo = institute.DaysToExpo,
  };
}

// Plays one cultivation from start to sale on the live account. The deltas are net values between
// two snapshots: three stages at 100 gold each and a sale at 500 give +200, if nothing else moved
// the gold.
GMCommands::SimRoundResult GMCommands::SimulateSingleCultivateRound() {
  // Taken before the first change, so that stage costs and rewards fall inside the deltas.
  const SimSnapshot before = CaptureSimSnapshot();
  const int cropId = PickRandomSimCropId();
  const std::string strategy = PickRandomSimStrategy();
  const EQualityLevel quality = PickRandomSimQuality();

  AccountGameData& game = Game();
  game.UpdateUserGrowthData(cropId);
  ApplySimRunStartProgress();
  // This shared pointer keeps the record alive after the account's own pointer is cleared below;
  // the result still reads the crop id from it.
  const std::shared_ptr<UserCultivateData> record = game.CultivateData;
  if (!record) return SimRoundResult::Fail("创建培育数据失败。");

  // One strategy serves every stage of the round, so its use count climbs and the streak and bond
  // skill branches can be reached. The loop relies on each committed stage bringing the record
  // nearer its final one.
  while (!record->HasFinalStage()) {
    if (std::optional<std::string> error = ExecuteSimStage(*record, strategy)) {
      // Drops the unfinished cultivation so that the account does not keep it. Stages already paid
      // for are not refunded.
      game.CultivateData = nullptr;
      MarkGameDirty();
      return SimRoundResult::Fail(std::move(*error));
    }
  }
  // The stages have run on the plant's real stats by now, so their costs and rewards stand. The
  // preset has to be in place before the price is worked out; the grade reported is the one that
  // comes with the price, not the one drawn.
  OverrideSimFinalQuality(*record, quality);

  const PlantPrice price = PlantStrategySystem::Instance()->CalculatePrice(record->PlantAttributes());
  // Rounds down, then clamps to the range of int: a price of 120.5 at a rate of 1.5 is 180.75 and
  // sells for 180.
  const int sellGold = SaturatingCast<int>(std::floor(price.Price * record->PhaseContext->SellPriceRate));
  if (sellGold != 0) game.OverlyCurrency(sellGold, false);
  ApplySimSettlementProgress(*record, price.Quality, sellGold);
  ResearchInstituteMgr::Instance()->SubmitCrop(EnumName(price.Quality));
  ApplySimHeatResult(HeatEngineManager::Instance()->OnCultivationComplete());
  RecordSimExpoCandidate(*record, BuildSimFinalPlantName(*record));

  // Cleared before the save is requested, so that the finished cultivation is no longer on the
  // account by then.
  game.CultivateData = nullptr;
  MarkGameDirty();
  const SimSnapshot after = CaptureSimSnapshot();
  return {
      .Success = true,
      // An unknown crop was replaced by the default one, so the record knows which was grown.
      .CropName = CropName(record->CropId),
      .StrategyName = strategy,
      .Quality = EnumName(price.Quality),
      .GoldDelta = after.Gold - before.Gold,
      .RpDelta = after.Rp - before.Rp,
      .ExpDelta = after.Exp - before.Exp,
      .FanDelta = after.Fans - before.Fans,
      .HeatDelta = after.Heat - before.Heat,
      .StarDelta = after.Stars - before.Stars,
  };
}

// Gives 0 when no seed is unlocked. The indexing relies on RandomInt(n) staying within 0 and n -
// 1.
int GMCommands::PickRandomSimCropId() {
  const std::vector<int>& unlocked = Game().UnlockSeedList;
  if (unlocked.empty()) return 0;
  return unlocked[size_t(RandomUtils::RandomInt(int(unlocked.size())))];
}

std::string GMCommands::PickRandomSimStrategy() {
  return std::string(SimStrategies[size_t(RandomUtils::RandomInt(int(SimStrategies.size())))]);
}

// Needs the grades from D to S to be consecutive values. If D were 0 and S were 4, there would be
// 5 grades and draws of 0 to 4 would reach each of them.
EQualityLevel GMCommands::PickRandomSimQuality() {
  constexpr int Grades = int(EQualityLevel::S) - int(EQualityLevel::D) + 1;
  return EQualityLevel(int(EQualityLevel::D) + RandomUtils::RandomInt(Grades));
}

void GMCommands::ApplySimRunStartProgress() {
  AddDailyQuestVar(QuestVarKeys::Seed_Roll);
  AddDailyQuestVar(QuestVarKeys::Run_Start);
}

// Plays one stage and gives the error text, or nothing on success. Payment, base points, skills,
// rewards and commit must keep this order, as each step reads what the former left in the record.
std::optional<std::string> GMCommands::ExecuteSimStage(UserCultivateData& record, std::string_view strategy) {
  const Ref<PlantStrategySystem> strategies = PlantStrategySystem::Instance();
  const int level = PlantStrategySystem::GetStrategyLevel(strategy);
  const int cost = strategies->GetStrategyCost(strategy, level);
  AccountGameData& game = Game();
  // Checked before anything changes, so a refused stage leaves the record and the gold as they
  // were. Gold equal to the cost is enough.
  if (game.GoldCurrency() < cost) {
    return FormatText("金币不足，无法执行协议 {0}，需要 {1}，当前 {2}", strategy, cost, game.GoldCurrency());
  }
  if (cost != 0) game.OverlyCurrency(-cost, false);

  PhaseExecutionContext& context = *record.PhaseContext;
  // Read before the strategy is confirmed, so that the tip below covers all points gained up to
  // the end of the base step. Going from 40 to 52 under GREEN gives a tip starting "RP|12|GREEN",
  // which is later paid out as 12 points.
  const int techPointBefore = context.TechPoint;
  record.SelectAndConfirmStrategy(strategy);
  CalculateAndApplyBaseTechPointSim(record, strategy);
  // Copied between the base step and the special skills, so it holds the stats without the skills'
  // effect.
  context.PostBaseStrategyData = context.PlantData;
  if (context.TechPoint > techPointBefore) {
    context.TriggeredSkillTips.push_back(
        FormatText("RP|{0}|{1}|0|基础科研", context.TechPoint - techPointBefore, strategy));
  }

  // The stage is not committed yet, so the phase is the current index plus one: index 0 is matched
  // as phase 1.
  ExecuteSimSpecialSkill(record, strategy, record.CurrentStageIndex + 1, level);
  // Committing clears the stage's tips, so they are paid first.
  ApplyTriggeredRewardTips(record.PhaseContext->TriggeredSkillTips);
  record.CommitStage();
  // Comes after the commit because it takes CurrentStageIndex as it then stands, without adding
  // one.
  ApplySimStageProgress(strategy, record);
  return std::nullopt;
}

// Adds base tech points to the phase for GREEN and BLUE. Any other strategy, RED included, returns
// early and leaves the day's stage count alone.
void GMCommands::CalculateAndApplyBaseTechPointSim(UserCultivateData& record, std::string_view strategy) {
  const std::shared_ptr<ProductionPointConfig> production = GameConstConfig::Instance()->ProductionPointConfig;
  if (!production) return;
  const std::string upper = ToUpperAscii(strategy);
  ProductionMode mode = ProductionMode::Green;
  if (upper == "BLUE") {
    mode = ProductionMode::Blue;
  } else if (upper != "GREEN") {
    return;
  }

  ResearchInstituteData& institute = ResearchInstituteMgr::Data();
  // Uses the count before this stage is added, so a stage's own points are decayed by the earlier
  // ones alone.
  const float decay = production->CalculateDecayMultiplier(institute.TodayStageCount);
  const ModeCoefficients coefficients = production->GetCoefficientsByMode(mode);
  const float stageWeight = production->GetStageWeight(record.CurrentStageIndex);
  const float uses = float(record.StrategyLog.GetValue(upper));
  // With T 10, k 2, s 0.2, a stage weight of 0.5, 2 uses and no decay, base is 10 and bonus 4. A
  // decay of 0.5 makes them 5 and 2. Each part is rounded by itself, so 2.4 and 2.4 give 4, not 5.
  const int base = RoundToInt(decay * (stageWeight * (production->T() * coefficients.k)));
  const int bonus = RoundToInt(decay * (production->T() * coefficients.s * uses));
  // A stage that earns nothing is not counted for the day, so it does not push the decay on.
  if (base + bonus < 1) return;
  record.PhaseContext->TechPoint += base + bonus;
  ++institute.TodayStageCount;
}

// Runs each skill of the strategy whose trigger level is reached and whose phase matches, so
// several may fire in one stage. Without a skill tree the bond skill is skipped too.
void GMCommands::ExecuteSimSpecialSkill(UserCultivateData& record, std::string_view strategy, int phaseIndex,
                                        int strategyLevel) {
  const std::shared_ptr<sprout::SkillTreeConfig> tree = GameConstConfig::Instance()->SkillTreeConfig;
  if (!tree) return;
  const Specialability skills{};
  for (const std::shared_ptr<SpecialSkill>& skill : tree->GetSpecialSkillsByStrategy(strategy)) {
    if (!skill || skill->triggerLevel > strategyLevel || !skill->IsPhaseMatch(phaseIndex)) continue;
    skills.ExecuteSpecialSkillEffect(record, strategy, skill->triggerLevel, phaseIndex);
  }
  // The count must be above the constant: 2 uses do not play the bond skill, 3 do.
  if (record.StrategyLog.GetValue(ToUpperAscii(strategy)) > BondSkillAfterUses) {
    skills.SpecialSkillEffect(record, strategy);
  }
}

// Reads tips of the form kind|amount|…, sums them by kind and pays each currency in one call.
// "GOLD|30" and "RP|12|GREEN" pay 30 gold and 12 points. Other kinds and tips without a readable
// amount are passed over.
void GMCommands::ApplyTriggeredRewardTips(std::span<const std::string> tips) {
  // Summed in 64 bits, since several 32-bit amounts together may exceed an int.
  int64_t gold = 0;
  int64_t researchPoints = 0;
  for (const std::string& tip : tips) {
    if (tip.empty()) continue;
    const std::vector<std::string> parts = Split(tip, '|');
    if (parts.size() < 2) continue;
    const std::optional<int32_t> amount = ParseInt32(parts[1]);
    // Zero and negative amounts are dropped, so a tip can add to a balance but not take from it.
    if (!amount || *amount <= 0) continue;
    if (parts[0] == "GOLD") gold += *amount;
    if (parts[0] == "RP") researchPoints += *amount;
  }
  AccountGameData& game = Game();
  if (gold > 0) game.OverlyCurrency(gold, false);
  if (researchPoints > 0) game.AddPoint(researchPoints, false);
}

// Expects the record after its commit. Confirming GREEN as stage 3 with 3 uses reports
// Stage3_Confirm, Protocol_Confirm_Green, Protocol_Streak3_Green, the general streak of 3 and
// ClickGreen3.
void GMCommands::ApplySimStageProgress(std::string_view strategy, const UserCultivateData& record) {
  const int stage = record.CurrentStageIndex;
  const bool isCountedStage = stage >= 1 && stage <= StageProgressCount;
  if (isCountedStage) AddDailyQuestVar(fmt::format("Stage{}_Confirm", stage));
  const std::string upper = ToUpperAscii(strategy);
  const std::string_view colour = ProtocolColour(upper);
  if (colour.empty()) return;

  AddDailyQuestVar(fmt::format("Protocol_Confirm_{}", colour));
  const int uses = record.StrategyLog.GetValue(upper);
  // A third or later use reports both the colour's streak and the general one; exactly two uses
  // report just the general streak of 2, and a single use reports none.
  if (uses >= 3) {
    AddDailyQuestVar(fmt::format("Protocol_Streak3_{}", colour));
    AddDailyQuestVar(QuestVarKeys::Protocol_Streak3);
  } else if (uses == 2) {
    AddDailyQuestVar(QuestVarKeys::Protocol_Streak2);
  }
  if (isCountedStage) AddDailyQuestVar(fmt::format("Click{}{}", colour, stage));
}

void GMCommands::OverrideSimFinalQuality(UserCultivateData& record, EQualityLevel quality) {
  const PlantBaseData preset = BuildQualityPreset(quality);
  PhaseExecutionContext& context = *record.PhaseContext;
  // All three copies take the preset, so that none of them still holds stats from the played
  // stages beside the forced ones.
  context.PlantData = preset;
  context.PreStrategyData = preset;
  context.PostBaseStrategyData = preset;
}

// Takes the grade that came with the price. The sale is passed to the achievements even when it is
// 0.
void GMCommands::ApplySimSettlementProgress(const UserCultivateData& record, EQualityLevel finalQuality, int sellGold) {
  const Ref<AchievementMgr> achievements = AchievementMgr::Instance();
  achievements->UpdateCode(AchievementCode::HistoryJudgeAward, sellGold);
  if (finalQuality == EQualityLevel::S) achievements->Push(AchievementCode::LevelSCount, 1);
  if (finalQuality == EQualityLevel::D) achievements->Push(AchievementCode::LevelDCount, 1);

  AddDailyQuestVar(QuestVarKeys::Run_End_Submit);
  if (finalQuality == EQualityLevel::S) AddDailyQuestVar(QuestVarKeys::Result_Rank_S);
  // The rank steps add up and rely on the grades being ordered: S reports all three, A reports the
  // two "GE" steps, and B just the first of them.
  if (finalQuality >= EQualityLevel::B) AddDailyQuestVar(QuestVarKeys::Result_Rank_GE_B);
  if (finalQuality >= EQualityLevel::A) AddDailyQuestVar(QuestVarKeys::Result_Rank_GE_A);
  if (PlantStrategySystem::HasSAttribute(record.PlantAttributes())) AddDailyQuestVar(QuestVarKeys::Result_SBypass);
  // Compared without upper-casing, so it depends on the strategy having been confirmed in upper
  // case, as the simulator's own names are.
  const std::string_view strategy = record.PhaseContext->CurrentStrategyName;
  if (strategy == "GREEN") AddDailyQuestVar(QuestSystemVarKeys::SubmitGreenPlant);
  if (strategy == "BLUE") AddDailyQuestVar(QuestSystemVarKeys::SubmitBluePlant);
  if (strategy == "RED") AddDailyQuestVar(QuestSystemVarKeys::SubmitRedPlant);
}

// Writes the outcome of the heat engine into the account, capped at its limits. With a limit of
// 100, adding 10 to 95 leaves 100, and the round then reports a change of 5.
void GMCommands::ApplySimHeatResult(const HeatEngineManager::CultivationResult& result) {
  HeatEngineData& heat = *Game().HeatEngineData;
  if (result.HeatAdded > 0) heat.Heat = std::min(heat.Heat + result.HeatAdded, HeatEngineConfig::HeatMax);
  if (result.StarDropped) {
    heat.Stars = std::min(heat.Stars + 1, HeatEngineConfig::StarSlotsMax);
    // Asked after the new star is stored, and just when one dropped, so a round without a star
    // does not announce the lottery again.
    if (HeatEngineManager::Instance()->CanStartLottery()) {
      EventManager::Instance()->SendEvent(GameEventCode::Heat_LotteryReady);
      EventManager::Instance()->SendEvent(GameEventCode::Home_EnqueueAutoEvent,
                                          HomeAutoEventFactory::CreateLotteryAutoEvent());
    }
  }
  MarkGameDirty();
  // Sent last, even if nothing was added, so listeners find the new values in place.
  EventManager::Instance()->SendEvent(GameEventCode::Heat_ValueChanged);
}

// Uses the crop's plain name when it has no plant data.
std::string GMCommands::BuildSimFinalPlantName(const UserCultivateData& record) {
  const std::string name = CropName(record.CropId);
  const std::shared_ptr<PlantConfig> plant = PlantsDataManager::Instance()->GetPlantData(record.CropId);
  return plant ? plant->GetFinalPlantName(&record, name, false) : name;
}

void GMCommands::RecordSimExpoCandidate(const UserCultivateData& record, const std::string& finalName) {
  ResearchInstituteData& institute = ResearchInstituteMgr::Data();
  // Kept from before the countdown, as the test below asks whether this round is the one that
  // takes it from 1 to 0. Going from 3 to 2 counts the round but records no plant.
  const int daysBefore = institute.DaysToExpo;
  institute.AddTotalPlayedRounds(1);
  institute.DaysToExpo = SaturatingAdd(institute.DaysToExpo, -1);
  if (daysBefore != 1) return;
  // Created on first need, since a cycle may not have a best plant yet.
  if (!institute.BestPlantInCycle) institute.BestPlantInCycle = std::make_shared<CycleBestPlantData>();
  const PlantBaseData stats = record.PlantAttributes();
  institute.BestPlantInCycle->UpdateData(record.CropId, stats.NormalizedAvg01_0to200Percent(ExpoStatCeiling), finalName,
                                         stats, record.PlantSkinData, record.Scale, record.TrunkScale, record.LeafScale,
                                         record.FlowerFruitScale, FloorToInt(stats.Sum()));
}

}  // namespace sprout
