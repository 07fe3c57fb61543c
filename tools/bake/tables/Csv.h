#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ContentError.h"

namespace sprout {

// A cell, with the line on which it begins and its number within its row.
struct CsvCell {
  std::string Text;
  SourcePosition Position;
};

using CsvRow = std::vector<CsvCell>;

// Leaves out blank lines and those that start with '#'. Throws ContentError.
std::vector<CsvRow> ParseCsv(std::string_view text, const std::string& fileName);

}  // namespace sprout
