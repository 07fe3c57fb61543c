/*
 * Cuts, trims, compares and fills in UTF-8 text, keeping no state between calls. Trimming and
 * SplitAtAny go character by character through DecodeUtf8, while Split and the case functions work
 * on plain bytes. FormatTextWith walks the format, hands what stands between two braces to Fill
 * and throws if no text comes back.
 */
#include "engine/core/Strings.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/NumberText.h"
#include "engine/core/Utf.h"

namespace sprout {
namespace {

// Bounds what a width in a format can ask for, and keeps std::abs in Fill away from the smallest
// int, which has no positive counterpart.
constexpr int WidestPadding = 1000;

// Bytes of multi-byte characters lie outside A to Z, so they pass unchanged and the text keeps its
// length.
char Lower(char character) {
  return character >= 'A' && character <= 'Z' ? char(character - 'A' + 'a') : character;
}

char Upper(char character) {
  return character >= 'a' && character <= 'z' ? char(character - 'a' + 'A') : character;
}

void AddPiece(std::vector<std::string>& pieces, std::string_view piece, EmptyPieces empty) {
  if (!piece.empty() || empty == EmptyPieces::Keep) pieces.emplace_back(piece);
}

[[noreturn]] void ThrowBadFormat(std::string_view format) {
  throw std::invalid_argument(fmt::format("The text \"{}\" has a placeholder that cannot be filled", format));
}

// `placeholder` is what stands between the braces.
std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArgument> arguments) {
  // The colon is looked for first, so a comma inside the pattern is not taken for a width.
  // "1,-8:0.##" gives index 1, width -8 and pattern "0.##".
  const size_t colon = placeholder.find(':');
  const std::string_view head = placeholder.substr(0, colon);
  const size_t comma = head.find(',');
  const std::optional<uint64_t> index = ParseUnsignedLong(head.substr(0, comma));
  const std::optional<int> width = comma == std::string_view::npos ? 0 : ParseInt(head.substr(comma + 1));
  if (!index || *index >= arguments.size()) return std::nullopt;
  if (!width || *width < -WidestPadding || *width > WidestPadding) return std::nullopt;

  std::string text = arguments[*index].ToText(colon == std::string_view::npos ? "" : placeholder.substr(colon + 1));
  // The width counts UTF-16 units. "abc" at width -8 gets five spaces behind it, at width 8 five
  // in front; a longer text is not cut.
  const int padding = std::abs(*width) - int(Utf16Length(text));
  if (padding > 0) text.insert(*width < 0 ? text.size() : 0, size_t(padding), ' ');
  return text;
}

}  // namespace

bool IsWhiteSpace(char32_t character) {
  if (character < 0x80) return character == ' ' || (character >= '\t' && character <= '\r');
  constexpr std::u32string_view Others = U"\x85\xA0\x1680\x2028\x2029\x202F\x205F\x3000";
  return (character >= 0x2000 && character <= 0x200A) || Others.find(character) != std::u32string_view::npos;
}

bool IsBlank(std::string_view text) {
  return TrimStart(text).empty();
}

std::string_view Trim(std::string_view text) {
  return TrimEnd(TrimStart(text));
}

std::string_view TrimStart(std::string_view text) {
  while (!text.empty()) {
    size_t next = 0;
    if (!IsWhiteSpace(DecodeUtf8(text, next))) break;
    text.remove_prefix(next);
  }
  return text;
}

std::string_view TrimEnd(std::string_view text) {
  while (!text.empty()) {
    const size_t last = PreviousUtf8(text, text.size());
    size_t position = last;
    // A damaged byte reads as U+FFFD, which is not white space, so trimming stops there.
    if (!IsWhiteSpace(DecodeUtf8(text, position))) break;
    text = text.substr(0, last);
  }
  return text;
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty) {
  return Split(text, std::string_view(&separator, 1), empty);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyPieces empty) {
  std::vector<std::string> pieces;
  // An empty separator must skip the loop: find would match at 0 and nothing would be removed,
  // without end. The whole text is then the one piece. "a,,b" cut at "," gives "a", "" and "b", or
  // "a" and "b" with Drop.
  for (size_t cut = 0; !separator.empty() && (cut = text.find(separator)) != std::string_view::npos;) {
    AddPiece(pieces, text.substr(0, cut), empty);
    text.remove_prefix(cut + separator.size());
  }
  AddPiece(pieces, text, empty);
  return pieces;
}

std::vector<std::string> SplitAtAny(std::string_view text, std::string_view separators, EmptyPieces empty) {
  const std::u32string characters = ToUtf32(separators);
  std::vector<std::string> pieces;
  size_t start = 0;
  for (size_t position = 0; position < text.size();) {
    // Decoding moves position past the character, so cut keeps where it began and the next piece
    // starts after it, however many bytes it takes.
    const size_t cut = position;
    if (characters.find(DecodeUtf8(text, position)) == std::u32string::npos) continue;
    AddPiece(pieces, text.substr(start, cut - start), empty);
    start = position;
  }
  AddPiece(pieces, text.substr(start), empty);
  return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
  return fmt::format("{}", fmt::join(pieces, separator));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  // Keeping empty pieces preserves matches at the ends and side by side. Inserted text is not
  // searched again: "aaa" with "aa" replaced by "b" gives "ba".
  return Join(Split(text, from), to);
}

std::string ToLowerAscii(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Lower);
  return result;
}

std::string ToUpperAscii(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Upper);
  return result;
}

int CompareIgnoreCase(std::string_view left, std::string_view right) {
  // Upper case decides the order of the signs between Z and a: "_" sorts after the letters.
  return ToUpperAscii(left).compare(ToUpperAscii(right));
}

bool EqualsIgnoreCase(std::string_view left, std::string_view right) {
  return std::ranges::equal(left, right, {}, Lower, Lower);
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view start) {
  return EqualsIgnoreCase(text.substr(0, start.size()), start);
}

bool EndsWithIgnoreCase(std::string_view text, std::string_view end) {
  // The lengths are compared first, as the subtraction would otherwise wrap around and substr
  // throw.
  return text.size() >= end.size() && EqualsIgnoreCase(text.substr(text.size() - end.size()), end);
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
  return Contains(ToLowerAscii(text), ToLowerAscii(part));
}

FormatArgument::FormatArgument(bool value) : _value(BoolToText(value)) {}

std::string FormatArgument::ToText(std::string_view pattern) const {
  return std::visit(
      [pattern]<class T>(T value) {
        if constexpr (std::is_same_v<T, std::string_view>) {
          return std::string(value);
        } else {
          return FormatNumber(value, pattern);
        }
      },
      _value);
}

std::string FormatTextWith(std::string_view format, std::span<const FormatArgument> arguments) {
  std::string text;
  for (size_t position = 0; position < format.size(); ++position) {
    const char character = format[position];
    if (character != '{' && character != '}') {
      text += character;
    } else if (format.substr(position + 1).starts_with(character)) {
      text += format[++position];
    } else {
      const size_t close = format.find('}', position);
      if (character == '}' || close == std::string_view::npos) ThrowBadFormat(format);
      const std::optional<std::string> filled = Fill(format.substr(position + 1, close - position - 1), arguments);
      if (!filled) ThrowBadFormat(format);
      text += *filled;
      // The loop goes on behind the closing brace, so braces inside a filled-in value are not read
      // as placeholders.
      position = close;
    }
  }
  return text;
}

}  // namespace sprout
