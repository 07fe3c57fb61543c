/*
 * Holds the rules for changing and reading the institute's saved record: expo cycle and ticket,
 * edition numbers, claimed awards and stories already shown. An expo's number is derived from
 * ExpoHistoryList, and a pending ticket counts only while its stored number is still the next one.
 * The three prepare-story methods save the game themselves; the other methods contain no save of
 * their own.
 */
#include "institute/research/ResearchInstituteData.h"

#include <algorithm>

#include "game/startup/account/Account.h"
#include "game/startup/assets/GameConstConfig.h"
#include "home/news/NewsEventSystem.h"
#include "home/popups/HomeAutoEventFactory.h"
#include "ui/view/events/EventManager.h"

namespace sprout {
namespace {

void MarkDirty() {
  Account::Instance()->Save(SaveData::Game);
}

}  // namespace

ResearchInstituteData::ResearchInstituteData() {
  const std::shared_ptr<GameConstConfig> constants = GameConstConfig::Instance();
  const bool isConfigured = constants && constants->StarExpoConfig;
  // Without configured constants the count comes from a default StarExpoConfig, so a new record
  // starts a full cycle either way.
  DaysToExpo = isConfigured ? constants->StarExpoConfig->RoundsPerExpo : StarExpoConfig().RoundsPerExpo;
}

bool ResearchInstituteData::TryRecordPlantV3BestFinalScore(int score) {
  // A tie is no new best: after 80, another 80 answers false.
  if (score <= PlantV3BestFinalScore) return false;
  PlantV3BestFinalScore = score;
  return true;
}

EResearchRank ResearchInstituteData::GetExpoCycleRankSnapshot() const {
  return HasExpoCycleRankSnapshot ? ExpoCycleRankSnapshot : CurrentRank;
}

void ResearchInstituteData::SetExpoCycleRankSnapshot(EResearchRank rank) {
  ExpoCycleRankSnapshot = rank;
  // The flag is needed because Bronze is also the field's default, which alone could not tell a
  // recorded Bronze from none.
  HasExpoCycleRankSnapshot = true;
}

bool ResearchInstituteData::HasClickedUserInfoActivityRedPoint(const std::string& id) const {
  return !id.empty() && UserInfoActivityRedPointClickedIds.ContainsKey(id);
}

void ResearchInstituteData::MarkUserInfoActivityRedPointClicked(const std::string& id) {
  if (!id.empty()) UserInfoActivityRedPointClickedIds.Set(id, 1);
}

void ResearchInstituteData::OverlyTotalPlayedRounds(int rounds) {
  // Replaces the count rather than adding to it, and stores it before the news is asked, whether
  // or not news follows.
  TotalPlayedRounds = rounds;
  if (!NewsEventSystem::Instance()->TryTriggerNews(TotalPlayedRounds)) return;
  EventManager::Instance()->SendEvent(GameEventCode::Home_EnqueueAutoEvent,
                                      HomeAutoEventFactory::CreateNewsAutoEvent());
}

void ResearchInstituteData::StartExpoCycle(EResearchRank rank, int daysToExpo) {
  SetExpoCycleRankSnapshot(rank);
  // A count of 0 or less becomes 1, so a new cycle is not due at once.
  DaysToExpo = std::max(1, daysToExpo);
}

void ResearchInstituteData::CachePendingExpoTicket(int ticketFee, std::string ticketFeeText, EResearchRank rankSnapshot,
                                                   int /*expoEdition*/) {
  PendingExpoTicketFee = ticketFee;
  PendingExpoTicketFeeText = std::move(ticketFeeText);
  PendingExpoRankSnapshot = rankSnapshot;
  PendingExpoEdition = GetNextExpoEdition();
  PendingExpoNeedEnterConfirm = true;
}

// Clears the ticket and its story progress but leaves DaysToExpo and the cycle's rank as they are.
void ResearchInstituteData::ClearPendingExpoTicket() {
  PendingExpoTicketFee = 0;
  PendingExpoTicketFeeText.clear();
  PendingExpoPrepareStoryDialogCount = 0;
  PendingExpoRankSnapshot = EResearchRank::Bronze;
  PendingExpoEdition = 0;
  PendingExpoNeedEnterConfirm = false;
  PendingExpoPrepareStory = false;
}

void ResearchInstituteData::MarkPendingExpoPrepareStory() {
  PendingExpoPrepareStory = true;
  DaysToExpo = std::max(DaysToExpo, 1);
  MarkDirty();
}

void ResearchInstituteData::ClearPendingExpoPrepareStory() {
  PendingExpoPrepareStory = false;
  PendingExpoPrepareStoryDialogCount = 0;
  DaysToExpo = std::max(DaysToExpo, 1);
  MarkDirty();
}

void ResearchInstituteData::RecordPendingExpoPrepareStoryDialogComplete() {
  ++PendingExpoPrepareStoryDialogCount;
  MarkDirty();
}

int ResearchInstituteData::GetMaxRecordedExpoEdition() const {
  int highest = 0;
  for (const std::shared_ptr<ExpoHistoryRecord>& record : ExpoHistoryList) {
    if (record) highest = std::max(highest, record->ExpoEdition);
  }
  return highest;
}

int ResearchInstituteData::GetNextExpoEdition(int /*roundsPerExpo*/) const {
  return std::max(GetMaxRecordedExpoEdition() + 1, 1);
}

bool ResearchInstituteData::HasValidPendingExpoTicketSnapshot() const {
  // With edition 3 the highest on record, a ticket cached as 4 is valid; once edition 4 is
  // recorded the next is 5 and the same ticket is not.
  return PendingExpoEdition >= 1 && !PendingExpoTicketFeeText.empty() && PendingExpoEdition == GetNextExpoEdition();
}

bool ResearchInstituteData::HasClaimedFirstAward(const std::string& awardId) const {
  return !awardId.empty() && FirstAwardClaimedIds.ContainsKey(awardId);
}

void ResearchInstituteData::MarkFirstAwardClaimed(const std::string& awardId) {
  if (!awardId.empty()) FirstAwardClaimedIds.Set(awardId, 1);
}

float ResearchInstituteData::GetAwardTrackBestScore(const std::string& awardId) const {
  return awardId.empty() ? 0 : AwardTrackBestScores.GetValue(awardId);
}

void ResearchInstituteData::SetAwardTrackBestScore(const std::string& awardId, float score) {
  if (!awardId.empty()) AwardTrackBestScores.Set(awardId, score);
}

bool ResearchInstituteData::HasPlayedExpoResultStory(EResearchRank rank) const {
  return ExpoResultStoryPlayedRankIds.ContainsKey(int(rank));
}

void ResearchInstituteData::MarkExpoResultStoryPlayed(EResearchRank rank) {
  ExpoResultStoryPlayedRankIds.Set(int(rank), 1);
}

bool ResearchInstituteData::HasCompletedAnyExpoBefore(int currentExpoEdition) const {
  return std::ranges::any_of(ExpoHistoryList, [&](const std::shared_ptr<ExpoHistoryRecord>& record) {
    // Strictly smaller, so the current expo's own record, if already in the list, does not count
    // as an earlier one.
    return record && record->ExpoEdition < currentExpoEdition;
  });
}

bool ResearchInstituteData::HasCompletedExpoAtRankBefore(EResearchRank rank, int currentExpoEdition) const {
  return std::ranges::any_of(ExpoHistoryList, [&](const std::shared_ptr<ExpoHistoryRecord>& record) {
    return record && record->ExpoRankSnapshot == rank && record->ExpoEdition < currentExpoEdition;
  });
}

void ResearchInstituteData::EnsureExpoRecordEdition(ExpoHistoryRecord& record, int /*roundsPerExpo*/) const {
  // Replaces any number the record carries. Call it before the record joins ExpoHistoryList, or it
  // would be counted itself: a listed 4 would become 5.
  record.ExpoEdition = GetNextExpoEdition();
}

}  // namespace sprout
