#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <string_view>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "support/NimboStub.h"

namespace {

volatile std::sig_atomic_t stopping = 0;

void Stop(int) {
  stopping = 1;
}

}  // namespace

// Serves until interrupted. The first line is the address for "NimboBaseUrl"; the second a settings object for
// --settings. --maintenance has the bootstrap say so; --silent and --html make it never answer, or answer a page of
// HTML.
int main(int argc, char** argv) {
  const std::vector<std::string_view> options(argv + 1, argv + argc);
  const auto has = [&](std::string_view option) { return std::ranges::find(options, option) != options.end(); };
  sprout::NimboStub stub(has("--untrusted") ? sprout::StubServer::Untrusted : sprout::StubServer::Plain);
  if (has("--maintenance")) stub.Inspect([](sprout::NimboStub::State& state) { state.MaintenanceMode = true; });
  if (has("--silent")) stub.Inject("/client/bootstrap", sprout::NimboStub::Fault::Stall);
  if (has("--html")) stub.Inject("/client/bootstrap", sprout::NimboStub::Fault::Html);
  const std::string key = stub.Inspect([](sprout::NimboStub::State& state) { return state.GameKey; });
  fmt::print("{}\n", stub.BaseUrl());
  fmt::print("{{\"NimboBaseUrl\": \"{}\", \"NimboGameKey\": \"{}\"}}\n", stub.BaseUrl(), key);
  std::fflush(stdout);
  std::signal(SIGINT, Stop);
  std::signal(SIGTERM, Stop);
  while (!stopping) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return 0;
}
