/*
 * Makes the log a part of each test's result. A listener subscribed to the log keeps the lines,
 * fails the test on one that was not announced, and at the test's end fails it for announcements
 * that never came true. The free functions reach the listener through one pointer, so
 * InstallLogCheck must run before them.
 */
#include "support/LogCheck.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace sprout {
namespace {

// Rules tested with no views at all still ask for these toasts, which they cannot show there.
constexpr std::string_view ToastsOfRules[] = {"AchievementTip"};

bool IsAboutUnbuiltPanel(std::string_view warning) {
  const auto isAbout = [&](std::string_view panel) {
    // Compares the end of the line, closing tag included, so a panel whose name merely begins with
    // a listed one does not pass.
    return warning.ends_with(fmt::format("未找到指定table --- {}</color>", panel));
  };
  return std::ranges::any_of(ToastsOfRules, isAbout);
}

// Watches the log of each test, and prints it when the test has failed.
class LogCheck : public testing::EmptyTestEventListener {
 public:
  void AllowWarnings() { _warningsAllowed = true; }
  void Expect(LogLevel level, std::string fragment, std::source_location where) {
    _expected.push_back({level, std::move(fragment), where});
  }

  int Count(std::string_view fragment) const {
    return int(
        std::ranges::count_if(_lines, [&](const std::string& line) { return line.find(fragment) != line.npos; }));
  }

 private:
  struct Expectation {
    LogLevel Level;
    std::string Fragment;
    std::source_location Where;
    bool Seen = false;
  };

  void Hear(LogLevel level, std::string_view line) {
    // Kept before it is judged, so that CountLogged and the printout include lines of every level.
    _lines.emplace_back(line);
    bool announced =
        level == LogLevel::Info || (level == LogLevel::Warning && (_warningsAllowed || IsAboutUnbuiltPanel(line)));
    // Goes through all expectations without stopping at a match, as one line may fulfil several.
    for (Expectation& expected : _expected) {
      if (expected.Level != level || line.find(expected.Fragment) == line.npos) continue;
      expected.Seen = true;
      announced = true;
    }
    if (!announced) ADD_FAILURE() << "unexpected in the log: " << line;
  }

  void OnTestEnd(const testing::TestInfo& test) override {
    for (const Expectation& expected : _expected) {
      if (expected.Seen) continue;
      // Reported at the place that announced the line, since this code runs after the test's body.
      ADD_FAILURE_AT(expected.Where.file_name(), int(expected.Where.line())) << "never logged: " << expected.Fragment;
    }
    // Asked after the loop above, so a line that never came also brings out the log.
    if (test.result()->Failed()) {
      for (const std::string& line : _lines) {
        std::printf("  log: %s\n", line.c_str());
      }
    }
    _expected.clear();
    _lines.clear();
    _warningsAllowed = false;
  }

  std::vector<Expectation> _expected;
  std::vector<std::string> _lines;
  bool _warningsAllowed = false;
  // Declared last, so the lists that Hear fills are built before a line can arrive.
  LogSubscription _subscription{[this](LogLevel level, std::string_view line) { Hear(level, line); }};
};

// Owned by GoogleTest.
LogCheck* check = nullptr;

}  // namespace

void ExpectError(std::string fragment, std::source_location where) {
  check->Expect(LogLevel::Error, std::move(fragment), where);
}

void ExpectWarning(std::string fragment, std::source_location where) {
  check->Expect(LogLevel::Warning, std::move(fragment), where);
}

void AllowWarnings() {
  check->AllowWarnings();
}

int CountLogged(std::string_view fragment) {
  return check->Count(fragment);
}

void InstallLogCheck() {
  // The console stays quiet; OnTestEnd prints the lines of a failed test instead.
  Log::SetConsoleEnabled(false);
  check = new LogCheck();
  testing::UnitTest::GetInstance()->listeners().Append(check);
}

}  // namespace sprout
