/*
 * Appends each log message, with time and level, to a file that is rotated before it would pass
 * its size limit. Messages arrive through a subscription, and a mutex guards the stream and the
 * size that Write and Rotate share.
 */
#include "engine/system/LogFile.h"

#include <ctime>

#include <fmt/chrono.h>

#include "engine/host/Application.h"
#include "engine/system/Files.h"

namespace sprout {
namespace {

std::string_view LevelName(LogLevel level) {
  constexpr std::string_view Names[] = {"info", "warning", "error"};
  return Names[size_t(level)];
}

}  // namespace

LogFile::LogFile() : LogFile(Application::Get().DataFolder() / "log" / "sproutlab.log", UsualSizeLimit) {}

LogFile::LogFile(std::filesystem::path path, uint64_t sizeLimit) : _path(std::move(path)), _sizeLimit(sizeLimit) {
  std::error_code ignored;
  std::filesystem::create_directories(_path.parent_path(), ignored);
  Open();
  if (!_stream) Log::Warning("The log cannot be written to {}", _path.string());
  // Subscribed last, because Write may be called from then on and needs the stream and size.
  _subscription.emplace([this](LogLevel level, std::string_view message) { Write(level, message); });
}

void LogFile::Open() {
  _stream = std::ofstream(_path, std::ios::binary | std::ios::app);
  _size = Files::Size(_path);
}

void LogFile::Rotate() {
  const auto older = [this](int age) { return age == 0 ? _path.string() : fmt::format("{}.{}", _path.string(), age); };
  // Oldest first, so each name is free before it is needed: .2 becomes .3, .1 becomes .2, and the
  // current file .1.
  for (int age = OlderFilesKept; age > 0; --age) {
    std::error_code ignored;
    std::filesystem::rename(older(age - 1), older(age), ignored);
  }
  Open();
}

void LogFile::Write(LogLevel level, std::string_view message) {
  const std::tm now = fmt::localtime(std::time(nullptr));
  const std::string line = fmt::format("{:%Y-%m-%d %H:%M:%S} {}: {}\n", now, LevelName(level), message);
  const std::lock_guard lock(_mutex);
  // An empty file is not rotated, so a line longer than the limit is still written.
  if (_size > 0 && _size + line.size() > _sizeLimit) Rotate();
  // A failed write leaves the stream refusing all later ones; clearing it lets each message try
  // again.
  _stream.clear();
  if (_stream << line << std::flush) _size += line.size();
}

}  // namespace sprout
