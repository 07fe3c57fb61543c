#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "home/achievements/AchievementCode.h"
#include "institute/expo/ExpoAwardCalculator.h"
#include "institute/expo/ExpoCompetitorGenerator.h"
#include "institute/expo/ExpoRecords.h"
#include "institute/expo/ExpoRewardResolver.h"
#include "institute/expo/StarExpoConfig.h"
#include "plants/model/PlantGrades.h"

namespace sprout {

class StoryCommonData;
struct ResearchInstituteData;

// What a ceremony owes the institute beyond its record: first wins to mark claimed, track bests to keep and
// achievements to count. They are gathered award by award and written only by the settlement, together with the gold,
// so that a ceremony left before its end has written nothing and is judged the same way when it is held again.
struct ExpoCeremonyPendingWrites {
  std::vector<std::string> FirstAwardClaims;
  // By award id, in the order the tracks were recorded.
  std::vector<std::pair<std::string, float>> TrackBestScores;
  std::vector<AchievementCode> Achievements;

  bool Empty() const { return FirstAwardClaims.empty() && TrackBestScores.empty() && Achievements.empty(); }
};

// The bookkeeping of one expo ceremony, with no view: the record of the running expo, the order of its awards, which
// won awards pay fans, every track's result and winner, the player's rewards or consolation, the values the ceremony's
// stories read, and the settlement that pays, archives and starts the next cycle. The competition screen owns one and
// calls it in the order of the ceremony.
class CompetitionCeremony {
 public:
  static constexpr const char* ConsolationAwardName = "优秀参展商";
  static constexpr const char* TrackChallengeGradeName = "赛道挑战";

  // Everything built at the opening: the rank, the edition, the story values, the judged tracks and the new record.
  void Prepare(const ResearchInstituteData& data, std::shared_ptr<const StarExpoConfig> config);

  // The plant entered in the expo; an empty one when the record has none.
  static const CycleBestPlantData& EntryPlant(const ResearchInstituteData& data);
  // The rank of the paid ticket while it is valid, otherwise that of the cycle.
  static EResearchRank ResolveExpoRankSnapshot(const ResearchInstituteData& data);
  static int ResolveExpoEdition(const ResearchInstituteData& data);
  static std::string GetExpoRankName(const StarExpoConfig& config, EResearchRank rank);
  // The record's own name, else that of its rank's expo type.
  static std::string ResolveExpoDisplayName(const StarExpoConfig& config, const ExpoHistoryRecord& record);

  static std::shared_ptr<StoryCommonData> BuildExpoStoryCommonData(const StarExpoConfig& config,
                                                                   const ResearchInstituteData& data,
                                                                   const ExpoTypeDisplayDefine& display,
                                                                   EResearchRank rank, int edition);
  static std::shared_ptr<StoryCommonData> BuildExpoResultStoryCommonData(const StarExpoConfig& config,
                                                                         const ExpoHistoryRecord& record);

  // The specific awards, then the lowest, then the highest; each group in the order judged.
  static std::vector<ExpoAwardEvaluationResult> BuildAwardList(const std::vector<ExpoAwardEvaluationResult>& allAwards);
  static void AppendAwardsByCondition(std::vector<ExpoAwardEvaluationResult>& result,
                                      const std::vector<ExpoAwardEvaluationResult>& allAwards,
                                      EAwardConditionType conditionType);
  static bool HasPlayerWonAward(const std::vector<ExpoAwardEvaluationResult>& awards);

  // Numbers the won awards that pay fans: the highest in order, then the specific by track score, up to the tier's
  // limit.
  void CachePaidFanAwardIndexes(const std::vector<ExpoAwardEvaluationResult>& awards, EResearchRank rewardRank);
  static std::vector<const ExpoAwardEvaluationResult*> BuildPaidFanAwardCandidates(
      const std::vector<ExpoAwardEvaluationResult>& awards);
  static void AppendPaidFanAwards(std::vector<const ExpoAwardEvaluationResult*>& candidates,
                                  const std::vector<ExpoAwardEvaluationResult>& awards,
                                  EAwardConditionType conditionType);
  static void AppendSortedSpecificPaidFanAwards(std::vector<const ExpoAwardEvaluationResult*>& candidates,
                                                const std::vector<ExpoAwardEvaluationResult>& awards);
  // -1 for the lowest award, and for one that pays no fans.
  int GetPositiveFanAwardIndex(const ExpoAwardItem& award) const;
  void ResetPaidFanAwardIndexes();

  void RecordAwardTrackResult(const ExpoAwardEvaluationResult& result);
  void RecordAwardWinner(const ExpoAwardItem& award, const ExpoEntry& winner, bool isPlayerWinner);
  // Every track recorded with a generated winner, none of them the player.
  void BuildUnqualifiedFinalAwardList(const std::vector<ExpoAwardEvaluationResult>& awards,
                                      std::set<std::string>* usedLabNames,
                                      const std::vector<RankingFaceData>* facePool);

  // The player's own entry for an award won, with its reward and achievement booked.
  ExpoEntry CreatePlayerWinner(const ExpoAwardItem& award);
  void ApplyPlayerAwardReward(const ExpoAwardItem& award);
  static E_PlantQuality ConvertToPlantQuality(float normalized);

  // Once, after the last award or the final list: the consolation when nothing was won, the gold and points, what
  // the ceremony gathered, the archive, the next cycle and the save. A second call does nothing.
  void FinalizeCompetitionData();
  void ApplyConsolationReward(const ResearchInstituteData& data);
  static void GrantExpoCurrencyRewards(const ExpoHistoryRecord& record);

  const std::shared_ptr<ExpoHistoryRecord>& Record() const { return _currentSessionRecord; }
  const std::vector<ExpoAwardEvaluationResult>& AwardResults() const { return _awardEvaluationResults; }
  const std::shared_ptr<StoryCommonData>& StoryValues() const { return _expoStoryCommonData; }
  const ExpoTypeDisplayDefine& TypeDisplay() const { return _typeDisplay; }

 private:
  const StarExpoConfig& Config() const;
  void QueueTrackBestScore(const std::string& awardId, float score);
  void ApplyPendingWrites(ResearchInstituteData& data) const;

  std::shared_ptr<const StarExpoConfig> _config;
  ExpoTypeDisplayDefine _typeDisplay;
  std::shared_ptr<ExpoHistoryRecord> _currentSessionRecord;
  std::vector<ExpoAwardEvaluationResult> _awardEvaluationResults;
  std::shared_ptr<StoryCommonData> _expoStoryCommonData;
  std::map<std::string, int> _awardPaidFanIndexById;
  int _paidFanAwardCount = 0;
  float _bestTrackProgress = -1;
  ExpoCeremonyPendingWrites _pendingWrites;
  bool _finalized = false;
};

}  // namespace sprout
