#include "game/startup/clock/OfflineMgr.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/system/Clock.h"
#include "framework/json/QJsonUtility.h"
#include "framework/loop/GameUpdateMgr.h"
#include "framework/text/TimeDateExp.h"
#include "game/startup/account/Account.h"

namespace sprout {
namespace {

constexpr int FirstCredibleYear = 2000;

int64_t StampOf(DateTime time) {
  return TimeDateExp::ToTimeStamp13(time);
}

bool IsOffset(double seconds) {
  return std::isfinite(seconds) && seconds >= 0;
}

// The fields of a record that keep the game's own time, which a record from before it was kept lacks.
constexpr std::string_view OffsetFields[] = {"lived", "latest", "livedAtLatest"};

// A new node for a record that is absent, unreadable or not to be believed.
OfflineMgr::TimeNode ReadPreviousRun(std::string_view json) {
  try {
    const std::shared_ptr<JsonObject> root = QJsonUtility::ToJsonObject(json);
    if (!root) return {};
    std::shared_ptr<OfflineMgr::TimeNode> node;
    std::vector<std::string_view> lost;
    try {
      node = root->Deserialization<OfflineMgr::TimeNode>();
    } catch (const std::exception&) {
      // Read again without the fields of the offset that are no number, or none that its field holds, so that each
      // costs only itself; and failing that, without all of them.
      const auto fitsItsField = [](std::string_view field, const JsonValue& value) {
        const std::optional<double> number = value.IsNumber() ? value.ToDouble() : std::nullopt;
        return number && (field != "latest" || std::abs(*number) < 9e18);
      };
      for (const bool all : {false, true}) {
        for (const std::string_view field : OffsetFields) {
          const JsonValue* value = root->Find(field);
          if (!value || (!all && fitsItsField(field, *value))) continue;
          lost.push_back(field);
          root->Remove(field);
        }
        try {
          node = root->Deserialization<OfflineMgr::TimeNode>();
          break;
        } catch (const std::exception&) {
          if (all) throw;
        }
      }
    }
    const auto isLost = [&](std::string_view field) { return std::ranges::find(lost, field) != lost.end(); };
    if (!node || node->StartTime().Year() < FirstCredibleYear) return {};
    // Throws for a length that leaves the calendar.
    node->EndTime();
    // The offset and the latest reading are read each on its own. A damaged one is logged; the end of the run still
    // counts, and the offset is never taken below what the latest reading proves.
    const auto fits = [](const auto& reckon) {
      try {
        reckon();
        return true;
      } catch (const std::exception&) {
        return false;
      }
    };
    const bool isLatestRead = !isLost("latest") && !isLost("livedAtLatest") && node->latest >= 0 &&
                              IsOffset(node->livedAtLatest) &&
                              fits([&] { TimeDateExp::GetDateTime13(node->latest).AddSeconds(node->livedAtLatest); });
    const bool isOffsetRead =
        !isLost("lived") && IsOffset(node->lived) && fits([&] { node->EndTime().AddSeconds(node->lived); });
    if (!isLatestRead || !isOffsetRead) {
      Log::Warning("[OfflineMgr] 上次运行的时间记录有损坏的字段，已按可信的部分继续计时：{0}", json);
    }
    if (!isLatestRead) {
      node->latest = 0;
      node->livedAtLatest = 0;
    }
    if (!isOffsetRead) {
      const double beyondEnd = double(node->latest - StampOf(node->EndTime())) / 1000;
      node->lived = node->livedAtLatest + std::max(0.0, beyondEnd);
    }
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

DateTime OfflineMgr::LivedNow() {
  const DateTime now = NowLocalTime();
  if (now == DateTime()) return now;
  try {
    return now.AddSeconds(Instance()->_lived);
  } catch (const std::out_of_range&) {
    // A clock moved to the calendar's last years, with the game's own time ahead of it.
    return DateTime::Latest();
  }
}

void OfflineMgr::InitStartTime(Callback<bool> callback, int64_t stamp) {
  initCallback = std::move(callback);
  if (stamp > 0 && startTimeNode.HasValid()) {
    // A move: the clock reads the stamp from now on.
    CatchUp();
    const DateTime before = NowLocalTime();
    _latest = LatestReading();
    startTimeNode.timestamp.Write(stamp - int64_t(std::llround(double(startTimeNode.duration) * 1000)));
    MoveOn(before, _lived);
  } else if (stamp > 0) {
    startTimeNode.timestamp.Write(stamp);
    if (historyTimeNode.HasValid()) {
      const int64_t end = StampOf(historyTimeNode.EndTime());
      const bool kept = historyTimeNode.latest >= end;
      _latest = kept ? historyTimeNode.latest : end;
      _livedAtLatest = kept ? historyTimeNode.livedAtLatest : historyTimeNode.lived;
      MoveOn(historyTimeNode.EndTime(), historyTimeNode.lived);
    } else {
      _latest = StampOf(NowLocalTime());
    }
  }
  initCallback(stamp > 0);
  UpdateHistoryTime();
}

void OfflineMgr::MoveOn(DateTime from, double livedThen) {
  const DateTime now = NowLocalTime();
  const double moved = (now - from).TotalSeconds();
  double passed = std::max(0.0, moved);
  if (StampOf(now) > _latest) {
    // Past the latest reading again: what the game lived since it, while the clock read behind it, has passed already.
    passed = std::max(0.0, moved - std::max(0.0, livedThen - _livedAtLatest));
    _latest = StampOf(now);
    _livedAtLatest = livedThen + passed - moved;
  }
  _lived = livedThen + passed - moved;
  _absence = TimeSpan::FromSeconds(passed);
}

int64_t OfflineMgr::LatestReading() const {
  return std::max(_latest, StampOf(NowLocalTime()));
}

void OfflineMgr::UpdateHistoryTime() const {
  if (!startTimeNode.HasValid()) return;
  TimeNode record = startTimeNode;
  record.lived = _lived;
  record.latest = LatestReading();
  record.livedAtLatest = _livedAtLatest;
  Account::Instance()->AccountGameData->OfflineMgrTime = QJsonUtility::ToJson(record);
}

std::shared_ptr<OfflineTimeHandler> OfflineMgr::CreateTimeHandler(float duration) const {
  return std::make_shared<OfflineTimeHandler>(StampOf(LivedNow()), duration);
}

}  // namespace sprout
