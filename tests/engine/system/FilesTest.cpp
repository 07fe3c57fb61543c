/*
 * Exercises file changes in the test's data folder while a gate before the disk can watch or
 * refuse single operations. DiskFailure makes a chosen operation fail, and a callback on DiskGate
 * records their order. The tests then read the files back to see what a failure, a link or a write
 * on another thread has left behind.
 */
#include <chrono>
#include <thread>

#include "engine/core/Singletons.h"
#include "engine/system/Files.h"
#include "engine/system/WritesBehind.h"
#include "support/DiskFailure.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

using FilesTest = EngineTest;
using testing::AnyOf;
using testing::ElementsAre;

TEST_F(FilesTest, AFailedWriteIsReportedAndLeavesTheOldContentOrTheNew) {
  const auto path = DataFolder() / "a/b/save";
  for (const auto kind : {DiskFailure::Once, DiskFailure::Crash}) {
    // n picks the disk operation that fails. The loop moves the failure one operation further each
    // time and stops at the first n that the write no longer reaches.
    for (int n = 1;; ++n) {
      Files::WriteAtomically(path, "the old content");
      DiskFailure failure(n, kind);
      bool reported = false;
      try {
        Files::WriteAtomically(path, "new");
      } catch (const FileError&) {
        reported = true;
      }
      // The checks below read the disk themselves, so the failure has to end first.
      failure.End();
      EXPECT_EQ(reported, failure.HasStruck()) << n;
      // A reported failure may still leave the new content, for example when only the flush of the
      // folder after the rename fails. Without a report it must be the new content.
      EXPECT_THAT(*Files::Read(path), AnyOf("new", reported ? "the old content" : "new")) << n;
      // After a single failure the write can still clean up, so no temporary file may remain.
      // After a crash that cannot be asked of it.
      if (kind == DiskFailure::Once) EXPECT_THAT(Files::List(path.parent_path()), ElementsAre(path));
      if (!failure.HasStruck()) break;
    }
  }
}

TEST_F(FilesTest, ContentReachesTheDiskBeforeTheRenameAndTheFolderAfterIt) {
  std::vector<DiskOperation> operations;
  Singletons::Get<DiskGate>().Allows = [&](DiskOperation operation, const auto&) {
    operations.push_back(operation);
    return true;
  };
  Files::WriteAtomically(DataFolder() / "save", "content");
  // The callback refers to a local vector, so it must be gone before the test returns.
  Singletons::Get<DiskGate>().Allows = nullptr;
  using enum DiskOperation;
  // Without the first flush a power cut could leave the new name on incomplete content; without
  // the last one the rename itself could be lost.
  EXPECT_THAT(operations, ElementsAre(Open, Write, Flush, Rename, Open, Flush));
}

TEST_F(FilesTest, AnUnreadableFileIsNotAnAbsentOne) {
  const auto path = DataFolder() / "save";
  EXPECT_EQ(Files::Read(path), std::nullopt);
  // Zero bytes show that the length does not depend on a terminator.
  const std::string content(10'000, '\0');
  Files::WriteAtomically(path, content);
  EXPECT_EQ(Files::Read(path), content);
  EXPECT_THROW(Files::Read(DataFolder()), FileError);
  // Opening is the first operation and succeeds, so the failure strikes the reading itself.
  const DiskFailure failure(2);
  EXPECT_THROW(Files::Read(path), FileError);
}

TEST_F(FilesTest, SettingAsideNeverOverwrites) {
  const auto path = DataFolder() / "save";
  Files::WriteAtomically(path, "first");
  const auto first = Files::SetAside(path);
  Files::WriteAtomically(path, "second");
  const auto second = Files::SetAside(path);
  EXPECT_FALSE(Files::Exists(path));
  EXPECT_EQ(Files::Read(first), "first");
  EXPECT_EQ(Files::Read(second), "second");
}

TEST_F(FilesTest, RemovingATreeDoesNotFollowLinks) {
  Files::WriteAtomically(DataFolder() / "kept/file", "content");
  Files::Copy(DataFolder() / "kept/file", DataFolder() / "tree/deep/copy");
  std::filesystem::create_directory_symlink(DataFolder() / "kept", DataFolder() / "tree/link");
  // Remove refuses a folder that still has content; RemoveTree takes it with everything below, but
  // removes the link and not its target.
  EXPECT_THROW(Files::Remove(DataFolder() / "tree"), FileError);
  Files::RemoveTree(DataFolder() / "tree");
  EXPECT_FALSE(Files::Remove(DataFolder() / "tree"));
  EXPECT_EQ(Files::Read(DataFolder() / "kept/file"), "content");
}

// The disk sees changes in the order in which they were asked for, although the first is made on another thread and
// takes its time: the change after it waits.
TEST_F(FilesTest, AChangeWaitsForTheWritesBehindThatCameBeforeIt) {
  const auto path = DataFolder() / "save";
  const auto mainThread = std::this_thread::get_id();
  std::thread::id writer;
  const auto slowly = [&](std::string content) {
    // The content is captured by value because the returned function runs after the call that made
    // it has ended.
    return [&, content] {
      writer = std::this_thread::get_id();
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
      Files::WriteAtomically(path, content);
    };
  };
  const std::vector<std::function<void()>> laterChanges{
      [&] { Files::WriteAtomically(path, "now"); },
      [&] { Files::Rename(DataFolder() / "now", path); },
      [&] {
        Files::Remove(path);
        Files::WriteAtomically(path, "now");
      },
  };
  for (const auto& change : laterChanges) {
    // Made anew in each round, since the rename uses it up.
    Files::WriteAtomically(DataFolder() / "now", "now");
    Files::WriteBehind(slowly("behind"));
    change();
    // The change has waited for the writer, so its thread id can be read here without a race.
    EXPECT_NE(writer, mainThread);
    EXPECT_EQ(Files::Read(path), "now");
  }

  Files::WriteBehind(slowly("behind"));
  Files::FinishWritesBehind();
  EXPECT_EQ(Files::Read(path), "behind");
}

// Under a gate the operations that it counts are those of the thread that asks.
TEST_F(FilesTest, AWriteBehindIsMadeAtOnceWhileTheDiskIsWatched) {
  const DiskFailure failure(1);
  bool isMade = false;
  Files::WriteBehind([&] { isMade = true; });
  EXPECT_TRUE(isMade);
}

}  // namespace
}  // namespace sprout
