/*
 * Converts between UTF-8, UTF-16 and UTF-32 and measures text in UTF-16 units. Characters are read
 * by DecodeUtf8 and written by AppendUtf8, and both ask IsCharacter what counts as one. The loops
 * over UTF-8 have no increment of their own; they end because DecodeUtf8 moves position by at
 * least one byte.
 */
#include "engine/core/Utf.h"

#include <array>

namespace sprout {
namespace {

constexpr char32_t LastCharacter = 0x10FFFF;
constexpr char32_t FirstPairedCharacter = 0x10000;
constexpr size_t LongestSequence = 4;

bool IsContinuation(char byte) {
  return (byte & 0xC0) == 0x80;
}

bool IsCharacter(char32_t value) {
  return value <= LastCharacter && !IsHighSurrogate(value) && !IsLowSurrogate(value);
}

// Gives 0 for a byte that cannot lead a sequence. Leads such as 0xC0 or 0xF5 still pass here and
// are refused by the value they decode to.
size_t SequenceLength(unsigned char lead) {
  if (lead < 0xC0 || lead >= 0xF8) return 0;
  return lead < 0xE0 ? 2 : (lead < 0xF0 ? 3 : 4);
}

size_t UnitsOf(char32_t character) {
  return character >= FirstPairedCharacter ? 2 : 1;
}

}  // namespace

char32_t DecodeUtf8(std::string_view text, size_t& position) {
  // A sequence longer than its value needs is refused: 0xC0 0xAF would decode to 0x2F, below the
  // 0x80 that two bytes start at.
  constexpr std::array<char32_t, LongestSequence + 1> SmallestOfLength{0, 0, 0x80, 0x800, FirstPairedCharacter};
  // One byte is taken up front and the rest only on success, so reading resumes right after a bad
  // byte.
  const size_t start = position++;
  const auto lead = static_cast<unsigned char>(text[start]);
  if (lead < 0x80) return lead;

  const size_t length = SequenceLength(lead);
  if (length == 0 || length > text.size() - start) return ReplacementCharacter;
  // The shift drops the length bits of the lead: for 0xE2 0x82 0xAC it leaves 2, and the two bytes
  // after it make that 0x20AC.
  char32_t character = lead & (0x7F >> length);
  for (const char byte : text.substr(start + 1, length - 1)) {
    if (!IsContinuation(byte)) return ReplacementCharacter;
    character = character << 6 | (byte & 0x3F);
  }
  if (character < SmallestOfLength[length] || !IsCharacter(character)) return ReplacementCharacter;
  position = start + length;
  return character;
}

size_t PreviousUtf8(std::string_view text, size_t position) {
  if (position == 0) return 0;
  size_t start = position - 1;
  while (start > 0 && position - start < LongestSequence && IsContinuation(text[start])) {
    --start;
  }
  size_t end = start;
  DecodeUtf8(text, end);
  // If the sequence does not end exactly at position, the last byte counts as a damaged character
  // of its own.
  return end == position ? start : position - 1;
}

void AppendUtf8(std::string& text, char32_t character) {
  if (!IsCharacter(character)) character = ReplacementCharacter;
  if (character < 0x80) {
    text += char(character);
    return;
  }
  const int continuations = character < 0x800 ? 1 : (character < FirstPairedCharacter ? 2 : 3);
  // The low byte of the shifted 0xFF80 is 0xC0, 0xE0 or 0xF0 for one, two or three continuations.
  text += char(0xFF80 >> continuations | character >> 6 * continuations);
  for (int shift = 6 * (continuations - 1); shift >= 0; shift -= 6) {
    text += char(0x80 | (character >> shift & 0x3F));
  }
}

bool IsValidUtf8(std::string_view text) {
  for (size_t position = 0; position < text.size();) {
    const size_t start = position;
    // A real U+FFFD in the text takes three bytes, so only one read from a single byte means
    // damage.
    if (DecodeUtf8(text, position) == ReplacementCharacter && position == start + 1) return false;
  }
  return true;
}

std::string ToValidUtf8(std::string_view text) {
  return IsValidUtf8(text) ? std::string(text) : ToUtf8(ToUtf32(text));
}

std::string ToUtf8(char32_t character) {
  std::string text;
  AppendUtf8(text, character);
  return text;
}

std::string ToUtf8(std::u16string_view text) {
  std::string result;
  for (size_t index = 0; index < text.size(); ++index) {
    char32_t character = text[index];
    if (IsHighSurrogate(character) && index + 1 < text.size() && IsLowSurrogate(text[index + 1])) {
      character = JoinSurrogates(character, text[++index]);
    }
    AppendUtf8(result, character);
  }
  return result;
}

std::string ToUtf8(std::u32string_view text) {
  std::string result;
  for (const char32_t character : text) {
    AppendUtf8(result, character);
  }
  return result;
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string result;
  for (size_t position = 0; position < text.size();) {
    const char32_t character = DecodeUtf8(text, position);
    if (character < FirstPairedCharacter) {
      result += char16_t(character);
    } else {
      // U+1F600 gives 0xD83D and 0xDE00.
      result += char16_t(0xD800 + ((character - FirstPairedCharacter) >> 10));
      result += char16_t(0xDC00 + (character & 0x3FF));
    }
  }
  return result;
}

std::u32string ToUtf32(std::string_view text) {
  std::u32string result;
  for (size_t position = 0; position < text.size();) {
    result += DecodeUtf8(text, position);
  }
  return result;
}

size_t Utf16Length(std::string_view text) {
  size_t units = 0;
  for (size_t position = 0; position < text.size();) {
    units += UnitsOf(DecodeUtf8(text, position));
  }
  return units;
}

std::string_view Utf16Prefix(std::string_view text, size_t units) {
  for (size_t position = 0; position < text.size();) {
    const size_t start = position;
    const size_t needed = UnitsOf(DecodeUtf8(text, position));
    // Tested before subtracting, since units is unsigned and would wrap around.
    if (needed > units) return text.substr(0, start);
    units -= needed;
  }
  return text;
}

}  // namespace sprout
