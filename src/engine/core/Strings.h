#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sprout {

constexpr bool IsAsciiDigit(char character) {
  return character >= '0' && character <= '9';
}

// By Unicode, so the ideographic space and the no-break space count.
bool IsWhiteSpace(char32_t character);
// Empty or only white space.
bool IsBlank(std::string_view text);

// The results point into `text`.
std::string_view Trim(std::string_view text);
std::string_view TrimStart(std::string_view text);
std::string_view TrimEnd(std::string_view text);

constexpr bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

enum class EmptyPieces { Keep, Drop };

// With empty pieces kept, an empty text gives one of them.
std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty = EmptyPieces::Keep);
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               EmptyPieces empty = EmptyPieces::Keep);
// Cuts at each of the characters in `separators`, which need not be ASCII.
std::vector<std::string> SplitAtAny(std::string_view text, std::string_view separators,
                                    EmptyPieces empty = EmptyPieces::Keep);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
// An empty `from` changes nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Only the letters A to Z have a case here.
std::string ToLowerAscii(std::string_view text);
std::string ToUpperAscii(std::string_view text);
int CompareIgnoreCase(std::string_view left, std::string_view right);
bool EqualsIgnoreCase(std::string_view left, std::string_view right);
bool StartsWithIgnoreCase(std::string_view text, std::string_view start);
bool EndsWithIgnoreCase(std::string_view text, std::string_view end);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);

// One value for FormatText. It only views a text, so it must not outlive the call.
class FormatArgument {
 public:
  FormatArgument(std::string_view text) : _value(text) {}
  FormatArgument(const std::string& text) : _value(std::string_view(text)) {}
  FormatArgument(const char* text) : _value(std::string_view(text)) {}
  FormatArgument(bool value);
  FormatArgument(float value) : _value(value) {}
  FormatArgument(double value) : _value(value) {}
  template <std::signed_integral T>
  FormatArgument(T value) : _value(int64_t(value)) {}
  template <std::unsigned_integral T>
  FormatArgument(T value) : _value(uint64_t(value)) {}
  // Would otherwise show as a number.
  FormatArgument(char) = delete;

  std::string ToText(std::string_view pattern) const;

 private:
  std::variant<std::string_view, int64_t, uint64_t, float, double> _value;
};

std::string FormatTextWith(std::string_view format, std::span<const FormatArgument> arguments);

// Fills "{0}", "{1:0.##}" (a pattern of FormatNumber) and "{2,-8}" (padded to a width); "{{" and "}}" are braces.
// The format may come from content. Throws std::invalid_argument if it is malformed or names a missing argument.
template <class... Args>
std::string FormatText(std::string_view format, const Args&... arguments) {
  return FormatTextWith(format, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(arguments)...});
}

}  // namespace sprout
