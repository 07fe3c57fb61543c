#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/Folders.h"
#include "support/LogCheck.h"

namespace sprout {

// A fresh engine with an empty data folder and no window, shut down after the test.
class EngineTest : public testing::Test {
 protected:
  static constexpr double FrameSeconds = 1.0 / 60;

  EngineTest();
  ~EngineTest() override;

  static void RunFrames(int count = 1);
  static void RunSeconds(double seconds);
  // Quits and starts again with the same data folder.
  void Restart();

  const std::filesystem::path& DataFolder() const { return _dataFolder.Path(); }

 private:
  void StartEngine();

  TemporaryFolder _dataFolder;
};

}  // namespace sprout
