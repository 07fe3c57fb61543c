/*
 * Exercises the file, log, list, transform and frame rate helpers, mostly on an engine fixture
 * whose time moves only when a test runs frames or seconds. The file and log tests bring about
 * disk failures and restarts to show what survives them. The list tests repeat random draws until
 * the set of outcomes, or their share, can be checked.
 */
#include <set>
#include <sstream>
#include <thread>

#include "engine/system/Files.h"
#include "framework/utility/DebugLogTrigger.h"
#include "framework/utility/FileHelper.h"
#include "framework/utility/ListExtend.h"
#include "framework/utility/ShowFpsInfo.h"
#include "framework/utility/TransformExtend.h"
#include "framework/utility/VectorExtend.h"
#include "support/Content.h"
#include "support/DiskFailure.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using FileHelperTest = EngineTest;
using DebugLogTriggerTest = EngineTest;
using ListExtendTest = EngineTest;
using TransformExtendTest = EngineTest;
using ShowFpsInfoTest = EngineTest;

// A missing file reads as nullopt and is no error. Nothing in the test makes the nested folder
// before the first write.
TEST_F(FileHelperTest, AFailedWriteReachesTheCallerAndSparesTheOnlyCopy) {
  const std::string folder = FileHelper::RootPath() + "/save/deep";
  EXPECT_EQ(FileHelper::ReadFile(folder, "income"), std::nullopt);
  FileHelper::WriteFile(folder, "income", "old");
  // The failure covers only the second write and is ended before reading, so the old content shows
  // that the failed write did not touch the file.
  DiskFailure failure(2, DiskFailure::Crash);
  EXPECT_THROW(FileHelper::WriteFile(folder, "income", "the new content"), FileError);
  failure.End();
  EXPECT_EQ(FileHelper::ReadFile(folder, "income"), "old");
  // The folder still holds a file, and DeleteDirectory refuses to remove it.
  EXPECT_THROW(FileHelper::DeleteDirectory(folder), FileError);
  FileHelper::DeleteDirectory(folder + "/income");
  EXPECT_TRUE(FileHelper::CheckPath(folder + "/income"));
}

TEST_F(FileHelperTest, BackgroundWritesKeepTheirOrderAndReportFailure) {
  const std::string folder = FileHelper::RootPath();
  // A megabyte makes the first write slow enough that a later one could overtake it if the two
  // were not kept in order.
  const Task<> first = FileHelper::WriteFileAsync(folder, "a", std::string(1 << 20, 'x'));
  FileHelper::WriteFileAsync(folder, "a", "second");
  // The folder named here is the file "a", so the write must fail. The error stays in the task
  // until Result is called.
  const Task<> failing = FileHelper::WriteFileAsync(folder + "/a", "below a file", "");
  // No frame has run yet, so the read itself has to take account of the writes still queued.
  EXPECT_EQ(FileHelper::ReadFile(folder, "a"), "second");
  RunFrames();
  EXPECT_TRUE(first.IsDone());
  EXPECT_THROW(failing.Result(), FileError);

  // No frames run between this write and the restart, so shutting down has to finish it.
  FileHelper::WriteFileAsync(folder, "a", "at quitting");
  Restart();
  EXPECT_EQ(FileHelper::ReadFile(folder, "a"), "at quitting");
}

TEST_F(FileHelperTest, AStreamIsReadWholeAndLeftAtItsStart) {
  std::stringstream stream = FileHelper::BytesToStream("ab\nc");
  // Moves one byte on, to show that StreamToFile writes from the start and not from the current
  // position, and then rewinds.
  stream.get();
  const std::string file = FileHelper::RootPath() + "/stream";
  EXPECT_THROW(FileHelper::FileToStream(file), FileError);
  FileHelper::StreamToFile(stream, file);
  EXPECT_EQ(stream.get(), 'a');
  EXPECT_EQ(FileHelper::FileToStream(file).str(), "ab\nc");
}

TEST_F(DebugLogTriggerTest, RecordsEveryThreadAndFlushesEachSecondAndAtTheEnd) {
  const Ref<DebugLogTrigger> recorder = DebugLogTrigger::Instance();
  const std::string path = recorder->FullPath();
  // The name is the start time in milliseconds: 10:00 on 2 March 2026 in UTC+8.
  EXPECT_EQ(path, DataFolder() / "log/1772416800000");
  Log::Info("too early");
  recorder->StartLog();
  // Joining here puts the line in the recorder before time moves on. The file then holds this line
  // alone, since the earlier one came before StartLog.
  std::thread([] { Log::Info("from afar"); }).join();
  RunSeconds(0.9);
  EXPECT_FALSE(Files::Exists(path));
  RunSeconds(0.2);
  EXPECT_EQ(Files::Read(path), "[ Log 2026/3/2 10:00:00] : from afar \n    -【】\n");

  ExpectWarning("last words");
  Log::Warning("last words");
  // A save that fails must keep its lines: once the failure has ended, the restart still writes
  // the warning.
  DiskFailure failure(1);
  EXPECT_THROW(recorder->SaveLog(), FileError);
  failure.End();
  Restart();
  EXPECT_THAT(*Files::Read(path), testing::HasSubstr("[ Warning 2026/3/2 10:00:01] : last words"));
}

TEST_F(ListExtendTest, WeightedDrawsFollowTheWeights) {
  const std::vector<int> list{7, 8, 9};
  const std::vector<int> drawn = ListExtend::WeightRandomList(list, {1, 0, 3}, 4000);
  // The weight 1 of 4 gives 4000 / 4 = 1000 expected draws with a standard deviation of about 27,
  // so a margin of 100 rarely fails by chance.
  EXPECT_NEAR(double(std::ranges::count(drawn, 7)), 1000, 100);
  EXPECT_EQ(std::ranges::count(drawn, 8), 0);
  // With no weight at all nothing is drawn, and the result is a plain 0, which is not in the list.
  EXPECT_EQ(ListExtend::WeightRandomList(list, {0, 0, 0}), 0);
  EXPECT_THAT(ListExtend::WeightRandomRangeToIndexAry({0, 0, 5}, 2), ElementsAre(2, 2));
  EXPECT_THAT(ListExtend::WeightRandomRangeToIndexAry({}, 2), ElementsAre());
  EXPECT_THROW(ListExtend::WeightRandomList(list, {1}), std::invalid_argument);
  // The form with a fourth argument does not repeat items, so four out of three cannot be had.
  EXPECT_THROW(ListExtend::WeightRandomList(list, {1, 1, 1}, 4, false), std::invalid_argument);
}

TEST_F(ListExtendTest, ShufflesAndInsertsReachJustTheOutcomesTheyShould) {
  std::set<std::vector<int>> unique, shuffled, inserted;
  for (int round = 0; round < 200; ++round) {
    std::vector<int> list{1, 2, 3};
    // The 2 holds all the weight and always comes first. The items of weight zero still fill the
    // remaining places, in either order.
    unique.insert(ListExtend::WeightRandomList(list, {0, 4, 0}, 3, true));
    shuffled.insert(ListExtend::RandomListIndex(list, true));
    EXPECT_THAT(ListExtend::RandomGetRange(list, 9), UnorderedElementsAre(1, 2, 3));
    // Changes the list, which is why each round starts with a fresh one. In a list of three the
    // new item lands at index 0 or 1, never further back.
    ListExtend::RandomInsert(list, 0);
    inserted.insert(list);
  }
  EXPECT_THAT(unique, ElementsAre(ElementsAre(2, 1, 3), ElementsAre(2, 3, 1)));
  EXPECT_EQ(shuffled.size(), 6u);
  EXPECT_THAT(inserted, ElementsAre(ElementsAre(0, 1, 2, 3), ElementsAre(1, 0, 2, 3)));

  std::vector<int> empty;
  EXPECT_THROW(ListExtend::RandomGet(empty), std::out_of_range);
  ListExtend::RandomInsert(empty, 1);
  // With a single item present, the new one can only go in front of it.
  ListExtend::RandomInsert(empty, 0);
  EXPECT_THAT(empty, ElementsAre(0, 1));
}

TEST_F(TransformExtendTest, CellsLieOnTheGroundPlane) {
  const Ref<Node> parent = Node::Create("Parent");
  parent->SetWorldPosition({10, 0, 0});
  Node& node = *Node::Create("Child", parent);
  TransformExtend::SetPointInt(node, {4, 5}, true);
  // The cell's second number becomes z, and the parent's 10 is added to x: 10 + 4 = 14.
  EXPECT_EQ(node.WorldPosition(), Vec3(14, 0, 5));
  TransformExtend::PosX(node, 2.6f);
  TransformExtend::PosZ(node, -0.7f);
  // 2.6 gives 3 but -0.7 gives 0, not the nearest whole number -1.
  EXPECT_EQ(TransformExtend::GetVector2Int(node), glm::ivec2(3, 0));
  // NaN takes the upper bound, and where the bounds are crossed, as 4 and 2 are in z, the lower
  // one wins.
  EXPECT_EQ(VectorExtend::Clamp(Vec3(std::nanf(""), -5, 1), Vec3(0, 0, 4), Vec3(2)), Vec3(2, 0, 4));
  EXPECT_EQ(VectorExtend::GetDistance(VectorExtend::ABS(glm::ivec2(-3, 4))), 5);
}

TEST_F(ShowFpsInfoTest, ShowsTheAverageOnceItsTimeIsUp) {
  const Ref<Node> node = BuildNodes(R"(<Node name="Fps"><Label/><ShowFpsInfo showTime="0.5" tvFpsInfo="@."/></Node>)");
  RunSeconds(0.4);
  EXPECT_EQ(node->GetComponent<Label>()->Text(), "");
  // Brings the time to 0.6 seconds, past the 0.5 at which the label is first filled.
  RunSeconds(0.2);
  EXPECT_EQ(node->GetComponent<Label>()->Text(), " FPS: 60");
}

}  // namespace
}  // namespace sprout
