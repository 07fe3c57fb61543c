#pragma once

#include <string>
#include <string_view>
#include <vector>

// The small pieces of text handling that the readers of content share.
namespace sprout {

// An ASCII letter, a digit or '_'.
bool IsWordLetter(char letter);
// The pieces between any of the separators, trimmed, without the empty ones.
std::vector<std::string> SplitWords(std::string_view text, std::string_view separators = " \t\r\n");
// Equal, but perhaps for the case of the first letter.
bool IsSameName(std::string_view left, std::string_view right);
// Finite numbers separated by commas or blanks. Throws std::runtime_error for anything else.
std::vector<float> ParseNumberList(std::string_view text);

}  // namespace sprout
