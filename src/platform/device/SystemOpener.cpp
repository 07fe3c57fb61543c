#include "platform/device/SystemOpener.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Singletons.h"

extern char** environ;

namespace sprout {
namespace {

constexpr const char* DesktopOpener = "xdg-open";

}  // namespace

SystemOpener& SystemOpener::Get() {
  SystemOpener* chosen = Singletons::Find<SystemOpener>();
  return chosen ? *chosen : Singletons::Put<SystemOpener>(std::make_shared<SystemOpener>());
}

bool SystemOpener::Open(const std::string& link) {
  if (link.empty() || link.front() == '-') {
    Log::Warning("[SystemOpener] 拒绝打开链接：{}", link);
    return false;
  }
  std::string program = DesktopOpener;
  std::string argument = link;
  std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
  pid_t child = 0;
  const int failure = posix_spawnp(&child, DesktopOpener, nullptr, nullptr, arguments.data(), environ);
  if (failure != 0) {
    Log::Warning("[SystemOpener] 无法打开链接 {}：{}", link, std::strerror(failure));
    return false;
  }
  // Some openers wait for the program that they start: reap it aside, so that the game neither waits nor leaves a
  // zombie behind.
  std::thread([child] {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  Log::Info("[SystemOpener] 已交给系统打开：{}", link);
  return true;
}

bool RecordingOpener::Open(const std::string& link) {
  Log::Info("[SystemOpener] 记录链接（不打开）：{}", link);
  Links.push_back(link);
  return Succeeds;
}

}  // namespace sprout
