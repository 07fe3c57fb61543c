/*
 * Takes the player through an expo's two stories, the payment and the result screens, with the
 * pending ticket in ResearchInstituteData as the state that the steps share. The ticket is cached
 * and saved first, so that the stories, the gold check and the payment work from one fee, rank and
 * edition. Confirming takes the gold and opens the loading screen, while declining or lacking the
 * gold starts the cycle again and clears the ticket. The coroutines learn of the player's choice
 * from the panels that are open, which they poll once a frame.
 */
#include "institute/expo/ExpoEntryFlowService.h"

#include <algorithm>

#include "engine/flow/Waits.h"
#include "game/startup/account/Account.h"
#include "game/startup/account/AccountGameData.h"
#include "institute/expo/ExpoRecords.h"
#include "institute/expo/StarExpoConfig.h"
#include "institute/research/ResearchInstituteData.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "story/dialogue/StoryManager.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIManagerExtend.h"
#include "ui/view/UIPanel.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {
namespace {

bool IsOpen(std::string_view panel) {
  return UIManager::Instance()->IsOpenedView(panel);
}

bool AnyExpoScreenOpen() {
  return IsOpen(UIPanel::AssessmentLoadingPanel) || IsOpen(UIPanel::CompetitionPanel) ||
         IsOpen(UIPanel::CompetitionResltPanel);
}

int64_t PlayerGold() {
  return Account::Instance()->AccountGameData->GoldCurrency();
}

void SaveGame() {
  Account::Instance()->Save(SaveData::Game);
}

}  // namespace

// A count of 0 or below is due, so an expo that was passed over still counts as pending.
bool ExpoEntryFlowService::HasPendingExpoEntryFlow() {
  return ResearchInstituteMgr::IsExpoUnlocked() && ResearchInstituteMgr::Data().DaysToExpo < 1;
}

// Resumes after the dialogs already recorded: with a pending count of 3, the story is told to
// start from 3. The callback raises that count as each dialog completes, and fetches the data anew
// instead of holding a reference across the wait.
Task<bool> ExpoEntryFlowService::PlayPrepareStoryAsync() {
  ResearchInstituteData& data = ResearchInstituteMgr::Data();
  CacheExpoTicketSnapshot(data);
  const StoryResult result = co_await StoryManager::Instance()->PlayStory(
      PrepareStoryId, nullptr, BuildExpoStoryCommonData(data), StoryPlayMode::Enqueue,
      std::max(0, data.PendingExpoPrepareStoryDialogCount),
      [](int) { ResearchInstituteMgr::Data().RecordPendingExpoPrepareStoryDialogComplete(); });
  co_return result == StoryResult::Completed;
}

Task<bool> ExpoEntryFlowService::PlayEntryConfirmAsync() {
  ResearchInstituteData& data = ResearchInstituteMgr::Data();
  CacheExpoTicketSnapshot(data);
  if (!data.PendingExpoNeedEnterConfirm) {
    // Confirmed and paid before, as when the game was left during the expo: straight on to its screens.
    co_await ContinueExpoFlowAsync();
    co_return true;
  }
  // Checked before the story, so that a player who cannot pay gets the tip and not the question.
  // This counts as handled, hence true.
  if (TryHandleExpoInsufficientGold(data)) co_return true;

  const StoryResult result = co_await StoryManager::Instance()->PlayStory(
      EntryConfirmStoryId, nullptr, BuildExpoStoryCommonData(data), StoryPlayMode::Enqueue, 0, nullptr);
  if (result == StoryResult::Interrupted) co_return false;
  // An open expo screen is the sign that the entry was confirmed during the story. After a decline
  // none is open, and there is nothing to wait for.
  if (AnyExpoScreenOpen()) co_await ContinueExpoFlowAsync();
  co_return true;
}

// Runs in a fixed order: price, check, pay, mark as confirmed, save, open. The save comes after
// both the payment and the confirmation, so one save holds the two together, and a later
// PlayEntryConfirmAsync can go on without asking for the gold again.
void ExpoEntryFlowService::ConfirmPendingExpoEntry() {
  ResearchInstituteData& data = ResearchInstituteMgr::Data();
  CacheExpoTicketSnapshot(data);
  // The loading screen first: a second tap finds the gold already spent, and the check for gold would then throw the
  // paid entry away.
  if (IsOpen(UIPanel::AssessmentLoadingPanel)) return;
  if (TryHandleExpoInsufficientGold(data)) return;
  // A free ticket sends no gold event at all.
  if (data.PendingExpoTicketFee > 0)
    EventManager::Instance()->SendEvent(GameEventCode::AddGold, -data.PendingExpoTicketFee, false);
  data.ConfirmPendingExpoTicket();
  data.CurrentExpoEraId = data.PendingExpoEdition;
  SaveGame();
  UIManager::Instance()->OpenView(UIPanel::AssessmentLoadingPanel, SW_ViewData());
}

void ExpoEntryFlowService::DeclinePendingExpoEntry() {
  ResetExpoCycleState(ResearchInstituteMgr::Data());
}

// Can be called with the flow at different points: with no panel up it starts the loading screen,
// otherwise it joins whichever panel is already open. The result panel is awaited only after
// loading has closed.
Task<> ExpoEntryFlowService::ContinueExpoFlowAsync() {
  if (!AnyExpoScreenOpen() && !IsOpen(UIPanel::EvaluationResultPanel))
    UIManager::Instance()->OpenView(UIPanel::AssessmentLoadingPanel, SW_ViewData());
  while (IsOpen(UIPanel::AssessmentLoadingPanel))
    co_await NextFrame();
  // Read after the loading wait, so the choice rests on the state at that moment. The expo's
  // result is expected only if the expo is due and CultivateData is null; in the other cases it is
  // the evaluation's.
  const bool expo = ResearchInstituteMgr::Data().DaysToExpo < 1 && !Account::Instance()->AccountGameData->CultivateData;
  co_await WaitForViewOpenAndClose(expo ? UIPanel::CompetitionResltPanel : UIPanel::EvaluationResultPanel);
}

void ExpoEntryFlowService::CacheExpoTicketSnapshot(ResearchInstituteData& data) {
  // A valid snapshot is kept as it is, so calling this at the start of each step neither changes
  // the price midway nor saves again.
  if (data.HasValidPendingExpoTicketSnapshot()) return;
  const EResearchRank rank = data.GetExpoCycleRankSnapshot();
  const int fee = GetExpoTicketFeeByRank(rank);
  data.CachePendingExpoTicket(fee, GetExpoTicketFeeText(fee), rank, GetExpoEdition(data));
  SaveGame();
}

bool ExpoEntryFlowService::TryHandleExpoInsufficientGold(ResearchInstituteData& data) {
  // Having exactly the fee is enough: 300 gold pays a ticket of 300, and 299 does not.
  if (PlayerGold() >= data.PendingExpoTicketFee) return false;
  const std::string feeText = data.PendingExpoTicketFeeText.empty() ? GetExpoTicketFeeText(data.PendingExpoTicketFee)
                                                                    : data.PendingExpoTicketFeeText;
  // Built before the reset, which clears the ticket that the fee text comes from.
  const std::string message = "你当前金币不足，无法支付 " + feeText + " 的门票，本届将无法参赛。";
  ResetExpoCycleState(data);
  UIManagerExtend::OpenTip("博览会提示", message, {});
  return true;
}

// Shared by declining and by lacking the gold. The pending ticket is cleared last because its
// edition is still read here, and the single save at the end stores the whole reset at once.
void ExpoEntryFlowService::ResetExpoCycleState(ResearchInstituteData& data) {
  ResearchInstituteMgr& institute = *ResearchInstituteMgr::Instance();
  data.StartExpoCycle(data.CurrentRank, institute.GetExpoRoundsPerExpo(data.CurrentRank));
  // A new object instead of emptied fields, so whoever still holds the old entry keeps its values.
  data.BestPlantInCycle = std::make_shared<CycleBestPlantData>();
  data.CycleTotalGv = 0;
  data.CycleSCount = 0;
  data.CurrentExpoEraId = data.PendingExpoEdition;
  // With the kept faces gone, the next LoadFacePoolAsync that gets nothing from the boards falls
  // back to the nameless opponents.
  data.CachedExpoRankingFaces.clear();
  data.ClearPendingExpoTicket();
  SaveGame();
}

// Needs the ticket snapshot cached beforehand, as both stories do, since fee, edition and rank are
// taken from it. The keys must match StoryValueKeys. Gold is read once, so the amount shown and
// ExpoCanAfford agree; both stay as they were when the story began.
std::shared_ptr<StoryCommonData> ExpoEntryFlowService::BuildExpoStoryCommonData(const ResearchInstituteData& data) {
  const ExpoTypeDisplayDefine display =
      ResearchInstituteMgr::Instance()->ExpoConfig().GetExpoTypeDisplay(data.PendingExpoRankSnapshot);
  const int64_t gold = PlayerGold();
  auto values = std::make_shared<StoryCommonData>();
  values->Set("ExpoTicketFee", data.PendingExpoTicketFee);
  values->Set("ExpoTicketFeeText", data.PendingExpoTicketFeeText);
  values->Set("ExpoEdition", data.PendingExpoEdition);
  values->Set("ExpoDisplayName", display.displayName);
  values->Set("ExpoShortName", display.shortName);
  values->Set("ExpoTypeKey", display.typeKey);
  values->Set("ExpoCanAfford", gold >= data.PendingExpoTicketFee ? 1 : 0);
  values->Set("ExpoCurrentGold", gold);
  values->Set("ExpoRankName", GetExpoRankName(data.PendingExpoRankSnapshot));
  return values;
}

std::string ExpoEntryFlowService::GetExpoRankName(EResearchRank rank) {
  return ResearchInstituteMgr::Instance()->ExpoConfig().GetRankDefine(rank).rankName;
}

int ExpoEntryFlowService::GetExpoEdition(const ResearchInstituteData& data) {
  return data.GetNextExpoEdition(ResearchInstituteMgr::Instance()->GetCurrentExpoRoundsPerExpo());
}

// A negative fee in the config becomes 0, which GetExpoTicketFeeText then shows as free.
int ExpoEntryFlowService::GetExpoTicketFeeByRank(EResearchRank rank) {
  return std::max(0, ResearchInstituteMgr::Instance()->ExpoConfig().GetRankDefine(rank).ticketFee);
}

std::string ExpoEntryFlowService::GetExpoTicketFeeText(int fee) {
  return fee < 1 ? std::string("免费") : std::to_string(fee) + " 金币";
}

Task<> ExpoEntryFlowService::WaitForViewOpenAndClose(std::string_view panel) {
  // The panel may not be open yet when this is called. Without this first loop the second would
  // end at once, and the caller would go on before the result was seen.
  while (!IsOpen(panel))
    co_await NextFrame();
  while (IsOpen(panel))
    co_await NextFrame();
}

}  // namespace sprout
