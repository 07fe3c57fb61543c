/*
 * Builds a tree of nodes from JSON text by recursive descent over a token list that is complete
 * before parsing starts. Each static entry point makes a parser for one call and goes through
 * ParseRoot, which checks the kind of root before ParseValue hands nested objects and arrays to
 * ParseObject and ParseArray. Next alone moves the shared token index forward, and Skip takes one
 * step back when the token does not fit. Nodes still being read share two stacks, on which each
 * owns the entries above the height it found.
 */
#include "framework/json/JsonParser.h"

#include <iterator>

#include <fmt/format.h>

#include "framework/json/JsonMapping.h"
#include "framework/json/QJsonUtility.h"

namespace sprout {
namespace {

[[noreturn]] void Fail(std::string_view complaint, const JsonToken& token) {
  throw DataException(fmt::format("Invalid JSON input. {} {}", complaint, token.ToString()));
}

}  // namespace

std::shared_ptr<IJsonDemoder> JsonParser::ParseJson(std::string_view text) {
  return JsonParser(text).ParseRoot(Root::Either).AsNode();
}

std::shared_ptr<JsonObject> JsonParser::ParseJsonObject(std::string_view text) {
  return JsonParser(text).ParseRoot(Root::Object).AsObject();
}

std::shared_ptr<JsonArray> JsonParser::ParseJsonArray(std::string_view text) {
  return JsonParser(text).ParseRoot(Root::Array).AsArray();
}

JsonParser::JsonParser(std::string_view text) : _jsonTokenizer(QJsonUtility::NormalizeJsonInput(text)) {}

JsonValue JsonParser::ParseRoot(Root wanted) {
  const std::vector<JsonToken>& tokens = _jsonTokenizer.JsonTokens();
  // Blank text is no error even when an object or an array was asked for, so this comes before the
  // checks on the root's kind.
  if (tokens.empty()) return nullptr;
  const bool isObject = tokens.front().IsType(TokenType::START_OBJ);
  const bool isArray = tokens.front().IsType(TokenType::START_ARR);
  if (wanted == Root::Object && !isObject) Fail("root is not object:", tokens.front());
  if (wanted == Root::Array && !isArray) Fail("root is not array:", tokens.front());
  if (!isObject && !isArray) Fail("root must be object or array:", tokens.front());

  JsonValue root = ParseValue(0, false);
  if (_tokenIndex < tokens.size()) {
    throw DataException(fmt::format("Invalid JSON input. trailing tokens after root. index={}, token={}", _tokenIndex,
                                    tokens[_tokenIndex].ToString()));
  }
  return root;
}

JsonValue JsonParser::ParseValue(int depth, bool inArray) {
  const JsonToken& token = Next();
  switch (token.GetTokenType()) {
    case TokenType::START_OBJ:
      return ParseObject(JsonMapping::Deeper(depth));
    case TokenType::START_ARR:
      return ParseArray(JsonMapping::Deeper(depth));
    case TokenType::NULL_VALUE:
      return nullptr;
    case TokenType::STRING:
    case TokenType::NUMBER:
    case TokenType::BOOL:
      // Elements keep the token's text, while members are converted: [1] holds the text "1", but
      // {"a":1} holds an integer.
      return inArray ? token.GetTokenValue() : token.GetTokenObject();
    default:
      Fail("is error Value", token);
  }
}

std::shared_ptr<JsonObject> JsonParser::ParseObject(int depth) {
  const size_t firstKey = _openKeys.size();
  const size_t firstValue = _openValues.size();
  // The first Skip lets an empty object through. After a comma a key must follow, so {"a":1,}
  // fails in Expect.
  for (bool closed = Skip(TokenType::END_OBJ); !closed; closed = ReadSeparator(TokenType::END_OBJ)) {
    _openKeys.push_back(Expect(TokenType::STRING, "is not Key").GetTokenValue());
    Expect(TokenType::COLON, "is not COLON");
    _openValues.push_back(ParseValue(depth, false));
  }

  auto object = std::make_shared<JsonObject>();
  const size_t count = _openKeys.size() - firstKey;
  object->ObjectDict.reserve(count);
  for (size_t index = 0; index < count; ++index) {
    // A repeated key overwrites the earlier value but keeps its place: {"a":1,"b":2,"a":3} gives
    // a=3, then b=2.
    object->ObjectDict[_openKeys[firstKey + index]] = std::move(_openValues[firstValue + index]);
  }
  // The stacks must be back at their old height before returning, or the enclosing object would
  // take these entries for its own members.
  _openKeys.resize(firstKey);
  _openValues.resize(firstValue);
  return object;
}

std::shared_ptr<JsonArray> JsonParser::ParseArray(int depth) {
  const size_t first = _openValues.size();
  for (bool closed = Skip(TokenType::END_ARR); !closed; closed = ReadSeparator(TokenType::END_ARR)) {
    _openValues.push_back(ParseValue(depth, true));
  }

  auto array = std::make_shared<JsonArray>();
  // Nested nodes have already cut the stack back, so everything from first to the end belongs to
  // this array.
  array->ArrayObject.assign(std::move_iterator(_openValues.begin() + first), std::move_iterator(_openValues.end()));
  _openValues.resize(first);
  return array;
}

bool JsonParser::ReadSeparator(TokenType closing) {
  if (Skip(closing)) return true;
  Expect(TokenType::COMMA, "error end");
  return false;
}

const JsonToken& JsonParser::Expect(TokenType type, std::string_view complaint) {
  const JsonToken& token = Next();
  if (!token.IsType(type)) Fail(complaint, token);
  return token;
}

bool JsonParser::Skip(TokenType type) {
  // Next throws when no tokens are left, so an unclosed node ends in that exception and not in a
  // false here.
  if (Next().IsType(type)) return true;
  --_tokenIndex;
  return false;
}

const JsonToken& JsonParser::Next() {
  const std::vector<JsonToken>& tokens = _jsonTokenizer.JsonTokens();
  if (_tokenIndex >= tokens.size()) throw std::out_of_range("The JSON text ends inside an object or an array");
  return tokens[_tokenIndex++];
}

}  // namespace sprout
