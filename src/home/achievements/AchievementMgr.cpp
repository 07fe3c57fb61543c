/*
 * Turns counter changes into completed achievements. Push and UpdateCode change a counter in the
 * account's data and then run CheckAchieve, which compares the table's rows with the counters,
 * records new completions, saves and opens the toast. Completions wait in a queue of row pointers,
 * and a hold delays only the opening of the toast.
 */
#include "home/achievements/AchievementMgr.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "framework/tables/RofManagerConfig.h"
#include "game/startup/account/Account.h"
#include "game/startup/account/AccountGameData.h"
#include "home/achievements/AchievementData.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIPanel.h"

namespace sprout {
namespace {

const std::vector<RofAchievementRow>& Rows() {
  // Callers get a reference, so the empty result for an absent table must outlive the call.
  static const std::vector<RofAchievementRow> none;
  const RofTable<RofAchievementRow>* table = RofManagerConfig::Instance()->RofAchievementTable();
  return table ? table->Rows() : none;
}

}  // namespace

// Later members are computed from earlier ones, so they rely on the declaration order in the
// struct: CurCount, IsComplete, IsHide, IsShow.
AchievementItemData::AchievementItemData(const RofAchievementRow& row)
    : Row(&row),
      CurCount(SaturatingCast<int>(
          AchievementMgr::GetAchievementData().GetCodeInfo(AchievementCode(row.AchievementCode)).Count)),
      IsComplete(CurCount >= row.TargetValue || AchievementMgr::GetAchievementData().HasAchievement(row.ID)),
      IsHide(row.State == 1),
      IsShow(!IsHide || IsComplete) {}

void AchievementMgr::OnCreateMge() {
  CurAchievementCompletes.clear();
}

AchievementData& AchievementMgr::GetAchievementData() {
  return *Account::Instance()->AccountGameData->AchievementData;
}

void AchievementMgr::Push(AchievementCode code, int64_t count) {
  GetAchievementData().AddCode(code, count);
  CheckAchieve();
}

void AchievementMgr::UpdateCode(AchievementCode code, int64_t value) {
  GetAchievementData().SetCode(code, value);
  CheckAchieve();
}

int64_t AchievementMgr::GetAchieveCount(AchievementCode code) {
  return GetAchievementData().GetCodeInfo(code).Count;
}

void AchievementMgr::CheckAchieve() {
  AchievementData& data = GetAchievementData();
  for (const RofAchievementRow& row : Rows()) {
    // An ID is recorded once, so a row cannot be awarded or queued again when its counter drops
    // and climbs back.
    if (data.HasAchievement(row.ID)) continue;
    if (data.GetCodeInfo(AchievementCode(row.AchievementCode)).Count < row.TargetValue) continue;
    Log::Info("达成 成就:{}", row.Key);
    // The queue points at the table's own row, which must stay in place until its toast is done.
    CurAchievementCompletes.push_back(&row);
    data.AchieveIDs.push_back(row.ID);
  }
  // The queue is tested rather than this pass's finds, so completions still waiting from earlier
  // also lead to a save and a toast.
  if (CurAchievementCompletes.empty()) return;
  Account::Instance()->Save(SaveData::Game);
  if (!_toastsHeld) UIManager::Instance()->OpenView(UIPanel::AchievementTip);
}

void AchievementMgr::ReleaseToasts(bool show) {
  // Without a hold there is nothing to release, so a repeated call does not open the toast twice.
  if (!_toastsHeld) return;
  _toastsHeld = false;
  if (show && !CurAchievementCompletes.empty()) UIManager::Instance()->OpenView(UIPanel::AchievementTip);
}

std::vector<AchievementItemData> AchievementMgr::BuildShownList() {
  std::vector<AchievementItemData> hidden;
  std::vector<AchievementItemData> earned;
  std::vector<AchievementItemData> open;
  for (const RofAchievementRow& row : Rows()) {
    AchievementItemData item(row);
    if (!item.IsShow) continue;
    if (!item.IsComplete) {
      open.push_back(item);
    } else if (item.IsHide) {
      hidden.push_back(item);
    } else {
      earned.push_back(item);
    }
  }
  hidden.insert(hidden.end(), earned.begin(), earned.end());
  hidden.insert(hidden.end(), open.begin(), open.end());
  return hidden;
}

}  // namespace sprout
