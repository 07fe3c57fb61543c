#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/flow/Task.h"
#include "institute/research/EResearchRank.h"

namespace sprout {

class StoryCommonData;
struct ResearchInstituteData;

// Leads the player into a due expo: the preparation story one run before it, then the entry confirmation, whose
// options pay the ticket and enter or decline, and then the screens of the expo.
class ExpoEntryFlowService {
 public:
  static constexpr int PrepareStoryId = 14200;
  static constexpr int EntryConfirmStoryId = 14000;
  // The values that BuildExpoStoryCommonData puts into the bag of the expo's stories, for their texts to show.
  static constexpr std::array<std::string_view, 9> StoryValueKeys{
      "ExpoTicketFee", "ExpoTicketFeeText", "ExpoEdition",     "ExpoDisplayName", "ExpoShortName",
      "ExpoTypeKey",   "ExpoCanAfford",     "ExpoCurrentGold", "ExpoRankName"};

  // An expo is due and waits to be entered.
  static bool HasPendingExpoEntryFlow();
  // True when the preparation story was played to its end.
  static Task<bool> PlayPrepareStoryAsync();
  // False only when the confirmation story was interrupted.
  static Task<bool> PlayEntryConfirmAsync();
  // Pays the ticket and enters; does nothing without the gold, or while the assessment is already loading.
  static void ConfirmPendingExpoEntry();
  // Forgets the prepared entry.
  static void DeclinePendingExpoEntry();
  // Opens the assessment if nothing of it is on screen, and waits until the expo's or the evaluation's result closes.
  static Task<> ContinueExpoFlowAsync();

  // Prices the ticket once per edition, at the rank the cycle began with.
  static void CacheExpoTicketSnapshot(ResearchInstituteData& data);
  // True when the player cannot pay: the expo is then lost, the cycle starts again and a tip says why.
  static bool TryHandleExpoInsufficientGold(ResearchInstituteData& data);
  // A new cycle at the present rank, with a fresh entry and no ticket. The edition stays free for the next expo.
  static void ResetExpoCycleState(ResearchInstituteData& data);
  // The values that the two expo stories read.
  static std::shared_ptr<StoryCommonData> BuildExpoStoryCommonData(const ResearchInstituteData& data);
  static std::string GetExpoRankName(EResearchRank rank);
  static int GetExpoEdition(const ResearchInstituteData& data);
  // Never below 0.
  static int GetExpoTicketFeeByRank(EResearchRank rank);
  // "免费" for nothing.
  static std::string GetExpoTicketFeeText(int fee);
  // Waits until the panel has opened and then closed again, however long that takes.
  static Task<> WaitForViewOpenAndClose(std::string_view panel);
};

}  // namespace sprout
