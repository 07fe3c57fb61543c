#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>

#include "engine/core/Log.h"

namespace sprout {

// Copies the log into a file for as long as it lives. A full file becomes NAME.1, that one NAME.2, and the oldest goes.
// It bypasses Files and Clock, because any thread may log and a failing disk is just what a log has to survive.
class LogFile {
 public:
  static constexpr uint64_t UsualSizeLimit = 1 << 20;
  static constexpr int OlderFilesKept = 3;

  // Writes log/sproutlab.log in the data folder.
  LogFile();
  LogFile(std::filesystem::path path, uint64_t sizeLimit);

 private:
  void Open();
  void Rotate();
  void Write(LogLevel level, std::string_view message);

  const std::filesystem::path _path;
  const uint64_t _sizeLimit;
  std::mutex _mutex;
  std::ofstream _stream;
  uint64_t _size = 0;
  // Last, so that it ends first.
  std::optional<LogSubscription> _subscription;
};

}  // namespace sprout
