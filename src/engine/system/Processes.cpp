/*
 * Starts a program with posix_spawnp, its streams redirected to files and the environment passed
 * on. It does not wait for the program; the caller gets the process id.
 */
#include "engine/system/Processes.h"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

extern char** environ;

namespace sprout {

int StartProcess(pid_t& process, std::vector<std::string> arguments, const ProcessStreams& streams) {
  std::vector<char*> pointers;
  // The pointers lead into this function's own copy of the arguments, which lives until the spawn
  // has returned.
  for (std::string& argument : arguments)
    pointers.push_back(argument.data());
  pointers.push_back(nullptr);

  constexpr int Written = O_WRONLY | O_CREAT | O_TRUNC;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, streams.Input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, streams.Output.c_str(), Written, 0666);
  if (streams.Errors.empty()) {
    // Sharing the descriptor shares its position; opening the same file twice would let output and
    // errors overwrite each other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, streams.Errors.c_str(), Written, 0666);
  }
  const int error = posix_spawnp(&process, pointers.front(), &actions, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return error;
}

}  // namespace sprout
