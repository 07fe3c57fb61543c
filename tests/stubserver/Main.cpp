/*
 * Runs the stub game server as a program of its own. The flags choose the kind of server and the
 * faults on its bootstrap; then the address and the settings go to standard output, and the main
 * loop sleeps until a signal sets the shared flag.
 */
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include <fmt/format.h>

#include "app/CommandLine.h"
#include "support/NimboStub.h"

namespace {

// The handler does nothing but set this flag, as little else is allowed inside a signal handler.
// Being volatile, it is read afresh on each turn of the loop.
volatile std::sig_atomic_t stopping = 0;

void Stop(int) {
  stopping = 1;
}

}  // namespace

// Serves until interrupted. The first line is the address for "NimboBaseUrl"; the second a settings object for
// --settings.
int main(int argc, char** argv) {
  sprout::ProgramOptions options(
      "Stands in for the game server until interrupted. Prints the address for \"NimboBaseUrl\", then a settings "
      "object for the game's --settings.");
  bool untrusted = false;
  bool maintenance = false;
  bool silent = false;
  bool html = false;
  bool trickle = false;
  options.AddFlag("--untrusted", "Speaks https, with a certificate that nobody has signed", untrusted);
  options.AddFlag("--maintenance", "The bootstrap says that the server is under maintenance", maintenance);
  options.AddFlag("--silent", "The bootstrap never answers", silent);
  options.AddFlag("--html", "The bootstrap answers with a page of HTML", html);
  options.AddFlag("--trickle", "The bootstrap sends a long answer a byte at a time, for hours", trickle);
  // A status from Parse ends the program here, before a server is started.
  if (const std::optional<int> status = options.Parse(argc, argv)) return *status;

  sprout::NimboStub stub(untrusted ? sprout::StubServer::Untrusted : sprout::StubServer::Plain);
  if (maintenance) stub.Inspect([](sprout::NimboStub::State& state) { state.MaintenanceMode = true; });
  if (silent) stub.Inject("/client/bootstrap", sprout::NimboStub::Fault::Stall);
  if (html) stub.Inject("/client/bootstrap", sprout::NimboStub::Fault::Html);
  if (trickle) stub.Inject("/client/bootstrap", sprout::NimboStub::Fault::Trickle);
  const std::string key = stub.Inspect([](sprout::NimboStub::State& state) { return state.GameKey; });
  fmt::print("{}\n", stub.BaseUrl());
  // Doubled braces are fmt's way of printing a single one, so the line comes out as a plain JSON
  // object.
  fmt::print("{{\"NimboBaseUrl\": \"{}\", \"NimboGameKey\": \"{}\"}}\n", stub.BaseUrl(), key);
  // Output to a pipe is held in a buffer, and the loop below does not end by itself. Without the
  // flush a program that reads the address could wait for it indefinitely.
  std::fflush(stdout);
  std::signal(SIGINT, Stop);
  std::signal(SIGTERM, Stop);
  // A signal is noticed within about a tenth of a second. Leaving through return, not through the
  // handler, lets the stub's destructor run.
  while (!stopping) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return 0;
}
