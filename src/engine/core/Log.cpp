#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

namespace sprout {
namespace {

// The log outlives any one run of the game, so it is not among the singletons.
struct LogState {
  std::recursive_mutex Mutex;
  std::vector<const LogSubscription::Listener*> Listeners;
  bool Notifying = false;
  std::atomic<bool> ConsoleEnabled = true;
};

LogState& State() {
  // Never destroyed, so that a subscription may end while the process exits.
  static LogState& state = *new LogState();
  return state;
}

void Print(LogLevel level, std::string_view message) {
  constexpr const char* Prefixes[] = {"", "warning: ", "error: "};
  std::fprintf(stderr, "%s%.*s\n", Prefixes[int(level)], int(message.size()), message.data());
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  LogState& state = State();
  const std::lock_guard lock(state.Mutex);
  if (state.ConsoleEnabled) Print(level, message);
  if (state.Notifying) return;
  state.Notifying = true;
  // By index, because a listener may subscribe or unsubscribe.
  for (size_t index = 0; index < state.Listeners.size(); ++index) {
    Guarded("a log listener", [&] { (*state.Listeners[index])(level, message); });
  }
  state.Notifying = false;
}

void Log::Exception(std::string_view where, const std::exception_ptr& exception) {
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& error) {
    Error("Exception in {}: {}", where, error.what());
  } catch (...) {
    Error("Exception in {}", where);
  }
}

void Log::SetConsoleEnabled(bool enabled) {
  State().ConsoleEnabled = enabled;
}

LogSubscription::LogSubscription(Listener listener) : _listener(std::move(listener)) {
  const std::lock_guard lock(State().Mutex);
  State().Listeners.push_back(&_listener);
}

LogSubscription::~LogSubscription() {
  const std::lock_guard lock(State().Mutex);
  std::erase(State().Listeners, &_listener);
}

}  // namespace sprout
