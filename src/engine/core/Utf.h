#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Strings are UTF-8. Nothing here fails on damaged text: each byte that starts no valid character reads as U+FFFD.
namespace sprout {

inline constexpr char32_t ReplacementCharacter = 0xFFFD;
inline constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

constexpr bool IsHighSurrogate(char32_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}

constexpr bool IsLowSurrogate(char32_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

constexpr char32_t JoinSurrogates(char32_t high, char32_t low) {
  return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

// Reads the character that starts at `position`, which must lie inside the text, and steps past it.
char32_t DecodeUtf8(std::string_view text, size_t& position);
// Where the character that ends at `position` starts; 0 stays 0.
size_t PreviousUtf8(std::string_view text, size_t position);
// A surrogate or a value beyond Unicode is written as U+FFFD.
void AppendUtf8(std::string& text, char32_t character);
bool IsValidUtf8(std::string_view text);
std::string ToValidUtf8(std::string_view text);

std::string ToUtf8(char32_t character);
std::string ToUtf8(std::u16string_view text);
std::string ToUtf8(std::u32string_view text);
std::u16string ToUtf16(std::string_view text);
std::u32string ToUtf32(std::string_view text);

// The measure of every length limit that a player or a server sees.
size_t Utf16Length(std::string_view text);
// The longest start of the text that fits in so many UTF-16 units. A pair is never cut in two.
std::string_view Utf16Prefix(std::string_view text, size_t units);

}  // namespace sprout
