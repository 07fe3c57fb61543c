#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/singletons/MgrBase.h"
#include "institute/research/EResearchRank.h"

namespace sprout {

class ResearchInstituteConfig;
class StarExpoConfig;
struct ExpoHistoryRecord;
struct RankDefine;
struct ResearchInstituteData;

// What the screens show of the institute.
struct InstituteDisplayInfo {
  int DisplayLevel = 1;
  int TrueLevel = 1;
  int64_t CurrentExp = 0;
  int64_t ExpToNext = 0;
  int64_t TotalExp = 0;
  int TodaySubmitCount = 0;
  bool IsDailyReportClaimed = false;
  bool IsEveningReportClaimed = false;
  bool CanClaimEveningReport = false;
};

// The level that a total of experience makes, and how far it is to the next. At the cap the bar reads 0 of 1.
struct LevelCalcResult {
  int TrueLevel = 1;
  int DisplayLevel = 1;
  int64_t CurrentExp = 0;
  int64_t ExpToNext = 0;
};

struct RankDisplayInfo {
  EResearchRank CurrentRank = EResearchRank::Bronze;
  int CurrentPrestige = 0;
  // At the last rank, the player's own fans.
  int NextRankThreshold = 0;
  bool IsMaxRank = false;
};

// A change of rank, or of stars at the last rank, that waits for its pop-up. The levels are star counts.
struct UpgradeCacheData {
  int OldRank = 0;
  int NewRank = 0;
  int OldLevel = 0;
  int NewLevel = 0;
};

// A rise of the research level that waits for its pop-up.
struct ExpLevelCacheData {
  int OldLevel = 0;
  int NewLevel = 0;
};

// Runs the institute, all of whose state is in the account's ResearchInstituteData. Every change of experience or
// fans goes through ExecuteWithBothChecks, which turns a new rank or level into the home's pop-ups, seeds and
// introductions.
class ResearchInstituteMgr : public MgrBase<ResearchInstituteMgr> {
 public:
  static constexpr int SproutFanBase = 8;
  static constexpr int NormalFanBase = 20;
  // Level pop-ups stop here whatever the cap.
  static constexpr int LevelPopupLimit = 30;
  static constexpr int UNLOCK_LEVEL_COMM = 2;
  static constexpr int UNLOCK_LEVEL_PROTOCOL_UPGRADE = 4;
  static constexpr int UNLOCK_LEVEL_COLLECTION_ROOM = 5;
  static constexpr int UNLOCK_LEVEL_HEAT_ENGINE = 6;
  static constexpr int UNLOCK_LEVEL_RANK = 7;
  static constexpr int UNLOCK_LEVEL_ILLUSTRATED = 8;
  static constexpr int UNLOCK_LEVEL_EXPO = 9;
  static constexpr int UNLOCK_LEVEL_AFK = 11;
  static constexpr int UNLOCK_LEVEL_NEWS_AD = 4;
  static constexpr int UNLOCK_LEVEL_DAILY_QUEST = 6;

  static const std::map<std::string, double, std::less<>>& RatingMultipliers();
  static const std::map<std::string, int, std::less<>>& RatingToGv();

  // The account's record, and the constants.
  static ResearchInstituteData& Data();
  static const ResearchInstituteConfig& Config();
  const StarExpoConfig& ExpoConfig() const;
  const std::vector<RankDefine>& RankConfigs() const;

  LevelCalcResult CalculateLevelInfo(int64_t totalExp) const;
  int64_t GetExpForNextLevel(int level) const;
  // Begins a new day first, if one is due.
  InstituteDisplayInfo GetInfo();
  RankDisplayInfo GetRankDisplayInfo() const;
  int TrueLevel() const;
  bool IsNewsAndAdUnlocked() const { return TrueLevel() >= UNLOCK_LEVEL_NEWS_AD; }
  bool IsDailyQuestUnlocked() const { return TrueLevel() >= UNLOCK_LEVEL_DAILY_QUEST; }
  static bool IsRankUnlocked();
  static bool IsExpoUnlocked();
  static bool IsHybridUnlocked();
  float GetHybridTriggerProbability01() const;
  int GetUniverseKingStarCount(int totalFans) const;
  // What the rank's achievements count: the rank, and at the top rank its stars as levels above the six below it.
  static int RankAchievementLevel(int rank, int stars);
  // Runs that make one expo cycle at that rank; never below 1.
  int GetExpoRoundsPerExpo(EResearchRank rank) const;
  int GetCurrentExpoRoundsPerExpo() const;

  // The experience and the fan change that an assessment rating earns; (0, 0) for an unknown rating.
  std::pair<int, int> SubmitCrop(const std::string& rating);
  void AddExpInternal(int64_t amount);
  // The fans granted: none unless the rank is unlocked and the amount is positive.
  int GrantAdBonusFans(int amount);
  // The report's text, or empty when neither report can be claimed now.
  std::string TryClaimDailyReport();
  bool CheckCanClaimEveningReport() const;
  // Runs `action`, perhaps empty, and queues the pop-ups for what it changed. Inside another's action it only runs it:
  // the outer check sees the change.
  void ExecuteWithBothChecks(const std::function<void()>& action);
  // Archives a finished expo and applies its fans. It does not save.
  void RecordExpoResult(const std::shared_ptr<ExpoHistoryRecord>& record);
  int CalculateExpoFans(int awardLevel) const;
  int CalculateExpoGuaranteeFans() const;
  void StartExpoCycleOnFeatureUnlocked();

  // Fans are spread evenly at random over the groups; a loss empties them in a fixed order, and never below 0.
  void ModifyFans(int amount);
  // Promotes and demotes by the fans, spending protections first.
  void UpdateRankState();
  void CheckDailyReset();

  bool HasPendingUpgrade() const { return PendingUpgrade.has_value(); }
  void ClearPendingUpgrade() { PendingUpgrade.reset(); }
  bool HasPendingExpLevelUp() const { return PendingExpLevelUp.has_value(); }
  void ClearPendingExpLevelUp() { PendingExpLevelUp.reset(); }

  bool UnlockSeedById(int seedId);
  void EnqueueSeedUnlock(int seedId);
  bool HasPendingSeedUnlock() const { return !_seedQueue.empty(); }
  int PendingSeedUnlockId() const { return _seedQueue.empty() ? -1 : _seedQueue.front(); }
  int ConsumeNextPendingSeedUnlock();
  void ClearPendingSeedUnlock() { ConsumeNextPendingSeedUnlock(); }
  int TryUnlockSeedByLevel(int level) { return TryUnlockSeedsByLevel(level, nullptr); }
  // The last seed newly unlocked, or -1.
  int TryUnlockSeedsByLevel(int level, std::vector<int>* unlocked);

  std::optional<UpgradeCacheData> PendingUpgrade;
  std::optional<ExpLevelCacheData> PendingExpLevelUp;

 protected:
  void OnCreateMge() override;

 private:
  void MergePendingUpgrade(int oldRank, int oldStars, int newRank, int newStars);
  void MergePendingExpLevelUp(int oldLevel, int newLevel);
  void OnLevelsReached(int oldLevel, int newLevel);
  void TryPrepareFeatureIntroByLevel(int level);
  static void LogModuleProgress(int level);
  void QueueSeedUnlock(int seedId);
  void UnlockSeedsRetroactively();
  void CatchUpProgressAchievements();
  const RankDefine& RankOf(EResearchRank rank) const;

  std::shared_ptr<const StarExpoConfig> _expoConfig;
  // While above 0, a check inside another's action leaves the work to it.
  int _actionDepth = 0;
  std::deque<int> _seedQueue;
  std::set<int> _queuedSeeds;
};

}  // namespace sprout
