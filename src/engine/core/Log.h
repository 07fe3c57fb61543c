#pragma once

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace sprout {

enum class LogLevel { Info, Warning, Error };

// The process's log: every line goes to standard error and to each LogSubscription, on the thread that wrote it.
namespace Log {

void Write(LogLevel level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Logs the exception as an error; `where` says what was running.
void Exception(std::string_view where, const std::exception_ptr& exception);

void SetConsoleEnabled(bool enabled);

}  // namespace Log

// Hears every log line for as long as it lives. Lines that the listener itself writes reach only the console.
class LogSubscription {
 public:
  using Listener = std::function<void(LogLevel, std::string_view)>;

  explicit LogSubscription(Listener listener);
  ~LogSubscription();
  LogSubscription(const LogSubscription&) = delete;
  LogSubscription& operator=(const LogSubscription&) = delete;

 private:
  Listener _listener;
};

// Runs foreign code so that its failure costs a log line and not the frame.
template <class Function>
void Guarded(std::string_view where, Function&& function) {
  try {
    std::forward<Function>(function)();
  } catch (...) {
    Log::Exception(where, std::current_exception());
  }
}

}  // namespace sprout
