/*
 * Runs the institute's progress: experience and levels, fans and rank, the daily and evening
 * reports, expo results and seed unlocks. The saved state lives in the account's
 * ResearchInstituteData, while this class adds pending pop-up data and a seed queue of its own. A
 * change to experience or fans goes inside ExecuteWithBothChecks, which compares rank, stars and
 * level before and after and queues the announcements. SubmitCrop, GetInfo and TryClaimDailyReport
 * call CheckDailyReset first, so they work on today's counters. The level is never stored; it is
 * worked out from TotalExp whenever it is needed.
 */
#include "institute/research/ResearchInstituteMgr.h"

#include <algorithm>
#include <cmath>

#include "cultivation/engine/autoskip/PlantV3ProtocolAutoSkipTimeService.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/fields/TypeOf.h"
#include "engine/system/Clock.h"
#include "framework/random/RandomUtils.h"
#include "game/startup/account/Account.h"
#include "game/startup/account/AccountGameData.h"
#include "game/startup/assets/GameConstConfig.h"
#include "game/startup/clock/OfflineMgr.h"
#include "home/achievements/AchievementMgr.h"
#include "home/popups/HomeAutoEventFactory.h"
#include "institute/research/ResearchInstituteData.h"
#include "story/quests/DailyQuestProgressGate.h"
#include "story/quests/DailyQuestVarKeys.h"
#include "story/quests/FeatureUnlockFlow.h"
#include "story/quests/MainQuestVarKeys.h"
#include "story/quests/QuestManager.h"
#include "ui/view/events/EventManager.h"

namespace sprout {
namespace {

constexpr int SecondsPerHour = 3600;
constexpr int StarFansStep = 1000;
constexpr size_t UniverseKingIndex = size_t(EResearchRank::UniverseKing);

void SaveGame() {
  Account::Instance()->Save(SaveData::Game);
}

void Enqueue(std::shared_ptr<HomeAutoEventData> event) {
  EventManager::Instance()->SendEvent(GameEventCode::Home_EnqueueAutoEvent, std::move(event));
}

int TodayKey() {
  const DateTime today = Clock::Now();
  return today.Year() * 10000 + today.Month() * 100 + today.Day();
}

// The feature that each level introduces.
std::string_view FeatureKeyOfLevel(int level) {
  switch (level) {
    case ResearchInstituteMgr::UNLOCK_LEVEL_COMM:
      return FeatureUnlockFlow::Comm;
    case ResearchInstituteMgr::UNLOCK_LEVEL_PROTOCOL_UPGRADE:
      return FeatureUnlockFlow::ProtocolUpgrade;
    case ResearchInstituteMgr::UNLOCK_LEVEL_COLLECTION_ROOM:
      return FeatureUnlockFlow::CollectionRoom;
    case ResearchInstituteMgr::UNLOCK_LEVEL_HEAT_ENGINE:
      return FeatureUnlockFlow::HeatEngine;
    case ResearchInstituteMgr::UNLOCK_LEVEL_RANK:
      return FeatureUnlockFlow::Rank;
    case ResearchInstituteMgr::UNLOCK_LEVEL_ILLUSTRATED:
      return FeatureUnlockFlow::Illustrated;
    case ResearchInstituteMgr::UNLOCK_LEVEL_EXPO:
      return FeatureUnlockFlow::Expo;
    case ResearchInstituteMgr::UNLOCK_LEVEL_AFK:
      return FeatureUnlockFlow::AFK;
    default:
      return {};
  }
}

// The evening report's wait counts the game's own time, as every wait does, taken at once rather than as the last frame
// left it; the device's time before the game's clock runs.
int64_t ReportSeconds() {
  if (OfflineMgr::HasInstance()) OfflineMgr::Instance()->CatchUp();
  const DateTime lived = OfflineMgr::HasInstance() ? OfflineMgr::LivedNow() : DateTime();
  return (lived == DateTime() ? Clock::UtcNow() : Clock::ToUtc(lived)).UnixSeconds();
}

}  // namespace

// SubmitCrop checks a rating against this table alone and then reads RatingToGv with at, which
// throws for a missing key, so both tables need the same keys.
const std::map<std::string, double, std::less<>>& ResearchInstituteMgr::RatingMultipliers() {
  static const std::map<std::string, double, std::less<>> multipliers{
      {"D", 0.9}, {"C", 0.97}, {"B", 1.0}, {"A", 1.08}, {"S", 1.15}};
  return multipliers;
}

const std::map<std::string, int, std::less<>>& ResearchInstituteMgr::RatingToGv() {
  static const std::map<std::string, int, std::less<>> grades{{"D", 0}, {"C", 1}, {"B", 2}, {"A", 3}, {"S", 4}};
  return grades;
}

ResearchInstituteData& ResearchInstituteMgr::Data() {
  // Callable only once the account has its game data, since each pointer on the way is
  // dereferenced.
  return *Account::Instance()->AccountGameData->ResearchInstituteData;
}

const ResearchInstituteConfig& ResearchInstituteMgr::Config() {
  static const ResearchInstituteConfig builtIn;
  const std::shared_ptr<GameConstConfig> constants = GameConstConfig::Instance();
  return constants && constants->ResearchInstituteConfig ? *constants->ResearchInstituteConfig : builtIn;
}

const StarExpoConfig& ResearchInstituteMgr::ExpoConfig() const {
  static const StarExpoConfig builtIn;
  return _expoConfig ? *_expoConfig : builtIn;
}

const std::vector<RankDefine>& ResearchInstituteMgr::RankConfigs() const {
  return ExpoConfig().RankDefines;
}

void ResearchInstituteMgr::OnCreateMge() {
  CheckDailyReset();
  const std::shared_ptr<GameConstConfig> constants = GameConstConfig::Instance();
  // Rank thresholds come from this config, so it is set before the catch-up below counts stars;
  // until then ExpoConfig answers with built-in values.
  if (constants) _expoConfig = constants->StarExpoConfig;
  ResearchInstituteData& data = Data();
  if (!data.HasExpoCycleRankSnapshot) {
    // From here on the cycle keeps the rank it began with, and a later promotion does not alter
    // its length.
    data.SetExpoCycleRankSnapshot(data.CurrentRank);
    SaveGame();
  }
  UnlockSeedsRetroactively();
  // TryPrepareFeatureIntroByLevel acts only at the moment a level is passed, so a player already
  // past the hybrid level is served here.
  if (TrueLevel() >= Config().HybridUnlockLevel) FeatureUnlockFlow::PrepareFeatureIntro(FeatureUnlockFlow::Hybrid);
  CatchUpProgressAchievements();
}

// The pop-ups that write these counters do not outlive a restart, so the last level reached could go unrecorded.
void ResearchInstituteMgr::CatchUpProgressAchievements() {
  const Ref<AchievementMgr> achievements = AchievementMgr::Instance();
  const int level = std::min(TrueLevel(), LevelPopupLimit);
  if (achievements->GetAchieveCount(AchievementCode::InstituteLevel) < level) {
    achievements->UpdateCode(AchievementCode::InstituteLevel, level);
  }
  const int rank = RankAchievementLevel(int(Data().CurrentRank), GetUniverseKingStarCount(Data().FansData.TotalFans()));
  if (achievements->GetAchieveCount(AchievementCode::RankLevel) < rank) {
    achievements->UpdateCode(AchievementCode::RankLevel, rank);
  }
}

int ResearchInstituteMgr::RankAchievementLevel(int rank, int stars) {
  constexpr int top = int(EResearchRank::UniverseKing);
  // At the top rank, index 7, each star counts as a further level: one star gives 7 and three give
  // 9. Lower ranks count as their index.
  return rank == top ? stars + top - 1 : rank;
}

int64_t ResearchInstituteMgr::GetExpForNextLevel(int level) const {
  // Level 1 needs 12, level 2 needs 21 and level 3 needs 31.
  return RoundToLong(7.0 * std::pow(double(level), 1.2) + 5.0);
}

LevelCalcResult ResearchInstituteMgr::CalculateLevelInfo(int64_t totalExp) const {
  int level = 1;
  int64_t remainder = totalExp;
  // Spends the total level by level: 40 pays 12 and 21, which leaves level 3 with 7 of 31.
  while (level < Config().LEVEL_CAP && remainder >= GetExpForNextLevel(level)) {
    remainder -= GetExpForNextLevel(level);
    ++level;
  }
  LevelCalcResult result;
  result.TrueLevel = level;
  result.DisplayLevel = std::min(level, Config().LEVEL_CAP);
  const bool isCapped = level >= Config().LEVEL_CAP;
  // At the cap the figures read 0 of 1, never a target of 0, so a share can still be divided out.
  result.CurrentExp = isCapped ? 0 : remainder;
  result.ExpToNext = isCapped ? 1 : GetExpForNextLevel(level);
  return result;
}

int ResearchInstituteMgr::TrueLevel() const {
  return CalculateLevelInfo(Data().TotalExp).TrueLevel;
}

// Not a pure read: a new day resets the counters and the evening check may redate the daily
// report, and each then saves the game.
InstituteDisplayInfo ResearchInstituteMgr::GetInfo() {
  CheckDailyReset();
  const ResearchInstituteData& data = Data();
  const LevelCalcResult level = CalculateLevelInfo(data.TotalExp);
  InstituteDisplayInfo info;
  info.DisplayLevel = level.DisplayLevel;
  info.TrueLevel = level.TrueLevel;
  info.CurrentExp = level.CurrentExp;
  info.ExpToNext = level.ExpToNext;
  info.TotalExp = data.TotalExp;
  info.TodaySubmitCount = data.TodaySubmitCount;
  info.IsDailyReportClaimed = data.IsDailyReportClaimed;
  info.IsEveningReportClaimed = data.IsEveningReportClaimed;
  info.CanClaimEveningReport = CheckCanClaimEveningReport();
  return info;
}

RankDisplayInfo ResearchInstituteMgr::GetRankDisplayInfo() const {
  const ResearchInstituteData& data = Data();
  RankDisplayInfo info;
  info.CurrentRank = data.CurrentRank;
  info.CurrentPrestige = data.FansData.TotalFans();
  const int last = int(RankConfigs().size()) - 1;
  info.IsMaxRank = int(data.CurrentRank) >= last;
  info.NextRankThreshold = info.IsMaxRank ? info.CurrentPrestige : RankConfigs()[size_t(data.CurrentRank) + 1].minFans;
  return info;
}

bool ResearchInstituteMgr::IsRankUnlocked() {
  return FeatureUnlockFlow::IsFeatureUnlocked(FeatureUnlockFlow::Rank);
}

bool ResearchInstituteMgr::IsExpoUnlocked() {
  return FeatureUnlockFlow::IsFeatureUnlocked(FeatureUnlockFlow::Expo);
}

bool ResearchInstituteMgr::IsHybridUnlocked() {
  return FeatureUnlockFlow::IsFeatureUnlocked(FeatureUnlockFlow::Hybrid);
}

float ResearchInstituteMgr::GetHybridTriggerProbability01() const {
  const int level = TrueLevel();
  if (level < Config().HybridUnlockLevel || !IsHybridUnlocked()) return 0;
  return Config().GetHybridProbability01(level);
}

int ResearchInstituteMgr::GetUniverseKingStarCount(int totalFans) const {
  const std::vector<RankDefine>& ranks = RankConfigs();
  if (ranks.size() <= UniverseKingIndex) return 1;
  const int minimum = ranks[UniverseKingIndex].minFans;
  if (totalFans < minimum) return 0;
  // With a minimum of 5000, totals from 5000 to 5999 give 1 star and 7300 gives 3. The 64-bit
  // subtraction can't overflow.
  return int((int64_t(totalFans) - minimum) / StarFansStep) + 1;
}

int ResearchInstituteMgr::GetExpoRoundsPerExpo(EResearchRank rank) const {
  const int rounds = ExpoConfig().GetExpoTierValue(rank).roundsPerExpo;
  return rounds < 2 ? 1 : rounds;
}

int ResearchInstituteMgr::GetCurrentExpoRoundsPerExpo() const {
  return GetExpoRoundsPerExpo(Data().GetExpoCycleRankSnapshot());
}

const RankDefine& ResearchInstituteMgr::RankOf(EResearchRank rank) const {
  return ExpoConfig().GetRankDefine(rank);
}

// Answers the experience and the fan change that were applied. An unknown rating gives two zeros
// and counts as no submission. The figures are worked out from the state before the crop, so a
// promotion it causes does not alter its own reward.
std::pair<int, int> ResearchInstituteMgr::SubmitCrop(const std::string& rating) {
  CheckDailyReset();
  const auto multiplier = RatingMultipliers().find(rating);
  if (multiplier == RatingMultipliers().end()) return {0, 0};
  ResearchInstituteData& data = Data();

  const int64_t baseExp = RoundToLong(multiplier->second * double(Config().BASE_K));
  // Counts this crop too, so the 75th still earns in full. With the defaults an A is worth 11,
  // from the 76th on 3, and from the 226th on 1.
  const int count = data.TodaySubmitCount + 1;
  float decay = 1;
  if (count > Config().SECOND_DECREASE_COUNT) {
    decay = Config().SECOND_DECREASE_EXP;
  } else if (count > Config().FIRST_DECREASE_COUNT) {
    decay = Config().FIRST_DECREASE_EXP;
  }
  const int finalExp = SaturatingCast<int>(RoundToLong(double(baseExp) * double(decay)));
  const int gv = RatingToGv().at(rating);

  const RankDefine& rank = RankOf(data.CurrentRank);
  const bool isSprout = data.CurrentRank <= EResearchRank::Silver;
  const int fanBase = isSprout ? SproutFanBase : NormalFanBase;
  const int noiseSpread = isSprout ? 1 : 2;
  // RandomInt excludes its upper bound, hence the + 1: noise runs from -1 to 1 for the two lowest
  // ranks and from -2 to 2 above.
  const int noise = RandomUtils::RandomInt(-noiseSpread, noiseSpread + 1);
  // The grade is measured against the rank's threshold, so a poor crop costs fans. With M 1.5,
  // base plus noise 10 and T 2, an S (4) gains 30 and a D (0) loses 30.
  const float fanProduct = rank.multiplierM * float(fanBase + noise) * float(gv - rank.thresholdT);
  int fanChange = RoundToInt(fanProduct);
  const bool isRankUnlocked = IsRankUnlocked();

  ExecuteWithBothChecks([&] {
    data.TodaySubmitCount = count;
    data.TotalExp = SaturatingAdd(data.TotalExp, int64_t(finalExp));
    data.CycleTotalGv += float(gv);
    if (rating == "S") ++data.CycleSCount;
    if (isRankUnlocked) {
      ModifyFans(fanChange);
      UpdateRankState();
    } else {
      // Zeroed so that the returned pair and the log show what really happened while ranks are
      // locked.
      fanChange = 0;
    }
  });

  EventManager::Instance()->SendEvent(GameEventCode::Update_View);
  SaveGame();
  Log::Info("[SubmitCrop] gv={0}, t={1}, m={2}, fanBase={3}, noise={4}, fanChange={5}, finalExp={6}", gv,
            rank.thresholdT, rank.multiplierM, fanBase, noise, fanChange, finalExp);
  return {finalExp, fanChange};
}

void ResearchInstituteMgr::AddExpInternal(int64_t amount) {
  ExecuteWithBothChecks([&] { Account::Instance()->AccountGameData->AddExp(amount, true); });
  SaveGame();
}

int ResearchInstituteMgr::GrantAdBonusFans(int amount) {
  if (amount < 1 || !IsRankUnlocked()) return 0;
  ExecuteWithBothChecks([&] {
    ModifyFans(amount);
    UpdateRankState();
  });
  EventManager::Instance()->SendEvent(GameEventCode::Update_View);
  SaveGame();
  return amount;
}

// One call claims one report, the daily before the evening one; an empty string means that none
// can be claimed now.
std::string ResearchInstituteMgr::TryClaimDailyReport() {
  CheckDailyReset();
  ResearchInstituteData& data = Data();
  const auto addReportExp = [&] { data.TotalExp = SaturatingAdd(data.TotalExp, int64_t(Config().DAILY_REPORT_EXP)); };
  if (!data.IsDailyReportClaimed) {
    // Set before the experience is added: a level gained there already saves the game, and that
    // save must not hold the reward without the claim.
    data.IsDailyReportClaimed = true;
    data.DailyReportTimestamp = ReportSeconds();
    ExecuteWithBothChecks(addReportExp);
    SaveGame();
    return "已领取日报奖励 +25 Exp";
  }
  if (!CheckCanClaimEveningReport()) return {};
  data.IsEveningReportClaimed = true;
  ExecuteWithBothChecks(addReportExp);
  SaveGame();
  return "已领取晚报奖励 +25 Exp";
}

bool ResearchInstituteMgr::CheckCanClaimEveningReport() const {
  ResearchInstituteData& data = Data();
  if (!data.IsDailyReportClaimed || data.IsEveningReportClaimed) return false;
  const int64_t now = ReportSeconds();
  // A daily report dated later than now (a damaged record, a record of the last run that was dropped, one dated by the
  // device before the game's clock ran, or one from before the wait counted the game's own time) is dated now: the
  // evening's waits no longer than its interval, and then as play goes.
  if (now < data.DailyReportTimestamp) {
    data.DailyReportTimestamp = now;
    SaveGame();
  }
  return now - data.DailyReportTimestamp >= int64_t(Config().EVENING_REPORT_INTERVAL_HOURS) * SecondsPerHour;
}

// Only the outermost call compares and announces. A call made from inside action just runs, so
// several grouped changes give one announcement for their net result.
void ResearchInstituteMgr::ExecuteWithBothChecks(const std::function<void()>& action) {
  if (_actionDepth > 0) {
    if (action) action();
    return;
  }
  ResearchInstituteData& data = Data();
  const int oldRank = int(data.CurrentRank);
  const int oldStars = GetUniverseKingStarCount(data.FansData.TotalFans());
  const int oldLevel = TrueLevel();
  if (action) {
    ++_actionDepth;
    // The depth must come back down even when action throws; otherwise every later call would
    // count as nested and skip its checks.
    try {
      action();
    } catch (...) {
      --_actionDepth;
      throw;
    }
    --_actionDepth;
  }
  const int newRank = int(data.CurrentRank);
  const int newStars = GetUniverseKingStarCount(data.FansData.TotalFans());
  const int newLevel = TrueLevel();

  const bool wasUniverseKing = oldRank == int(EResearchRank::UniverseKing);
  // Stars matter only to a player who already held the top rank; on the way into it the rank
  // change is announced anyway.
  if (newRank != oldRank || (wasUniverseKing && newStars != oldStars)) {
    MergePendingUpgrade(oldRank, oldStars, newRank, newStars);
    if (PendingUpgrade) Enqueue(HomeAutoEventFactory::CreateRankUpgradeAutoEvent());
  }
  if (newLevel > oldLevel && newLevel <= LevelPopupLimit) OnLevelsReached(oldLevel, newLevel);
}

void ResearchInstituteMgr::OnLevelsReached(int oldLevel, int newLevel) {
  MergePendingExpLevelUp(oldLevel, newLevel);
  // True for a jump across the daily quest level as well as a step onto it. Old progress is
  // cleared before the quests are refreshed, so the refresh does not see it.
  const bool opensDailyQuests = oldLevel < UNLOCK_LEVEL_DAILY_QUEST && newLevel >= UNLOCK_LEVEL_DAILY_QUEST;
  if (opensDailyQuests) DailyQuestProgressGate::ClearAllProgress();
  QuestManager::Instance()->RefreshCheckQuests(!opensDailyQuests);
  Enqueue(HomeAutoEventFactory::CreateResearchLevelAutoEvent());
  SaveGame();

  std::vector<int> unlocked;
  // Every level passed is handled in turn: going from 3 to 6 serves 4, 5 and 6, so no seed or
  // intro is skipped.
  for (int level = oldLevel + 1; level <= newLevel; ++level) {
    TryUnlockSeedsByLevel(level, &unlocked);
    LogModuleProgress(level);
    TryPrepareFeatureIntroByLevel(level);
    if (level == UNLOCK_LEVEL_NEWS_AD) Enqueue(HomeAutoEventFactory::CreateSixthGenerationAutoEvent());
  }
  if (unlocked.empty()) return;
  for (const int seedId : unlocked) {
    QueueSeedUnlock(seedId);
  }
  Enqueue(HomeAutoEventFactory::CreateSeedUnlockAutoEvent());
  SaveGame();
}

// The first old values stay, so Gold to Platinum and then Platinum to Diamond is kept as Gold to
// Diamond. A fall back to Gold while that is still pending makes both ends equal, and the pending
// change is dropped.
void ResearchInstituteMgr::MergePendingUpgrade(int oldRank, int oldStars, int newRank, int newStars) {
  if (PendingUpgrade) {
    oldRank = PendingUpgrade->OldRank;
    oldStars = PendingUpgrade->OldLevel;
  }
  if (oldRank == newRank && oldStars == newStars) {
    PendingUpgrade.reset();
    return;
  }
  PendingUpgrade = UpgradeCacheData{oldRank, newRank, oldStars, newStars};
}

void ResearchInstituteMgr::MergePendingExpLevelUp(int oldLevel, int newLevel) {
  if (PendingExpLevelUp) oldLevel = PendingExpLevelUp->OldLevel;
  PendingExpLevelUp = ExpLevelCacheData{oldLevel, newLevel};
}

void ResearchInstituteMgr::TryPrepareFeatureIntroByLevel(int level) {
  // Tested on its own because this level comes from the config, while the switch needs constants;
  // one level can therefore prepare two intros.
  if (level == Config().HybridUnlockLevel) FeatureUnlockFlow::PrepareFeatureIntro(FeatureUnlockFlow::Hybrid);
  const std::string_view key = FeatureKeyOfLevel(level);
  if (!key.empty()) FeatureUnlockFlow::PrepareFeatureIntro(key);
  if (level == UNLOCK_LEVEL_COMM) Enqueue(HomeAutoEventFactory::CreateSignInAutoEvent());
}

void ResearchInstituteMgr::LogModuleProgress(int level) {
  if (level == UNLOCK_LEVEL_NEWS_AD) {
    Log::Info("<color=green>[模块解锁] 研究所 {0} 级：已解锁【六广活动 + 新闻播报】模块</color>", level);
  } else if (level < UNLOCK_LEVEL_NEWS_AD) {
    Log::Info("[模块进度] 距离解锁【六广活动 + 新闻播报】还需 {0} 级", UNLOCK_LEVEL_NEWS_AD - level);
  }
  Log::Info("[模块进度] 研究所 {0} 级：通信任务会按配置引导活动开放", level);
}

void ResearchInstituteMgr::RecordExpoResult(const std::shared_ptr<ExpoHistoryRecord>& record) {
  if (!record) return;
  ExecuteWithBothChecks([&] {
    ResearchInstituteData& data = Data();
    data.EnsureExpoRecordEdition(*record);
    data.ExpoHistoryList.push_back(record);
    data.CurrentExpoEraId = record->ExpoEdition;
    FanDemographics& fans = data.FansData;
    // Added group by group rather than with ModifyFans, which would spread the sum evenly and lose
    // the expo's own mix.
    fans.JIuJiuCount = SaturatingAdd(fans.JIuJiuCount, record->FansGained.JIuJiuCount);
    fans.MiaoMiaoCount = SaturatingAdd(fans.MiaoMiaoCount, record->FansGained.MiaoMiaoCount);
    fans.WangWangCount = SaturatingAdd(fans.WangWangCount, record->FansGained.WangWangCount);
    fans.XiuXiuCount = SaturatingAdd(fans.XiuXiuCount, record->FansGained.XiuXiuCount);
    UpdateRankState();
    // CalculateExpoGuaranteeFans reads these two sums, so it has to be asked before the result is
    // recorded.
    data.CycleTotalGv = 0;
    data.CycleSCount = 0;
  });
  QuestManager::Instance()->SetQuestVar(std::string(MainQuestVarKeys::FinishFirstExpo), 1, false);
  DailyQuestProgressGate::Overly(DailyQuestVarKeys::ExpoFinish, 1);
  Log::Info("<color=green>[星际大赏] 归档成功！</color>");
}

int ResearchInstituteMgr::CalculateExpoFans(int awardLevel) const {
  int fans = 0;
  switch (EAwardLevel(awardLevel)) {
    case EAwardLevel::A:
      fans = 1000;
      break;
    case EAwardLevel::B:
      fans = 500;
      break;
    case EAwardLevel::D:
      fans = -200;
      break;
    default:
      break;
  }
  // Other grades stay at 0. At a multiplier of 1.5 an A gives 1500 and a D takes 300.
  return RoundToInt(float(fans) * RankOf(Data().CurrentRank).multiplierM);
}

int ResearchInstituteMgr::CalculateExpoGuaranteeFans() const {
  const ResearchInstituteData& data = Data();
  // A cycle with grade sum 20 and two S crops gives 0.35 + 0.2 = 0.55, hence 275 fans.
  const float share = data.CycleTotalGv / 40.0f * 0.7f + float(data.CycleSCount) * 0.1f;
  return RoundToInt(share * 500.0f);
}

void ResearchInstituteMgr::StartExpoCycleOnFeatureUnlocked() {
  ResearchInstituteData& data = Data();
  data.StartExpoCycle(data.CurrentRank, 1);
  Log::Info("<color=cyan>[模块解锁] 博览会剧情已完成，倒计时已启动，初始天数：{0}</color>", data.DaysToExpo);
  SaveGame();
}

// A gain is split evenly with the remainder dealt one by one at random: 10 gives 2 to each group
// and 2 singles. A loss empties the groups in the order listed and ends when they are all at zero,
// dropping the rest.
void ResearchInstituteMgr::ModifyFans(int amount) {
  FanDemographics& fans = Data().FansData;
  int* const groups[] = {&fans.JIuJiuCount, &fans.MiaoMiaoCount, &fans.WangWangCount, &fans.XiuXiuCount};
  if (amount > 0) {
    for (int* group : groups) {
      *group = SaturatingAdd(*group, amount / 4);
    }
    for (int single = 0; single < amount % 4; ++single) {
      int* group = groups[RandomUtils::RandomInt(0, 4)];
      *group = SaturatingAdd(*group, 1);
    }
    return;
  }
  int64_t toRemove = -int64_t(amount);
  for (int* group : groups) {
    if (toRemove <= 0) break;
    if (*group < 0) {
      // Subtracting a negative group raises what is still to be removed, so its debt is carried to
      // the next ones. Taking 10 from -5, 20, 0 and 0 leaves 0, 5, 0 and 0: the total falls from
      // 15 to 5.
      toRemove -= *group;
      *group = 0;
      continue;
    }
    const int taken = int(std::min<int64_t>(*group, toRemove));
    *group -= taken;
    toRemove -= taken;
  }
}

// Brings rank and fans into line after a change, over several ranks at once if need be. It relies
// on minFans rising along the table. The rank is clamped to the table first, so a shorter table
// can't be read past its end.
void ResearchInstituteMgr::UpdateRankState() {
  ResearchInstituteData& data = Data();
  const std::vector<RankDefine>& ranks = RankConfigs();
  if (ranks.empty()) return;
  const int last = int(ranks.size()) - 1;
  const EResearchRank oldRank = data.CurrentRank;
  int rank = std::clamp(int(oldRank), 0, last);
  bool changed = rank != int(oldRank);
  int fans = data.FansData.TotalFans();

  while (rank < last && fans >= ranks[size_t(rank) + 1].minFans) {
    ++rank;
    // Each rank entered, from below or above, starts with its own protection count; what was left
    // of the old one is lost.
    data.RankProtectCount = ranks[size_t(rank)].protectCount;
    changed = true;
  }
  while (rank >= 1 && fans < ranks[size_t(rank)].minFans) {
    if (data.RankProtectCount > 0) {
      --data.RankProtectCount;
      const int minimum = ranks[size_t(rank)].minFans;
      // Protection spends one count and tops the fans up to the threshold: 460 fans against 500
      // gain 40 and the rank holds.
      ModifyFans(minimum - fans);
      Log::Info("<color=orange>[研究所] 触发段位保护！锁底在 {0}，剩余保护次数: {1}</color>", minimum,
                data.RankProtectCount);
      break;
    }
    --rank;
    data.RankProtectCount = ranks[size_t(rank)].protectCount;
    changed = true;
    fans = data.FansData.TotalFans();
  }
  if (!changed) return;
  data.CurrentRank = EResearchRank(rank);
  if (int(data.CurrentRank) > int(oldRank)) {
    Log::Info("<color=yellow>[研究所] 晋升！{0} -> {1}</color>", EnumName(oldRank), EnumName(data.CurrentRank));
  } else if (data.CurrentRank != oldRank) {
    Log::Info("<color=red>[研究所] 降级！{0} -> {1}</color>", EnumName(oldRank), EnumName(data.CurrentRank));
  }
}

// Has to run before the day's counters are read or raised, or yesterday's submissions would reduce
// the experience of today's first crops.
void ResearchInstituteMgr::CheckDailyReset() {
  ResearchInstituteData& data = Data();
  if (!HasDayTurned(DateOfDayNumber(data.LastUpdateDate), Clock::Now())) return;
  data.LastUpdateDate = TodayKey();
  data.TodaySubmitCount = 0;
  data.TodayStageCount = 0;
  data.IsDailyReportClaimed = false;
  data.IsEveningReportClaimed = false;
  data.DailyReportTimestamp = 0;
  // The free pass keeps a day of its own, on the trusted clock, which may have turned before this one was asked: a
  // pass taken on that day stays taken, or it would be free twice. Its day comes from its own clock, since the device's
  // date put there could hold the pass a day when the two clocks differ.
  PlantV3ProtocolAutoSkipTimeService().RenewDailyFreeGrant();
  SaveGame();
}

bool ResearchInstituteMgr::UnlockSeedById(int seedId) {
  std::vector<int>& seeds = Account::Instance()->AccountGameData->UnlockSeedList;
  // The list's size feeds the achievement, so an id must not enter twice. Saving is left to the
  // caller.
  if (std::ranges::find(seeds, seedId) != seeds.end()) return false;
  seeds.push_back(seedId);
  AchievementMgr::Instance()->UpdateCode(AchievementCode::UnlockPlantNumber, int64_t(seeds.size()));
  Log::Info("<color=cyan>[种子解锁] ID={0}</color>", seedId);
  return true;
}

void ResearchInstituteMgr::EnqueueSeedUnlock(int seedId) {
  if (!UnlockSeedById(seedId)) return;
  QueueSeedUnlock(seedId);
  Enqueue(HomeAutoEventFactory::CreateSeedUnlockAutoEvent());
  SaveGame();
}

int ResearchInstituteMgr::ConsumeNextPendingSeedUnlock() {
  if (_seedQueue.empty()) return -1;
  const int seedId = _seedQueue.front();
  _seedQueue.pop_front();
  _queuedSeeds.erase(seedId);
  return seedId;
}

// Answers the last seed newly unlocked, or -1 when the level brought none; seeds already owned are
// passed over and not listed.
int ResearchInstituteMgr::TryUnlockSeedsByLevel(int level, std::vector<int>* unlocked) {
  int last = -1;
  for (const SeedUnlockRule& rule : Config().SeedUnlockRules) {
    if (rule.RequiredLevel != level || !UnlockSeedById(rule.SeedId)) continue;
    last = rule.SeedId;
    if (unlocked) unlocked->push_back(rule.SeedId);
  }
  return last;
}

void ResearchInstituteMgr::QueueSeedUnlock(int seedId) {
  // Negative ids are refused because ConsumeNextPendingSeedUnlock uses -1 for an empty queue. The
  // set and the queue hold the same ids: one finds duplicates, the other keeps the order.
  if (seedId < 0 || !_queuedSeeds.insert(seedId).second) return;
  _seedQueue.push_back(seedId);
}

// Walks all levels up to the present one and grants what is missing, such as a seed whose rule was
// added after its level was passed. OnLevelsReached starts at level 2 at the earliest, so level 1
// rules are served here.
void ResearchInstituteMgr::UnlockSeedsRetroactively() {
  std::vector<int> unlocked;
  const int level = TrueLevel();
  for (int reached = 1; reached <= level; ++reached) {
    TryUnlockSeedsByLevel(reached, &unlocked);
  }
  if (unlocked.empty()) return;
  for (const int seedId : unlocked) {
    QueueSeedUnlock(seedId);
  }
  Enqueue(HomeAutoEventFactory::CreateSeedUnlockAutoEvent());
  SaveGame();
}

}  // namespace sprout
