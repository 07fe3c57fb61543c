#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

namespace sprout {

// Where a started program reads and writes: a file each.
struct ProcessStreams {
  std::string Input = "/dev/null";
  std::string Output = "/dev/null";
  // Empty: the errors go where the output goes.
  std::string Errors;
};

// Starts the program that the first argument names, found on the PATH when it has no slash, with no shell between.
// A file written to is made or emptied first. Gives 0, or the errno of the failure.
int StartProcess(pid_t& process, std::vector<std::string> arguments, const ProcessStreams& streams);

}  // namespace sprout
