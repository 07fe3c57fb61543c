/*
 * Checks that handled errors, signals and uncaught exceptions each leave a text report in the data
 * folder. CrashConfig starts the reporting, after which CrashReportService adds the user id and
 * custom keys and writes the files. Real crashes happen in child processes, and the parent then
 * reads what they left behind. Much rests on file names: they are built from a time and a number,
 * and must sort in the order the reports came.
 */
#include <csignal>

#include "engine/core/Singletons.h"
#include "engine/host/Application.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "platform/crash/CrashConfig.h"
#include "platform/crash/CrashReportService.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

using CrashReportTest = EngineTest;

// Keeps the order of Files::List, which the tests below rely on to tell earlier reports from later
// ones. A file that cannot be read counts as an empty report instead of vanishing from the count.
std::vector<std::string> Reports(const std::filesystem::path& dataFolder) {
  std::vector<std::string> reports;
  for (const auto& file : Files::List(dataFolder / CrashReportService::FolderName)) {
    reports.push_back(Files::Read(file).value_or(""));
  }
  return reports;
}

TEST_F(CrashReportTest, TheShippedConfigurationStartsReportingOnceWithAUserIdKeptFromRunToRun) {
  const std::shared_ptr<CrashConfig> config = CrashConfig::Instance();
  ASSERT_TRUE(config);
  EXPECT_TRUE(config->EnableCrashReport);
  CrashConfig::OnEnableCrashReport();
  EXPECT_TRUE(config->HasInit());
  const std::string id = Preferences::Get().GetString(CrashConfig::CrashGUIDKey);
  // The id has the usual form of a GUID, in lower-case hex digits.
  EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
  // Writes the id out before the restart, which must find it in storage and not make a new one.
  Preferences::Get().Flush();

  Restart();
  CrashConfig::OnEnableCrashReport();
  EXPECT_EQ(Preferences::Get().GetString(CrashConfig::CrashGUIDKey), id);
}

TEST_F(CrashReportTest, AHandledErrorLeavesAReportAndReachesTheCallback) {
  const std::shared_ptr<CrashConfig> config = CrashConfig::Instance();
  std::vector<std::string> conditions;
  // Added before InitCrash, so the callback is in place for every error reported afterwards.
  config->LogCallbackEvent.Add(
      [&](const std::string& condition, const std::string&, int) { conditions.push_back(condition); });
  config->InitCrash();
  CrashReportService& reporter = Singletons::Get<CrashReportService>();
  // A custom key set beforehand is written into the report as a line of its own.
  reporter.SetCustomKey("AccountSaveIssue", "lost");
  reporter.ReportHandledError("AccountSaveUnexpectedClear", "the save was empty", "frame 1\nframe 2\n");
  const std::vector<std::string> reports = Reports(DataFolder());
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_THAT(reports[0], testing::HasSubstr("AccountSaveIssue: lost\n"));
  EXPECT_THAT(reports[0],
              testing::HasSubstr("error: AccountSaveUnexpectedClear\nthe save was empty\nstack:\nframe 1\n"));
  // The callback gets the error's name as its condition, once for the one report.
  EXPECT_THAT(conditions, testing::ElementsAre("AccountSaveUnexpectedClear"));
}

TEST_F(CrashReportTest, ReportsAtOneInstantAreEachKeptInTheOrderTheyCame) {
  CrashConfig::Instance()->InitCrash();
  CrashReportService& reporter = Singletons::Get<CrashReportService>();
  // More than ten, so the order must hold once the numbers reach two digits: _010 sorts after _009
  // because the numbers are padded with zeros.
  constexpr int Count = 12;
  // The test's clock stands still, so every report comes in the same millisecond.
  for (int number = 0; number < Count; ++number) {
    reporter.ReportHandledError(fmt::format("Issue{}", number), "at one instant", "frame 1\n");
  }
  const std::vector<std::filesystem::path> files = Files::List(DataFolder() / CrashReportService::FolderName);
  ASSERT_EQ(files.size(), size_t(Count));
  // The first report carries no number. It still sorts before _001, because a dot comes before an
  // underscore in byte order.
  EXPECT_EQ(files[0].filename(), "error-20260302_100000_000.txt");
  EXPECT_EQ(files[1].filename(), "error-20260302_100000_000_001.txt");
  for (int number = 0; number < Count; ++number) {
    EXPECT_THAT(Files::Read(files[size_t(number)]).value_or(""),
                testing::HasSubstr(fmt::format("error: Issue{}\n", number)))
        << files[size_t(number)];
  }
}

TEST_F(CrashReportTest, AReportTakesTheNameThatSortsAfterEveryReportOfItsMillisecond) {
  // Each case lists the files already there and the name the next report must take. The number
  // goes one past the highest in use and does not fill gaps: with only _001 there, the next is
  // _002 and not the free plain name. After _999 a second number starts, since _1000 would sort
  // before _999.
  const struct {
    std::vector<std::string_view> There;
    std::string_view Taken;
  } cases[] = {
      {{}, "error-20260302_100000_000.txt"},
      {{"error-20260302_100000_000_001.txt"}, "error-20260302_100000_000_002.txt"},
      {{"error-20260302_100000_000.txt", "error-20260302_100000_000_998.txt"}, "error-20260302_100000_000_999.txt"},
      {{"error-20260302_100000_000_999.txt"}, "error-20260302_100000_000_999_001.txt"},
      {{"error-20260302_100000_000_999_041.txt"}, "error-20260302_100000_000_999_042.txt"},
      // Names of another millisecond, of another kind or of another form say nothing of this one's.
      {{"error-20260302_095959_999_007.txt", "crash-20260302_100000_000.txt", "error-20260302_100000_000_7.txt"},
       "error-20260302_100000_000.txt"},
  };
  CrashConfig::Instance()->InitCrash();
  const std::filesystem::path folder = DataFolder() / CrashReportService::FolderName;
  for (const auto& [there, taken] : cases) {
    // Clears the reports of the case before. In the first case nothing puts the folder back, so
    // the report itself has to create it.
    Files::RemoveTree(folder);
    for (const std::string_view name : there) {
      Files::WriteAtomically(folder / name, "earlier");
    }
    const size_t before = Files::List(folder).size();
    Singletons::Get<CrashReportService>().ReportHandledError("Issue", "now", "");
    EXPECT_THAT(Files::Read(folder / taken), testing::Optional(testing::HasSubstr("error: Issue\n"))) << taken;
    // One file more than before shows that the new report did not replace an earlier one.
    EXPECT_EQ(Files::List(folder).size(), before + 1) << taken;
  }
}

TEST_F(CrashReportTest, TwoCrashesAtOneInstantLeaveTwoReports) {
  GTEST_FLAG_SET(death_test_style, "fast");
  // Both children start from the same state of the parent, whose clock does not move, so both
  // reports want the same name. The second child can learn of the first report only from the
  // folder.
  for (const std::string_view user : {"first", "second"}) {
    const auto crash = [&] {
      CrashConfig::Instance()->InitCrash();
      Singletons::Get<CrashReportService>().SetUserId(std::string(user));
      std::raise(SIGSEGV);
    };
    // The empty pattern accepts whatever the child prints; only its death matters here.
    EXPECT_DEATH(crash(), "");
  }
  const std::vector<std::string> reports = Reports(DataFolder());
  ASSERT_EQ(reports.size(), 2u);
  // The first crash must also come first by name.
  EXPECT_THAT(reports[0], testing::HasSubstr("user: first\n"));
  EXPECT_THAT(reports[1], testing::HasSubstr("user: second\n"));
}

TEST_F(CrashReportTest, ACrashLeavesAReportWithItsStack) {
  // The child is a fork, so that it writes into this test's data folder.
  GTEST_FLAG_SET(death_test_style, "fast");
  const auto crash = [] {
    CrashConfig::Instance()->InitCrash();
    Singletons::Get<CrashReportService>().SetUserId("player-7");
    std::raise(SIGSEGV);
  };
  EXPECT_DEATH(crash(), "");
  // Each run names its report by the time at which it started.
  RunSeconds(1);
  const auto terminate = [] {
    CrashConfig::Instance()->InitCrash();
    // An exception that leaves a thread's function ends the process through std::terminate.
    // Throwing it on a second thread shows that the report does not depend on the main one.
    std::thread([] { throw std::runtime_error("the flower wilted"); }).join();
  };
  EXPECT_DEATH(terminate(), "");

  const std::vector<std::string> reports = Reports(DataFolder());
  ASSERT_EQ(reports.size(), 2u);
  // Joined because this test is about what the reports say and not about their order.
  const std::string all = reports[0] + reports[1];
  EXPECT_THAT(all, testing::HasSubstr("user: player-7\ncrash: SIGSEGV\nstack:\n"));
  EXPECT_THAT(all, testing::HasSubstr("crash: uncaught exception: the flower wilted\nstack:\n"));
  // The stack must hold lines of its own below the heading.
  EXPECT_THAT(all, testing::ContainsRegex("stack:\n.+\n.+\n"));
}

}  // namespace
}  // namespace sprout
