#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Callback.h"

namespace sprout {

class HttpResponse;
class JsonObject;

// Asks for the time: the game server, then two public services, and last the device. Their addresses are in
// GameSettings, and a blank one is passed over. Make it with std::make_shared; it keeps itself alive while it waits.
class OfflineTimeLoader : public std::enable_shared_from_this<OfflineTimeLoader> {
 public:
  // `callback` runs once, perhaps inside the call, with a stamp in milliseconds. That is 0 when no source answers and
  // the device may not.
  void LoadTime(Callback<int64_t> callback, bool useLocalTime);

  // The instant of a date and time that ends in "Z", "+08:00" or "+0800", in Unix milliseconds; otherwise 0.
  static int64_t ParseZonedTime(std::string_view text);
  // Reads the "data" of the game server's reply.
  static bool TryParseNimboTime(const std::shared_ptr<JsonObject>& data, int64_t& stamp);

 private:
  // Given null when there was no reply to read.
  using ReplyHandler = void (OfflineTimeLoader::*)(const HttpResponse*);

  void Ask(const std::string& address, int timeOut, ReplyHandler handler);
  void OnResponseAPI4(const HttpResponse* response);
  void OnResponseAPI1(const HttpResponse* response);
  void OnResponseAPI2(const HttpResponse* response);
  void Deliver(int64_t stamp);

  Callback<int64_t> _timeCallback;
  bool _useLocalTime = false;
};

}  // namespace sprout
