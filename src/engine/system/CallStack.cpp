/*
 * Turns the calling thread's return addresses into text; beyond 48 frames the outermost calls are
 * left out.
 */
#include "engine/system/CallStack.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <span>

#include <execinfo.h>

namespace sprout {

std::string CurrentCallStack() {
  constexpr size_t MaxDepth = 48;
  std::array<void*, MaxDepth> addresses{};
  const int depth = backtrace(addresses.data(), int(addresses.size()));
  // backtrace_symbols allocates the pointers and their strings as one block, so a single free
  // releases both.
  const std::unique_ptr<char*, decltype(&std::free)> lines(backtrace_symbols(addresses.data(), depth), std::free);
  if (!lines) return {};
  std::string stack;
  for (const char* line : std::span(lines.get(), size_t(depth))) {
    stack.append(line).push_back('\n');
  }
  return stack;
}

}  // namespace sprout
