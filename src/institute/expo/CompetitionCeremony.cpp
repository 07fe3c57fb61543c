/*
 * Runs the books of one expo ceremony, from judging the entered plant to paying out. Prepare fixes
 * rank, edition and plant in a session record and judges the award tracks; the Record functions
 * and CreatePlayerWinner then fill that record as awards are handed out. First-win claims, best
 * scores and award achievements are only queued meanwhile. FinalizeCompetitionData applies the
 * queue, pays the currency, files the record, opens the next cycle and saves. A ceremony dropped
 * before that step has changed nothing in the institute's data through this code.
 */
#include "institute/expo/CompetitionCeremony.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "game/startup/account/Account.h"
#include "home/achievements/AchievementMgr.h"
#include "institute/research/ResearchInstituteData.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "plants/model/crops/PlantGrowthConfig.h"
#include "story/dialogue/StoryTypes.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {
namespace {

// Goes into the record only if no track or win has named a primary award.
constexpr const char* ConsolationAwardId = "Consolation";
constexpr const char* ConsolationGradeName = "参展回馈";

// Story values carry yes and no as 1 and 0.
int Flag(bool value) {
  return value ? 1 : 0;
}

template <class T>
void Put(StoryCommonData& bag, const char* key, T value) {
  bag.Set(key, JsonValue(std::move(value)));
}

std::string OrElse(const std::string& value, const std::string& fallback) {
  return value.empty() ? fallback : value;
}

}  // namespace

// Falls back to a default-built config while none is set or Prepare was given null. It is static,
// so the returned reference outlives the call.
const StarExpoConfig& CompetitionCeremony::Config() const {
  static const StarExpoConfig builtIn;
  return _config ? *_config : builtIn;
}

// Starts a ceremony from a clean slate. The config is stored first because the steps below read it
// through Config(). Plant name, score and ticket fee are copied into the record, since the
// settlement later replaces the plant and clears the ticket.
void CompetitionCeremony::Prepare(const ResearchInstituteData& data, std::shared_ptr<const StarExpoConfig> config) {
  _config = std::move(config);
  ResetPaidFanAwardIndexes();
  // Below zero, so that even a track with a progress of 0 can become the best one.
  _bestTrackProgress = -1;
  // Whatever an unfinished ceremony had queued is dropped here, not written.
  _pendingWrites = {};
  _finalized = false;

  const EResearchRank rank = ResolveExpoRankSnapshot(data);
  const int edition = ResolveExpoEdition(data);
  _typeDisplay = Config().GetExpoTypeDisplay(rank);
  _expoStoryCommonData = BuildExpoStoryCommonData(Config(), data, _typeDisplay, rank, edition);

  const CycleBestPlantData& plant = EntryPlant(data);
  _awardEvaluationResults = ExpoAwardCalculator::EvaluateAwardTracks(Config().AwardList, plant, rank, data);

  _currentSessionRecord = std::make_shared<ExpoHistoryRecord>();
  ExpoHistoryRecord& record = *_currentSessionRecord;
  record.ExpoEdition = edition;
  record.ExpoRankSnapshot = rank;
  record.ExpoDisplayName = _typeDisplay.displayName;
  record.ExpoShortName = _typeDisplay.shortName;
  record.ExpoTypeKey = _typeDisplay.typeKey;
  record.PlantName = plant.finalName;
  record.PlantTotalScore = plant.totalScore;
  record.TicketFeePaid = data.PendingExpoTicketFee;
}

// Without an entry this gives a shared empty plant, so callers need no null check. Otherwise the
// reference points into the data's own plant, which FinalizeCompetitionData replaces; don't keep
// it past that call.
const CycleBestPlantData& CompetitionCeremony::EntryPlant(const ResearchInstituteData& data) {
  static const CycleBestPlantData none;
  return data.BestPlantInCycle ? *data.BestPlantInCycle : none;
}

// A valid pending ticket decides the rank, and the cycle's snapshot counts only without one.
// ResolveExpoEdition makes the same choice, so rank and edition come from the same source.
EResearchRank CompetitionCeremony::ResolveExpoRankSnapshot(const ResearchInstituteData& data) {
  return data.HasValidPendingExpoTicketSnapshot() ? data.PendingExpoRankSnapshot : data.GetExpoCycleRankSnapshot();
}

int CompetitionCeremony::ResolveExpoEdition(const ResearchInstituteData& data) {
  if (data.HasValidPendingExpoTicketSnapshot()) return data.PendingExpoEdition;
  const EResearchRank rank = data.GetExpoCycleRankSnapshot();
  // With no manager alive the rounds count as 0, and GetNextExpoEdition has to cope with that.
  const int rounds =
      ResearchInstituteMgr::HasInstance() ? ResearchInstituteMgr::Instance()->GetExpoRoundsPerExpo(rank) : 0;
  return data.GetNextExpoEdition(rounds);
}

std::string CompetitionCeremony::GetExpoRankName(const StarExpoConfig& config, EResearchRank rank) {
  return config.GetRankDefine(rank).rankName;
}

// The name stored with the record wins, so an old result keeps its title when the config changes;
// the config fills in only for an empty one.
std::string CompetitionCeremony::ResolveExpoDisplayName(const StarExpoConfig& config, const ExpoHistoryRecord& record) {
  return OrElse(record.ExpoDisplayName, config.GetExpoTypeDisplay(record.ExpoRankSnapshot).displayName);
}

// Reads the fee from the pending ticket, so it has to run before FinalizeCompetitionData clears
// that ticket. Prepare does so.
std::shared_ptr<StoryCommonData> CompetitionCeremony::BuildExpoStoryCommonData(const StarExpoConfig& config,
                                                                               const ResearchInstituteData& data,
                                                                               const ExpoTypeDisplayDefine& display,
                                                                               EResearchRank rank, int edition) {
  auto bag = std::make_shared<StoryCommonData>();
  Put(*bag, "ExpoTicketFee", data.PendingExpoTicketFee);
  Put(*bag, "ExpoTicketFeeText", data.PendingExpoTicketFeeText);
  Put(*bag, "ExpoEdition", edition);
  Put(*bag, "ExpoDisplayName", display.displayName);
  Put(*bag, "ExpoShortName", display.shortName);
  Put(*bag, "ExpoTypeKey", display.typeKey);
  Put(*bag, "ExpoRankName", GetExpoRankName(config, rank));
  return bag;
}

// Takes the outcome from the record and needs no pending ticket, so it also works after the
// settlement. Before it, the fan total and the consolation texts are not filled in yet.
std::shared_ptr<StoryCommonData> CompetitionCeremony::BuildExpoResultStoryCommonData(const StarExpoConfig& config,
                                                                                     const ExpoHistoryRecord& record) {
  const ExpoTypeDisplayDefine display = config.GetExpoTypeDisplay(record.ExpoRankSnapshot);
  auto bag = std::make_shared<StoryCommonData>();
  Put(*bag, "ExpoEdition", record.ExpoEdition);
  Put(*bag, "ExpoTicketFee", record.TicketFeePaid);
  // A fee of 0 or less reads as free, any other as the amount in gold.
  Put(*bag, "ExpoTicketFeeText",
      record.TicketFeePaid < 1 ? std::string("免费") : fmt::format("{0} 金币", record.TicketFeePaid));
  Put(*bag, "ExpoDisplayName", ResolveExpoDisplayName(config, record));
  Put(*bag, "ExpoShortName", OrElse(record.ExpoShortName, display.shortName));
  Put(*bag, "ExpoTypeKey", OrElse(record.ExpoTypeKey, display.typeKey));
  Put(*bag, "ExpoRankName", GetExpoRankName(config, record.ExpoRankSnapshot));
  Put(*bag, "WonAnyAward", Flag(record.WonAnyAward));
  // The settlement adds the consolation to WonAwards too, so a ceremony without a win ends with
  // WonAnyAward 0 but a count of 1.
  Put(*bag, "WonAwardCount", int(record.WonAwards.size()));
  Put(*bag, "PrimaryAwardName", record.PrimaryAwardName);
  Put(*bag, "PrimaryAwardGradeName", record.PrimaryAwardGradeName);
  Put(*bag, "RewardGold", record.RewardGold);
  Put(*bag, "RewardRp", record.RewardRp);
  Put(*bag, "RewardFans", record.RewardFans);
  Put(*bag, "ResultSummary", record.ResultSummary);
  Put(*bag, "ConsolationText", record.ConsolationText);
  Put(*bag, "IsNewRecord", Flag(record.BestAwardWasNewRecord));
  Put(*bag, "IsBreakthrough", Flag(record.BestAwardWasBreakthrough));
  return bag;
}

// Puts the awards in three groups: specific sums, then the lowest total, then the highest total at
// the end. Within a group the incoming order stays, and an award with another condition type is
// left out.
std::vector<ExpoAwardEvaluationResult> CompetitionCeremony::BuildAwardList(
    const std::vector<ExpoAwardEvaluationResult>& allAwards) {
  std::vector<ExpoAwardEvaluationResult> result;
  AppendAwardsByCondition(result, allAwards, EAwardConditionType::HighestSpecificSum);
  AppendAwardsByCondition(result, allAwards, EAwardConditionType::LowestTotal);
  AppendAwardsByCondition(result, allAwards, EAwardConditionType::HighestTotal);
  return result;
}

void CompetitionCeremony::AppendAwardsByCondition(std::vector<ExpoAwardEvaluationResult>& result,
                                                  const std::vector<ExpoAwardEvaluationResult>& allAwards,
                                                  EAwardConditionType conditionType) {
  for (const ExpoAwardEvaluationResult& award : allAwards) {
    if (award.Award.conditionType == conditionType) result.push_back(award);
  }
}

bool CompetitionCeremony::HasPlayerWonAward(const std::vector<ExpoAwardEvaluationResult>& awards) {
  return std::ranges::any_of(awards, &ExpoAwardEvaluationResult::PlayerWon);
}

void CompetitionCeremony::ResetPaidFanAwardIndexes() {
  _awardPaidFanIndexById.clear();
  _paidFanAwardCount = 0;
}

// Numbers the won awards that may pay fans, from 0 up to the rank's limit. With a limit of 2, a
// won highest total and specific wins scoring 80 and 95, the total gets 0, the 95 gets 1 and the
// 80 gets none. Run it after Prepare, which empties the map, and before CreatePlayerWinner, whose
// reward looks the index up.
void CompetitionCeremony::CachePaidFanAwardIndexes(const std::vector<ExpoAwardEvaluationResult>& awards,
                                                   EResearchRank rewardRank) {
  ResetPaidFanAwardIndexes();
  const int limit = Config().GetExpoTierValue(rewardRank).paidFanAwardLimit;
  if (limit < 1) return;
  for (const ExpoAwardEvaluationResult* candidate : BuildPaidFanAwardCandidates(awards)) {
    if (_paidFanAwardCount >= limit) break;
    _awardPaidFanIndexById[candidate->AwardId] = _paidFanAwardCount;
    ++_paidFanAwardCount;
  }
}

// The order is the priority for the limited places: highest total first, then specific awards by
// score. The pointers lead into the caller's vector, which must stay alive and unchanged while
// they are used.
std::vector<const ExpoAwardEvaluationResult*> CompetitionCeremony::BuildPaidFanAwardCandidates(
    const std::vector<ExpoAwardEvaluationResult>& awards) {
  std::vector<const ExpoAwardEvaluationResult*> candidates;
  AppendPaidFanAwards(candidates, awards, EAwardConditionType::HighestTotal);
  AppendSortedSpecificPaidFanAwards(candidates, awards);
  return candidates;
}

void CompetitionCeremony::AppendPaidFanAwards(std::vector<const ExpoAwardEvaluationResult*>& candidates,
                                              const std::vector<ExpoAwardEvaluationResult>& awards,
                                              EAwardConditionType conditionType) {
  for (const ExpoAwardEvaluationResult& award : awards) {
    if (award.PlayerWon && award.Award.conditionType == conditionType) candidates.push_back(&award);
  }
}

void CompetitionCeremony::AppendSortedSpecificPaidFanAwards(std::vector<const ExpoAwardEvaluationResult*>& candidates,
                                                            const std::vector<ExpoAwardEvaluationResult>& awards) {
  std::vector<const ExpoAwardEvaluationResult*> specific;
  AppendPaidFanAwards(specific, awards, EAwardConditionType::HighestSpecificSum);
  // Stable, so that equal scores keep the order of the award list and the same awards get the
  // places each time.
  std::ranges::stable_sort(specific, std::greater<>(), &ExpoAwardEvaluationResult::TrackScore);
  candidates.insert(candidates.end(), specific.begin(), specific.end());
}

// Returns -1 for an award without a paid place: one beyond the limit, one not won, or a lowest
// total, which is turned away before the lookup.
int CompetitionCeremony::GetPositiveFanAwardIndex(const ExpoAwardItem& award) const {
  if (award.conditionType == EAwardConditionType::LowestTotal) return -1;
  const auto found = _awardPaidFanIndexById.find(ExpoRewardResolver::GetAwardId(award));
  return found == _awardPaidFanIndexById.end() ? -1 : found->second;
}

// Keeps one entry per award id with its highest score, so 70 followed by 65 leaves 70.
void CompetitionCeremony::QueueTrackBestScore(const std::string& awardId, float score) {
  auto& scores = _pendingWrites.TrackBestScores;
  const auto found = std::ranges::find(scores, awardId, &std::pair<std::string, float>::first);
  if (found == scores.end()) {
    scores.emplace_back(awardId, score);
  } else {
    found->second = std::max(found->second, score);
  }
}

void CompetitionCeremony::RecordAwardTrackResult(const ExpoAwardEvaluationResult& result) {
  if (!_currentSessionRecord) return;
  ExpoHistoryRecord& record = *_currentSessionRecord;
  if (result.PlayerQualified) {
    record.QualifiedAnyAward = true;
    record.AddEnteredAward(result.AwardId);
  }
  // Kept only at the settlement, so that a ceremony held again judges against the same best.
  if (result.IsNewRecord && !result.AwardId.empty()) QueueTrackBestScore(result.AwardId, result.TrackScore);
  // Only a strictly greater progress takes over, so on a tie the earlier track stays: 0.4, 0.7,
  // 0.7 ends with the second. The BestAward fields change together and thus describe a single
  // track.
  if (result.LineProgress > _bestTrackProgress) {
    _bestTrackProgress = result.LineProgress;
    record.BestAwardTrackId = result.AwardId;
    record.BestAwardTrackScore = result.TrackScore;
    record.BestAwardRawScore = result.RawScoreInt();
    record.BestAwardBaselineScore = result.BaselineScoreInt();
    record.BestAwardHistoryBestScore = result.HistoryBestScoreInt();
    record.BestAwardDistanceToLine = result.DistanceToAwardLine;
    record.BestAwardWasNewRecord = result.IsNewRecord;
    record.BestAwardWasBreakthrough = result.IsBreakthrough;
    // A provisional primary award, naming the closest track until something is won. The first win
    // replaces it in ApplyPlayerAwardReward, and from then on tracks no longer touch it.
    if (!record.WonAnyAward) record.SetPrimaryAward(result.AwardId, result.Award.awardName, TrackChallengeGradeName);
  }
}

void CompetitionCeremony::RecordAwardWinner(const ExpoAwardItem& award, const ExpoEntry& winner, bool isPlayerWinner) {
  if (!_currentSessionRecord) return;
  AwardResultEntry entry;
  entry.AwardId = ExpoRewardResolver::GetAwardId(award);
  entry.AwardName = award.awardName;
  entry.WinnerDisplayName = winner.LabName;
  entry.WinnerPlantName = winner.PlantName;
  entry.WinnerAvatarUrl = winner.AvatarUrl;
  entry.IsPlayerWinner = isPlayerWinner;
  _currentSessionRecord->AddFinalAwardEntry(&entry);
}

// For a ceremony in which the player takes no award: each track is still recorded, but a generated
// competitor wins it. Nothing is added to WonAwards here, which is what leads the settlement to
// the consolation. The set of used lab names passes through all the calls.
void CompetitionCeremony::BuildUnqualifiedFinalAwardList(const std::vector<ExpoAwardEvaluationResult>& awards,
                                                         std::set<std::string>* usedLabNames,
                                                         const std::vector<RankingFaceData>* facePool) {
  if (!_currentSessionRecord) return;
  const CycleBestPlantData& plant = EntryPlant(ResearchInstituteMgr::Data());
  for (const ExpoAwardEvaluationResult& result : awards) {
    RecordAwardTrackResult(result);
    const ExpoEntry winner = ExpoCompetitorGenerator::GenerateWinnerForAward(
        result.Award, plant, EPlantMutationTier::Normal, _currentSessionRecord->ExpoRankSnapshot, usedLabNames,
        facePool);
    RecordAwardWinner(result.Award, winner, false);
  }
}

// More than a builder: it also books the award's reward and queues its achievement. Call it once
// per award won, as a second call would add gold, research points and fans to the record again.
ExpoEntry CompetitionCeremony::CreatePlayerWinner(const ExpoAwardItem& award) {
  const Ref<Account> account = Account::Instance();
  const CycleBestPlantData& plant = EntryPlant(ResearchInstituteMgr::Data());
  ExpoEntry entry;
  entry.PlayerId = account->UserID();
  entry.AvatarUrl = account->UserAvatar;
  entry.LabName = account->UserName;
  entry.PlantName = plant.finalName;
  entry.SkinData = plant.plantSkinData;
  entry.Scale = plant.scale;
  entry.TrunkScale = plant.trunkScale;
  entry.CropId = plant.cropId;
  entry.Attributes = plant.plantAttributes;
  entry.NormalizedAvg = plant.NormalizedAvg;
  entry.Quality = ConvertToPlantQuality(plant.NormalizedAvg);
  ApplyPlayerAwardReward(award);
  if (award.achievementCode != AchievementCode::None) _pendingWrites.Achievements.push_back(award.achievementCode);
  return entry;
}

// Adds one won award to the session record; neither the account nor the institute's data changes
// yet. The fan index must already be cached, or the award resolves with -1.
void CompetitionCeremony::ApplyPlayerAwardReward(const ExpoAwardItem& award) {
  if (!_currentSessionRecord) return;
  ExpoHistoryRecord& record = *_currentSessionRecord;
  const ResearchInstituteData& data = ResearchInstituteMgr::Data();
  const int index = GetPositiveFanAwardIndex(award);
  ExpoResolvedReward reward =
      ExpoRewardResolver::ResolveAwardReward(Config(), data, award, index, record.ExpoRankSnapshot);
  auto& claims = _pendingWrites.FirstAwardClaims;
  if (reward.IsFirstAward && std::ranges::find(claims, reward.AwardId) != claims.end()) {
    // Claimed earlier in this very ceremony: an award table that repeats an id pays its first win once.
    reward.IsFirstAward = false;
    // The resolver saw the award as unclaimed, because claims reach the data only at the
    // settlement, so its sums include the first-win bonus. If gold is 500 with a bonus of 300, the
    // repeat books 200.
    reward.Gold -= ExpoRewardResolver::GetFirstAwardGold(Config(), award);
    reward.Rp -= ExpoRewardResolver::GetFirstAwardRp(Config(), award);
  }
  // Read before the flag is set below, so that the first win can replace the provisional primary
  // award while later wins leave it alone. The summary, in contrast, follows the latest win.
  const bool wasWon = record.WonAnyAward;
  record.WonAwards.push_back(award.awardName);
  record.FansGained.AddRandomDistribution(reward.Fans);
  record.RewardGold += reward.Gold;
  record.RewardRp += reward.Rp;
  record.QualifiedAnyAward = true;
  record.WonAnyAward = true;
  record.ResultSummary = ExpoRewardResolver::BuildAwardResultSummary(reward);
  if (!wasWon || record.PrimaryAwardName.empty()) {
    record.SetPrimaryAward(reward.AwardId, reward.AwardName, reward.AwardGradeName);
  }
  if (reward.IsFirstAward && !reward.AwardId.empty()) claims.push_back(reward.AwardId);
}

// Relies on the order of the enum: a grade outside D to S, on either side, comes out as S.
E_PlantQuality CompetitionCeremony::ConvertToPlantQuality(float normalized) {
  const E_PlantQuality quality = PlantGrowthConfig::PlantQualityFromNormalized(normalized);
  return quality >= E_PlantQuality::D && quality <= E_PlantQuality::S ? quality : E_PlantQuality::S;
}

// Writes the queues but does not empty them, so a second run would push the achievements twice;
// the finalized flag in FinalizeCompetitionData prevents that.
void CompetitionCeremony::ApplyPendingWrites(ResearchInstituteData& data) const {
  for (const std::string& awardId : _pendingWrites.FirstAwardClaims) {
    data.MarkFirstAwardClaimed(awardId);
  }
  for (const auto& [awardId, score] : _pendingWrites.TrackBestScores) {
    // Compared with the stored best once more, so a queued score can't lower it.
    if (score > data.GetAwardTrackBestScore(awardId)) data.SetAwardTrackBestScore(awardId, score);
  }
  for (const AchievementCode code : _pendingWrites.Achievements) {
    AchievementMgr::Instance()->Push(code, 1);
  }
}

// Settles the ceremony once; a repeated call, or one without a session, returns at once. The order
// matters: the record must be complete before it is paid and filed, the cycle is reset after that,
// and the save follows so that it takes in both.
void CompetitionCeremony::FinalizeCompetitionData() {
  if (_finalized || !_currentSessionRecord) return;
  _finalized = true;
  ResearchInstituteData& data = ResearchInstituteMgr::Data();
  ExpoHistoryRecord& record = *_currentSessionRecord;
  // Has to come before the fan total below, because the consolation adds its fans to FansGained.
  if (record.WonAwards.empty()) ApplyConsolationReward(data);
  record.RewardFans = record.FansGained.SignedTotalFans();

  // All that the ceremony owes is written here, in one frame with the payment and the save.
  ApplyPendingWrites(data);
  GrantExpoCurrencyRewards(record);
  ResearchInstituteMgr::Instance()->RecordExpoResult(_currentSessionRecord);
  const ResearchInstituteMgr& institute = *ResearchInstituteMgr::Instance();
  // The new cycle starts at the rank held now, which may differ from the snapshot this ceremony
  // was judged by.
  data.StartExpoCycle(data.CurrentRank, institute.GetExpoRoundsPerExpo(data.CurrentRank));
  // A fresh, empty plant, so the one just judged can't enter the next expo.
  data.BestPlantInCycle = std::make_shared<CycleBestPlantData>();
  data.ClearPendingExpoTicket();
  Account::Instance()->Save(SaveData::Game);
  AchievementMgr::Instance()->Push(AchievementCode::JoinExpoCount, 1);
  Log::Info("<color=green>[星际大赏] 结算完毕，数据已保存。</color>");
}

// Fans for a ceremony without a win, measured by the best track's raw score. If that is 0 or less,
// the plant's average stands in: 0.634 becomes 63, and no plant gives 0.
void CompetitionCeremony::ApplyConsolationReward(const ResearchInstituteData& data) {
  if (!_currentSessionRecord) return;
  ExpoHistoryRecord& record = *_currentSessionRecord;
  int best = record.BestAwardRawScore;
  if (best <= 0) {
    const float normalized = data.BestPlantInCycle ? data.BestPlantInCycle->NormalizedAvg : 0;
    best = RoundToInt(double(normalized * 100));
  }
  const int fans = ExpoRewardResolver::ResolveConsolationFans(Config(), record.ExpoRankSnapshot, best);
  record.WonAwards.emplace_back(ConsolationAwardName);
  record.FansGained.AddRandomDistribution(fans);
  // A track recorded earlier may already have named the primary award; that name stays and appears
  // in the summary below.
  if (record.PrimaryAwardName.empty()) {
    record.SetPrimaryAward(ConsolationAwardId, ConsolationAwardName, ConsolationGradeName);
  }
  // The consolation is listed among the awards but does not count as a win.
  record.WonAnyAward = false;
  record.ResultSummary = record.QualifiedAnyAward
                             ? fmt::format("本届已入围 {0}，距离正式获奖线还差 {1} 分，参展回馈已结算。",
                                           record.PrimaryAwardName, record.BestAwardDistanceToLine)
                             : std::string("本届未能入围正式颁奖环节，参展回馈已结算。");
  record.ConsolationText = ExpoRewardResolver::BuildConsolationText(best);
}

// Sends gold and research points only when above 0. Fans are not sent here; they travel in the
// record that RecordExpoResult receives.
void CompetitionCeremony::GrantExpoCurrencyRewards(const ExpoHistoryRecord& record) {
  if (record.RewardGold > 0) EventManager::Instance()->SendEvent(GameEventCode::AddGold, record.RewardGold, false);
  if (record.RewardRp > 0) EventManager::Instance()->SendEvent(GameEventCode::AddRP, record.RewardRp, false);
}

}  // namespace sprout
