#include "platform/crash/CrashReportService.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <csignal>
#include <cstring>
#include <exception>

#include <execinfo.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/host/Application.h"
#include "engine/system/CallStack.h"
#include "engine/system/Clock.h"
#include "engine/system/Files.h"

namespace sprout {
namespace {

// What a fatal signal's handler may use. It can allocate nothing, so this is written beforehand; it is the one
// state that must live outside the Singletons, since a crash may come during shutdown.
struct FatalReport {
  std::array<char, 4096> Path{};
  std::array<char, 4096> Header{};
  // Whoever handled these signals before, such as a sanitizer, still gets them afterwards.
  std::array<struct sigaction, 32> Previous{};
};
FatalReport fatalReport;

constexpr std::string_view ReportExtension = ".txt";

constexpr std::array FatalSignals{SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

const char* SignalName(int signal) {
  switch (signal) {
    case SIGSEGV:
      return "SIGSEGV";
    case SIGABRT:
      return "SIGABRT";
    case SIGBUS:
      return "SIGBUS";
    case SIGFPE:
      return "SIGFPE";
    default:
      return "SIGILL";
  }
}

void WriteText(int file, const char* text) {
  for (size_t left = std::strlen(text); left > 0;) {
    const ssize_t written = write(file, text, left);
    if (written <= 0) return;
    text += written;
    left -= size_t(written);
  }
}

void OnFatalSignal(int signal) {
  const int file = open(fatalReport.Path.data(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (file >= 0) {
    WriteText(file, fatalReport.Header.data());
    WriteText(file, "crash: ");
    WriteText(file, SignalName(signal));
    WriteText(file, "\nstack:\n");
    std::array<void*, 64> addresses{};
    backtrace_symbols_fd(addresses.data(), backtrace(addresses.data(), int(addresses.size())), file);
    fsync(file);
    close(file);
  }
  sigaction(signal, &fatalReport.Previous.at(size_t(signal)), nullptr);
  std::raise(signal);
}

void OnTerminate() {
  std::string what = "no exception";
  if (const std::exception_ptr current = std::current_exception()) {
    try {
      std::rethrow_exception(current);
    } catch (const std::exception& error) {
      what = error.what();
    } catch (...) {
      what = "an exception of unknown type";
    }
  }
  const int file = open(fatalReport.Path.data(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (file >= 0) {
    WriteText(file, fatalReport.Header.data());
    WriteText(file, fmt::format("crash: uncaught exception: {}\nstack:\n", what).c_str());
    WriteText(file, CurrentCallStack().c_str());
    fsync(file);
    close(file);
  }
  std::signal(SIGABRT, SIG_DFL);
  std::abort();
}

constexpr size_t NumberDigits = 3;
constexpr int LargestNumber = 999;

// Whether `name` is the stamp's, with no number or with numbers of our own form after it.
bool IsNamedFor(std::string_view name, std::string_view stamp) {
  if (!name.starts_with(stamp) || !name.ends_with(ReportExtension)) return false;
  std::string_view numbers = name.substr(stamp.size(), name.size() - stamp.size() - ReportExtension.size());
  for (; numbers.size() >= NumberDigits + 1; numbers.remove_prefix(NumberDigits + 1)) {
    if (numbers[0] != '_' || !std::all_of(numbers.begin() + 1, numbers.begin() + 1 + NumberDigits, IsAsciiDigit))
      return false;
  }
  return numbers.empty();
}

// The name that sorts straight after `last`, a name of this stamp.
std::string NameAfter(std::string_view last, std::string_view stamp) {
  const std::string_view body = last.substr(0, last.size() - ReportExtension.size());
  int number = LargestNumber;
  if (body.size() > stamp.size())
    std::from_chars(body.data() + body.size() - NumberDigits, body.data() + body.size(), number);
  if (number >= LargestNumber) return fmt::format("{}_{:03}{}", body, 1, ReportExtension);
  return fmt::format("{}{:03}{}", body.substr(0, body.size() - NumberDigits), number + 1, ReportExtension);
}

// A report's name is its kind and the time to the millisecond: "error-20260302_100001_000.txt". A later report of
// the same millisecond takes the name that sorts next, by a number after the time: "…_000_001.txt" to "…_000_999.txt",
// then "…_000_999_001.txt" and so on. So no report replaces another, and the names sort in the order the reports came,
// before the next millisecond's.
std::filesystem::path FreeReportPath(const std::filesystem::path& folder, const std::string& kind) {
  const std::string stamp = fmt::format("{}-{}", kind, Clock::Now().Format("yyyyMMdd_HHmmss_fff"));
  std::string last;
  try {
    for (const std::filesystem::path& file : Files::List(folder)) {
      const std::string name = file.filename().string();
      if (IsNamedFor(name, stamp) && name > last) last = name;
    }
  } catch (const FileError& error) {
    // A report under the plain name is still better than none.
    Log::Warning("[CrashReport] 无法读取报告目录：{}", error.what());
  }
  return folder / (last.empty() ? stamp + std::string(ReportExtension) : NameAfter(last, stamp));
}

void CopyInto(std::array<char, 4096>& target, std::string_view text) {
  const size_t length = std::min(text.size(), target.size() - 1);
  std::memcpy(target.data(), text.data(), length);
  target[length] = '\0';
}

}  // namespace

void CrashReportService::SetUserId(const std::string& userId) {
  _userId = userId;
  RefreshFatalHeader();
}

void CrashReportService::SetCustomKey(const std::string& key, const std::string& value) {
  _customKeys[key] = value;
  RefreshFatalHeader();
}

void CrashReportService::ConfigDefault(const std::string& channel, const std::string& version, const std::string& user,
                                       int /*delay*/) {
  _channel = channel;
  _version = version;
  _userId = user;
}

void CrashReportService::Init(const std::string& appId) {
  _appId = appId;
  Log::Info("[CrashReport] 崩溃报告写入本机 {}，不上传", (Application::Get().DataFolder() / FolderName).string());
}

std::string CrashReportService::Header() const {
  std::string header =
      fmt::format("app: {}\nchannel: {}\nversion: {}\nuser: {}\n", _appId, _channel, _version, _userId);
  for (const auto& [key, value] : _customKeys)
    header += fmt::format("{}: {}\n", key, value);
  return header;
}

void CrashReportService::ReportHandledError(const std::string& name, const std::string& message,
                                            const std::string& stackTrace) {
  WriteReport("error", name, fmt::format("error: {}\n{}\nstack:\n{}", name, message, stackTrace));
}

void CrashReportService::WriteReport(const std::string& kind, const std::string& name, const std::string& body) {
  try {
    const std::filesystem::path path = FreeReportPath(Application::Get().DataFolder() / FolderName, kind);
    Files::WriteAtomically(path, Header() + body);
    if (_debugMode) Log::Info("[CrashReport] {} 已写入 {}", name, path.string());
  } catch (const FileError& error) {
    Log::Warning("[CrashReport] 无法写入报告：{}", error.what());
  }
  if (_logCallback) _logCallback(name, body, 0);
}

void CrashReportService::EnableUncaughtExceptionHandler() {
  const std::filesystem::path folder = Application::Get().DataFolder() / FolderName;
  try {
    Files::MakeFolders(folder);
  } catch (const FileError& error) {
    Log::Warning("[CrashReport] 无法建立报告目录：{}", error.what());
    return;
  }
  CopyInto(fatalReport.Path, FreeReportPath(folder, "crash").string());
  CopyInto(fatalReport.Header, Header());
  _catchesCrashes = true;
  std::set_terminate(&OnTerminate);
  struct sigaction action{};
  action.sa_handler = &OnFatalSignal;
  sigemptyset(&action.sa_mask);
  for (const int signal : FatalSignals) {
    struct sigaction current{};
    sigaction(signal, nullptr, &current);
    // A second start keeps the handler that came before the first.
    if (current.sa_handler != &OnFatalSignal) sigaction(signal, &action, &fatalReport.Previous.at(size_t(signal)));
  }
}

void CrashReportService::RefreshFatalHeader() const {
  if (_catchesCrashes) CopyInto(fatalReport.Header, Header());
}

}  // namespace sprout
