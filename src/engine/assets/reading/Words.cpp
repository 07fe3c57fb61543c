#include "engine/assets/reading/Words.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace sprout {
namespace {

char Lowered(char letter) {
  return letter >= 'A' && letter <= 'Z' ? char(letter - 'A' + 'a') : letter;
}

}  // namespace

bool IsWordLetter(char letter) {
  return (Lowered(letter) >= 'a' && Lowered(letter) <= 'z') || (letter >= '0' && letter <= '9') || letter == '_';
}

std::string_view WithoutBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(Blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.push_back(text);
  return pieces;
}

std::vector<std::string_view> SplitWords(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> words;
  while (!text.empty()) {
    const size_t end = std::min(text.find_first_of(separators), text.size());
    const std::string_view word = WithoutBlanks(text.substr(0, end));
    if (!word.empty()) words.push_back(word);
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return words;
}

bool IsSameName(std::string_view left, std::string_view right) {
  if (left.empty() || left.size() != right.size()) return false;
  return Lowered(left.front()) == Lowered(right.front()) && left.substr(1) == right.substr(1);
}

std::vector<float> ParseNumberList(std::string_view text) {
  std::vector<float> numbers;
  for (const std::string_view word : SplitWords(text, ", \t\r\n")) {
    const std::optional<float> number = ParseWhole<float>(word);
    if (!number || !std::isfinite(*number)) throw std::runtime_error(fmt::format("'{}' is not a number", word));
    numbers.push_back(*number);
  }
  return numbers;
}

}  // namespace sprout
