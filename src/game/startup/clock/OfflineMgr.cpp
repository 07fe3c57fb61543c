#include "game/startup/clock/OfflineMgr.h"

#include "engine/core/NumberText.h"
#include "engine/system/Clock.h"
#include "framework/json/QJsonUtility.h"
#include "framework/loop/GameUpdateMgr.h"
#include "framework/text/TimeDateExp.h"
#include "game/startup/account/Account.h"

namespace sprout {
namespace {

constexpr int FirstCredibleYear = 2000;

// A new node for a record that is absent, unreadable or not to be believed.
OfflineMgr::TimeNode ReadPreviousRun(std::string_view json) {
  try {
    const auto node = QJsonUtility::ToObject<OfflineMgr::TimeNode>(json);
    if (!node || node->StartTime().Year() < FirstCredibleYear) return {};
    // Throws for a length that leaves the calendar.
    node->EndTime();
    return *node;
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

DateTime OfflineMgr::TimeNode::StartTime() const {
  return HasValid() ? TimeDateExp::GetDateTime13(timestamp.Read()) : DateTime();
}

std::string OfflineMgr::TimeNode::ToString() const {
  constexpr std::string_view Sortable = "yyyy-MM-dd HH:mm:ssZ";
  return fmt::format("起始时间：{0} , 在线时长: {1}s ， 结束时间: {2}", StartTime().Format(Sortable),
                     FormatNumber(duration, "F1"), EndTime().Format(Sortable));
}

void OfflineMgr::OnCreateMge() {
  historyTimeNode = ReadPreviousRun(Account::Instance()->AccountGameData->OfflineMgrTime);
  GameUpdateMgr::Instance()->AddUpdater({this, &OfflineMgr::DoUpdate});
}

void OfflineMgr::DoUpdate() {
  startTimeNode.duration = float(Clock::RealSeconds());
}

void OfflineMgr::CatchUp() {
  DoUpdate();
}

DateTime OfflineMgr::NowLocalTime() {
  const TimeNode& run = Instance()->startTimeNode;
  return run.HasValid() ? run.EndTime() : DateTime();
}

TimeSpan OfflineMgr::OfflineTimeSpan() const {
  if (!startTimeNode.HasValid() || !historyTimeNode.HasValid()) return {};
  return startTimeNode.StartTime() - historyTimeNode.EndTime();
}

void OfflineMgr::InitStartTime(Callback<bool> callback, int64_t stamp) {
  initCallback = std::move(callback);
  if (stamp > 0 && startTimeNode.HasValid()) {
    CatchUp();
    _readBeforeMove = startTimeNode.EndTime();
  }
  if (stamp > 0) startTimeNode.timestamp.Write(stamp);
  initCallback(stamp > 0);
  UpdateHistoryTime();
}

void OfflineMgr::UpdateHistoryTime() const {
  if (!startTimeNode.HasValid()) return;
  Account::Instance()->AccountGameData->OfflineMgrTime = QJsonUtility::ToJson(startTimeNode);
}

std::shared_ptr<OfflineTimeHandler> OfflineMgr::CreateTimeHandler(float duration) const {
  return std::make_shared<OfflineTimeHandler>(TimeDateExp::ToTimeStamp13(startTimeNode.EndTime()), duration);
}

}  // namespace sprout
