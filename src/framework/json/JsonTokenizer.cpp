/*
 * Splits JSON text into tokens, all of them in the constructor, so malformed text fails before any
 * parsing. ReadToken picks a reader by the first character, and every reader takes its characters
 * through Read, which throws at the end of the text. Token texts are views: into the source where
 * it can be used as it stands, and otherwise into strings stored by Keep. The source and the
 * tokenizer must therefore outlive the tokens' texts.
 */
#include "framework/json/JsonTokenizer.h"

#include <array>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/NumberText.h"
#include "engine/core/Strings.h"
#include "engine/core/Utf.h"

namespace sprout {
namespace {

constexpr std::string_view TrueText = "true";
constexpr std::string_view FalseText = "false";
constexpr std::string_view NullText = "null";
constexpr int HexDigitsInEscape = 4;
// Enough for most documents, so that the token list seldom has to grow.
constexpr size_t BytesPerToken = 3;
// Below this a Decimal's last place is coarser than a double's.
constexpr double SmallestPreciseDecimal = 1e-11;

bool IsJsonSpace(char character) {
  return character == ' ' || character == '\t' || character == '\n' || character == '\r';
}

bool EndsNumber(char character) {
  return character == ',' || character == ']' || character == '}';
}

// Tries the exact forms first. "12" is consumed whole and becomes an integer; for "1.5" from_chars
// stops at the point, so Decimal is tried next. A Decimal at its largest scale may have been
// rounded, so there the size of the double decides which of the two is kept.
JsonValue NumberOf(std::string_view text) {
  int64_t integer = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), integer);
  if (error == std::errc() && end == text.data() + text.size()) return integer;

  const std::optional<Decimal> decimal = Decimal::Parse(text);
  if (decimal && decimal->Scale() < Decimal::MaxScale) return *decimal;
  const std::optional<double> real = ParseDouble(text);
  if (!real) throw DataException(fmt::format("Invalid JSON number: {}", text));
  return decimal && std::abs(*real) >= SmallestPreciseDecimal ? JsonValue(*decimal) : JsonValue(*real);
}

}  // namespace

JsonValue JsonToken::GetTokenObject() const {
  switch (_type) {
    case TokenType::STRING:
      return _value;
    case TokenType::NUMBER:
      return NumberOf(_value);
    case TokenType::BOOL:
      // Works for True as well, since ReadToken stores TrueText and not the spelling in the
      // source.
      return _value == TrueText;
    default:
      return nullptr;
  }
}

std::string JsonToken::ToString() const {
  // Indexed by the value of TokenType, so the order must match that of its enumerators.
  constexpr std::array Names{"STRING",  "NUMBER", "NULL",  "START_ARR", "END_ARR", "START_OBJ",
                             "END_OBJ", "COMMA",  "COLON", "BOOL",      "END_DOC"};
  return fmt::format("{} : {}", Names.at(size_t(_type)), _value);
}

JsonTokenizer::JsonTokenizer(std::string_view jsonData) : _jsonData(jsonData) {
  _tokens.reserve(jsonData.size() / BytesPerToken);
  while (_index < _jsonData.size()) {
    const char first = Read();
    if (!IsJsonSpace(first)) _tokens.push_back(ReadToken(first));
  }
}

JsonToken JsonTokenizer::ReadToken(char first) {
  switch (first) {
    case ',':
      return TokenType::COMMA;
    case ':':
      return TokenType::COLON;
    case '[':
      return TokenType::START_ARR;
    case ']':
      return TokenType::END_ARR;
    case '{':
      return TokenType::START_OBJ;
    case '}':
      return TokenType::END_OBJ;
    case '"':
      return {TokenType::STRING, ReadString()};
    case 'n':
    case 'N':
      ReadKeyword(NullText);
      return TokenType::NULL_VALUE;
    case 't':
    case 'T':
      ReadKeyword(TrueText);
      return {TokenType::BOOL, TrueText};
    case 'f':
    case 'F':
      ReadKeyword(FalseText);
      return {TokenType::BOOL, FalseText};
    default:
      if (first == '-' || IsAsciiDigit(first)) return {TokenType::NUMBER, ReadNumber()};
      throw DataException(fmt::format("Invalid JSON input : {}Index: {}", LastCharacter(), Utf16Index()));
  }
}

void JsonTokenizer::ReadKeyword(std::string_view keyword) {
  // ReadToken has already accepted the first letter in either case, so Null passes while NULL
  // fails at its second letter.
  for (const char expected : keyword.substr(1)) {
    if (Read() != expected) {
      throw DataException(fmt::format("Invalid JSON input. '{}' is error  {}", keyword, Utf16Index()));
    }
  }
}

// Scans ahead without moving _index, so the slow path can start again from the same place. A text
// without escapes becomes a view and needs no copy. Oring the bytes together shows in one
// comparison whether any is outside ASCII, and only then is UTF-8 checked. A backslash, invalid
// UTF-8 or a missing closing quote leads to ReadEscapedString.
std::string_view JsonTokenizer::ReadString() {
  const std::string_view rest = _jsonData.substr(_index);
  size_t length = 0;
  unsigned char allBits = 0;
  for (; length < rest.size() && rest[length] != '"' && rest[length] != '\\'; ++length) {
    allBits |= rest[length];
  }
  const std::string_view plain = rest.substr(0, length);
  const bool isAscii = allBits < 0x80;
  if (!rest.substr(length).starts_with('"') || !(isAscii || IsValidUtf8(plain))) return Keep(ReadEscapedString());
  _index += length + 1;
  return plain;
}

std::string JsonTokenizer::ReadEscapedString() {
  std::string text;
  for (char character = Read(); character != '"'; character = Read()) {
    if (character == '\\') {
      AppendUtf8(text, ReadEscape());
    } else {
      text += character;
    }
  }
  // Validated as a whole, because a character may span several of the bytes appended one at a
  // time.
  return ToValidUtf8(text);
}

char32_t JsonTokenizer::ReadEscape() {
  // The two strings run in parallel: n is at index 5 in Letters, and index 5 of Meanings is the
  // line feed.
  constexpr std::string_view Letters = "\"/\\bfnrt";
  constexpr std::u32string_view Meanings = U"\"/\\\b\f\n\r\t";
  const char letter = Read();
  if (letter == 'u') return ReadUnicodeEscape();
  const size_t found = Letters.find(letter);
  if (found == std::string_view::npos) {
    throw DataException(fmt::format("Invalid JSON string escape: \\{} Index: {}", LastCharacter(), Utf16Index()));
  }
  return Meanings[found];
}

char32_t JsonTokenizer::ReadUnicodeEscape() {
  constexpr std::string_view Opening = "\\u";
  const char32_t first = ReadHexUnit();
  if (!IsHighSurrogate(first) || !_jsonData.substr(_index).starts_with(Opening)) return first;
  const size_t afterFirst = _index;
  _index += Opening.size();
  const char32_t second = ReadHexUnit();
  if (IsLowSurrogate(second)) return JoinSurrogates(first, second);
  _index = afterFirst;
  return first;
}

char32_t JsonTokenizer::ReadHexUnit() {
  char32_t unit = 0;
  for (int count = 0; count < HexDigitsInEscape; ++count) {
    const char digit = Read();
    unsigned value = 0;
    if (std::from_chars(&digit, &digit + 1, value, 16).ec != std::errc()) {
      throw DataException(fmt::format("Invalid JSON unicode escape char: {} Index: {}", LastCharacter(), Utf16Index()));
    }
    // Each digit moves the earlier ones up by four bits: 0041 runs through 0, 0, 4 and 0x41.
    unit = unit << 4 | value;
  }
  return unit;
}

// Takes everything up to a comma or a closing bracket, so "12 ," yields "12 " and is trimmed to
// "12". What lies between is not checked here; NumberOf does that when the value is converted.
// Text that ends before such a character fails in Read.
std::string_view JsonTokenizer::ReadNumber() {
  const size_t start = _index - 1;
  bool isPlain = true;
  for (char character = Read(); !EndsNumber(character); character = Read()) {
    isPlain = isPlain && character > ' ' && character <= '~';
  }
  // Gives the closing character back, as it is a token of its own.
  --_index;
  const std::string_view text = _jsonData.substr(start, _index - start);
  return isPlain ? text : Keep(ToValidUtf8(Trim(text)));
}

char JsonTokenizer::Read() {
  if (_index >= _jsonData.size()) FailAtEnd();
  return _jsonData[_index++];
}

std::string_view JsonTokenizer::Keep(std::string text) {
  // The container must not move its strings as it grows, since earlier tokens hold views into
  // them.
  return _decoded.emplace_back(std::move(text));
}

std::string JsonTokenizer::LastCharacter() const {
  size_t position = _index - 1;
  return ToUtf8(DecodeUtf8(_jsonData, position));
}

size_t JsonTokenizer::Utf16Index() const {
  // Counts from 1 and in UTF-16 units, not bytes. It needs at least one character to have been
  // read: for {x the faulty x is at index 2.
  return Utf16Length(_jsonData.substr(0, _index - 1)) + 1;
}

void JsonTokenizer::FailAtEnd() const {
  // Goes back to the start of the last character, so that a multi-byte one is quoted whole.
  const std::string last = ToValidUtf8(_jsonData.substr(PreviousUtf8(_jsonData, _jsonData.size())));
  throw DataException("json异常结尾 Invalid JSON input. error end   " + last);
}

}  // namespace sprout
