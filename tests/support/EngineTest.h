#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/system/DateTime.h"
#include "support/Folders.h"
#include "support/LogCheck.h"

namespace sprout {

// A fresh engine with an empty data folder, a virtual clock, a fixed seed and no window, shut down after the test.
class EngineTest : public testing::Test {
 public:
  static constexpr double FrameSeconds = 1.0 / 60;

  static void RunFrames(int count = 1);
  static void RunSeconds(double seconds);

 protected:
  EngineTest();
  ~EngineTest() override;

  static DateTime StartTime() { return {2026, 3, 2, 10}; }
  // Quits and starts again with the same data folder, at the same time and with the next seed.
  void Restart();

  const std::filesystem::path& DataFolder() const { return _dataFolder.Path(); }

 private:
  void StartEngine(DateTime now);

  TemporaryFolder _dataFolder;
  int _runs = 0;
};

}  // namespace sprout
