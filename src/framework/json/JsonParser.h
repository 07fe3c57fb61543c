#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "framework/json/JsonNodes.h"
#include "framework/json/JsonTokenizer.h"

namespace sprout {

// Turns text into nodes. Blank text gives null. Bad text throws DataException, or std::out_of_range when its tokens
// run out inside an object or an array.
class JsonParser {
 public:
  static std::shared_ptr<IJsonDemoder> ParseJson(std::string_view text);
  static std::shared_ptr<JsonObject> ParseJsonObject(std::string_view text);
  static std::shared_ptr<JsonArray> ParseJsonArray(std::string_view text);

 private:
  enum class Root { Either, Object, Array };

  explicit JsonParser(std::string_view text);

  JsonValue ParseRoot(Root wanted);
  JsonValue ParseValue(int depth, bool inArray);
  std::shared_ptr<JsonObject> ParseObject(int depth);
  std::shared_ptr<JsonArray> ParseArray(int depth);
  // Steps past a comma or `closing`, and says whether it was the latter.
  bool ReadSeparator(TokenType closing);
  const JsonToken& Expect(TokenType type, std::string_view complaint);
  bool Skip(TokenType type);
  const JsonToken& Next();

  JsonTokenizer _jsonTokenizer;
  size_t _tokenIndex = 0;
  // The content of the nodes that are still open, so that each node is allocated once, at its final size.
  std::vector<std::string_view> _openKeys;
  std::vector<JsonValue> _openValues;
};

}  // namespace sprout
