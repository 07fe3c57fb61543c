#include "institute/expo/ExpoRecords.h"

#include <algorithm>

namespace sprout {

void ExpoHistoryRecord::AddEnteredAward(const std::string& awardId) {
  if (awardId.empty() || std::ranges::find(EnteredAwardIds, awardId) != EnteredAwardIds.end()) return;
  EnteredAwardIds.push_back(awardId);
}

void ExpoHistoryRecord::SetPrimaryAward(std::string awardId, std::string awardName, std::string gradeName) {
  PrimaryAwardId = std::move(awardId);
  PrimaryAwardName = std::move(awardName);
  PrimaryAwardGradeName = std::move(gradeName);
}

void ExpoHistoryRecord::AddFinalAwardEntry(const AwardResultEntry* entry) {
  if (entry) FinalAwardEntries.push_back(*entry);
}

}  // namespace sprout
