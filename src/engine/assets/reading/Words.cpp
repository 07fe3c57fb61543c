#include "engine/assets/reading/Words.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/NumberText.h"
#include "engine/core/Strings.h"

namespace sprout {

bool IsWordLetter(char letter) {
  return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || IsAsciiDigit(letter) || letter == '_';
}

std::vector<std::string> SplitWords(std::string_view text, std::string_view separators) {
  std::vector<std::string> words;
  for (const std::string& piece : SplitAtAny(text, separators)) {
    if (!IsBlank(piece)) words.emplace_back(Trim(piece));
  }
  return words;
}

bool IsSameName(std::string_view left, std::string_view right) {
  if (left.empty() || left.size() != right.size()) return false;
  return left.substr(1) == right.substr(1) && EqualsIgnoreCase(left.substr(0, 1), right.substr(0, 1));
}

std::vector<float> ParseNumberList(std::string_view text) {
  std::vector<float> numbers;
  for (const std::string& word : SplitWords(text, ", \t\r\n")) {
    const std::optional<float> number = ParseFloat(word);
    if (!number || !std::isfinite(*number)) throw std::runtime_error(fmt::format("'{}' is not a number", word));
    numbers.push_back(*number);
  }
  return numbers;
}

}  // namespace sprout
