#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "framework/json/JsonValue.h"

namespace sprout {

// NULL_VALUE shows as "NULL" in messages; that name itself is a macro.
enum class TokenType {
  STRING,
  NUMBER,
  NULL_VALUE,
  START_ARR,
  END_ARR,
  START_OBJ,
  END_OBJ,
  COMMA,
  COLON,
  BOOL,
  END_DOC
};

// One token. Its value points into the tokenizer or into the text that was given to that.
class JsonToken {
 public:
  JsonToken(TokenType type, std::string_view value = {}) : _type(type), _value(value) {}

  TokenType GetTokenType() const { return _type; }
  bool IsType(TokenType type) const { return _type == type; }
  // A string's decoded text, a number's text, "true" or "false"; otherwise empty.
  std::string_view GetTokenValue() const { return _value; }
  // A number becomes the first of int64_t, Decimal and double that holds it, or else throws DataException.
  JsonValue GetTokenObject() const;
  // As in "NUMBER : 12".
  std::string ToString() const;

 private:
  TokenType _type;
  std::string_view _value;
};

// Cuts a whole text into tokens as it is made, or throws DataException. Indices in messages count UTF-16 units.
class JsonTokenizer {
 public:
  explicit JsonTokenizer(std::string_view jsonData);
  JsonTokenizer(const JsonTokenizer&) = delete;
  JsonTokenizer& operator=(const JsonTokenizer&) = delete;

  const std::vector<JsonToken>& JsonTokens() const { return _tokens; }

 private:
  JsonToken ReadToken(char first);
  void ReadKeyword(std::string_view keyword);
  std::string_view ReadString();
  std::string ReadEscapedString();
  char32_t ReadEscape();
  char32_t ReadUnicodeEscape();
  char32_t ReadHexUnit();
  std::string_view ReadNumber();
  char Read();
  std::string_view Keep(std::string text);

  // The character whose first byte was read last, and the index just past it.
  std::string LastCharacter() const;
  size_t Utf16Index() const;
  [[noreturn]] void FailAtEnd() const;

  std::string_view _jsonData;
  size_t _index = 0;
  std::vector<JsonToken> _tokens;
  // The values that differ from how the text has them.
  std::deque<std::string> _decoded;
};

}  // namespace sprout
