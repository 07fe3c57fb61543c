#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The small pieces of text handling that the readers of content share.
namespace sprout {

inline constexpr std::string_view Blanks = " \t\r\n";

// An ASCII letter, a digit or '_'.
bool IsWordLetter(char letter);
std::string_view WithoutBlanks(std::string_view text);
// Every piece, empty ones too.
std::vector<std::string_view> SplitAt(std::string_view text, char separator);
// The pieces between any of the separators, trimmed, without the empty ones.
std::vector<std::string_view> SplitWords(std::string_view text, std::string_view separators = Blanks);
// Equal, but perhaps for the case of the first letter.
bool IsSameName(std::string_view left, std::string_view right);

// The number that the whole text spells.
template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// Finite numbers separated by commas or blanks. Throws std::runtime_error for anything else.
std::vector<float> ParseNumberList(std::string_view text);

}  // namespace sprout
