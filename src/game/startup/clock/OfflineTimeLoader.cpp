/*
 * Finds the current time by asking one source after another until one gives a usable stamp. Each
 * reply handler either delivers its stamp or asks the next address, so control runs from
 * OnResponseAPI4 to OnResponseAPI1 to OnResponseAPI2, which ends the chain. A blank address, a
 * failed request and an unreadable reply all lead on in the same way, as a null reply or a stamp
 * of 0. The callback and the local time choice stay in members until the chain ends, so one loader
 * serves one request at a time.
 */
#include "game/startup/clock/OfflineTimeLoader.h"

#include <utility>

#include "engine/core/NumberText.h"
#include "engine/core/Strings.h"
#include "engine/system/Clock.h"
#include "framework/http/NougatHttpClient.h"
#include "framework/settings/GameGlobalConfig.h"
#include "framework/text/TimeDateExp.h"

namespace sprout {
namespace {

// In seconds.
constexpr int GameServerTimeOut = 1;
constexpr int PublicTimeOut = 2;
// This one reply has 0 for success.
constexpr int TimeSuccessCode = 0;
constexpr int64_t MillisecondsPerSecond = 1000;

// The clock runs on from a stamp, so it keeps a year away from the end of the calendar.
bool IsUsableStamp(int64_t stamp) {
  return stamp > 0 && stamp < DateTime(DateTime::Latest().Year(), 1, 1).UnixMilliseconds();
}

// A null object and an absent member both give a null value, so callers need no check of their
// own.
JsonValue MemberOf(const std::shared_ptr<JsonObject>& object, std::string_view name) {
  const JsonValue* member = object ? object->Find(name) : nullptr;
  return member ? *member : JsonValue();
}

// 0 for a member that is absent, and nothing for one that is no number.
std::optional<int64_t> NumberOf(const JsonValue& member) {
  if (member.GetIf<bool>()) return std::nullopt;
  return member.IsNull() ? 0 : member.ToLong();
}

// Tries milliseconds, then seconds, then text. A member that is absent, 0 or negative passes on to
// the next, but one that is present and no number ends the search with 0.
int64_t ReadGameServerTime(const std::shared_ptr<JsonObject>& data) {
  const std::optional<int64_t> milliseconds = NumberOf(MemberOf(data, "server_unix_ms"));
  if (!milliseconds || *milliseconds > 0) return milliseconds.value_or(0);
  const std::optional<int64_t> seconds = NumberOf(MemberOf(data, "server_unix"));
  if (!seconds) return 0;
  // Checked before the multiplication, so that a huge value is dropped instead of overflowing.
  if (*seconds > 0) return IsUsableStamp(*seconds) ? *seconds * MillisecondsPerSecond : 0;
  return OfflineTimeLoader::ParseZonedTime(Trim(MemberOf(data, "server_time").ToText()));
}

std::string AddressSetting(std::string GameGlobalConfig::* setting) {
  const std::shared_ptr<GameGlobalConfig> settings = GameGlobalConfig::Instance();
  return settings ? (*settings).*setting : std::string();
}

}  // namespace

int64_t OfflineTimeLoader::ParseZonedTime(std::string_view text) {
  // The last sign is the one that counts, because the date has hyphens of its own.
  const size_t zoneStart = text.find_last_of("Z+-");
  if (zoneStart == text.npos) return 0;
  const std::optional<DateTime> wallTime = DateTime::Parse(TrimEnd(text.substr(0, zoneStart)));
  if (!wallTime) return 0;

  const char sign = text[zoneStart];
  const std::string digits = ReplaceAll(text.substr(zoneStart + 1), ":", "");
  if (sign == 'Z') return digits.empty() ? wallTime->UnixMilliseconds() : 0;
  // The offset is read as a time of day on an arbitrary date: "+05:30" becomes "0530", which is
  // 19800000 ms.
  const std::optional<DateTime> offset = DateTime::Parse("20000101" + digits, "yyyyMMddHHmm");
  if (!offset) return 0;
  const int64_t milliseconds = offset->TimeOfDay().Ticks / TimeSpan::TicksPerMillisecond;
  // A zone with a plus is ahead of UTC, so 08:00 at "+08:00" is 00:00 UTC.
  return wallTime->UnixMilliseconds() - (sign == '+' ? milliseconds : -milliseconds);
}

// The stamp is written in either case, and is 0 when this returns false.
bool OfflineTimeLoader::TryParseNimboTime(const std::shared_ptr<JsonObject>& data, int64_t& stamp) {
  const int64_t read = ReadGameServerTime(data);
  stamp = IsUsableStamp(read) ? read : 0;
  return stamp > 0;
}

void OfflineTimeLoader::LoadTime(Callback<int64_t> callback, bool useLocalTime) {
  // Both members are set before Ask, because blank addresses can run the whole chain inside this
  // call.
  _timeCallback = std::move(callback);
  _useLocalTime = useLocalTime;
  Ask(AddressSetting(&GameGlobalConfig::TargetAPI4), GameServerTimeOut, &OfflineTimeLoader::OnResponseAPI4);
}

void OfflineTimeLoader::Ask(const std::string& address, int timeOut, ReplyHandler handler) {
  if (IsBlank(address)) return (this->*handler)(nullptr);
  const auto onReply = [self = shared_from_this(), handler](const HttpResponse& response) {
    ((*self).*handler)(response.IsNetError() ? nullptr : &response);
  };
  HttpClient::Instance()->QuickHttpSend(address, HttpRequestData(HttpRequestType::GET), onReply, timeOut);
}

void OfflineTimeLoader::OnResponseAPI4(const HttpResponse* response) {
  int64_t stamp = 0;
  if (response && response->Code() == TimeSuccessCode && TryParseNimboTime(response->ObjectData(), stamp)) {
    return Deliver(stamp);
  }
  Ask(AddressSetting(&GameGlobalConfig::TargetAPI), PublicTimeOut, &OfflineTimeLoader::OnResponseAPI1);
}

void OfflineTimeLoader::OnResponseAPI1(const HttpResponse* response) {
  const int64_t stamp = response ? ParseLong(MemberOf(response->ObjectData(), "t").ToText()).value_or(0) : 0;
  if (IsUsableStamp(stamp)) return Deliver(stamp);
  Ask(AddressSetting(&GameGlobalConfig::TargetAPI2), PublicTimeOut, &OfflineTimeLoader::OnResponseAPI2);
}

void OfflineTimeLoader::OnResponseAPI2(const HttpResponse* response) {
  const std::optional<DateTime> time =
      response ? DateTime::Parse(MemberOf(response->JsonObject(), "sysTime2").ToText()) : std::nullopt;
  const int64_t stamp = time ? TimeDateExp::ToTimeStamp13(*time) : 0;
  if (IsUsableStamp(stamp)) return Deliver(stamp);
  Deliver(_useLocalTime ? TimeDateExp::ToTimeStamp13(Clock::Now()) : 0);
}

void OfflineTimeLoader::Deliver(int64_t stamp) {
  // The callback leaves the member before it runs, so it may call LoadTime again without losing
  // the new callback.
  std::exchange(_timeCallback, nullptr)(stamp);
}

}  // namespace sprout
