#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "engine/core/Singletons.h"

namespace sprout {

// What text has cost, and lacked, in this run.
struct TextStats {
  static TextStats& Get() { return Singletons::Get<TextStats>(); }

  // How often a label's text was laid out.
  int64_t Layouts = 0;
  // The distinct characters and inline pictures that a label had to show and nothing supplied.
  std::set<std::string> MissingGlyphs;
};

}  // namespace sprout
