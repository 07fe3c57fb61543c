#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"

// Included once by each target, which defines Fuzz.
namespace sprout {

// Catches the errors that bad input is meant to give. Any other exception ends the program, and so is a finding.
void Fuzz(std::string_view input);

inline void Demand(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "Not true for this input: %s\n", promise);
  std::abort();
}

}  // namespace sprout

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  sprout::Log::SetConsoleEnabled(false);
  sprout::Fuzz({reinterpret_cast<const char*>(data), size});
  return 0;
}
