#include <chrono>
#include <csignal>
#include <cstdio>
#include <string_view>
#include <thread>

#include <fmt/format.h>

#include "support/NimboStub.h"

namespace {

volatile std::sig_atomic_t stopping = 0;

void Stop(int) {
  stopping = 1;
}

}  // namespace

// Serves until interrupted. The first line is the address for "NimboBaseUrl"; the second a settings object for
// --settings.
int main(int argc, char** argv) {
  const bool untrusted = argc > 1 && std::string_view(argv[1]) == "--untrusted";
  sprout::NimboStub stub(untrusted ? sprout::StubServer::Untrusted : sprout::StubServer::Plain);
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
