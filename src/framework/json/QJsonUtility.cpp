#include "framework/json/QJsonUtility.h"

#include <array>

#include "engine/core/Utf.h"
#include "framework/json/JsonParser.h"

namespace sprout::QJsonUtility {
namespace {

template <class Node>
std::shared_ptr<Node> ParseAs(std::string_view text, const char* complaint) {
  const std::shared_ptr<IJsonDemoder> root = JsonParser::ParseJson(text);
  std::shared_ptr<Node> node = std::dynamic_pointer_cast<Node>(root);
  if (root && !node) throw DataException(complaint);
  return node;
}

}  // namespace

std::string ToJson(const JsonValue& json) {
  return json.IsNull() ? "{}" : json.ToText();
}

std::string_view NormalizeJsonInput(std::string_view text) {
  constexpr std::array<std::string_view, 5> Padding{ByteOrderMark, " ", "\t", "\r", "\n"};
  for (size_t before = 0; before != text.size();) {
    before = text.size();
    for (const std::string_view padding : Padding) {
      if (text.starts_with(padding)) text.remove_prefix(padding.size());
      if (text.ends_with(padding)) text.remove_suffix(padding.size());
    }
  }
  return text;
}

std::shared_ptr<IJsonDemoder> ToJsonDemoderJson(std::string_view text) {
  return JsonParser::ParseJson(text);
}

std::shared_ptr<JsonObject> ToJsonObject(std::string_view text) {
  return ParseAs<JsonObject>(text, "The JSON text is an array, not an object");
}

std::shared_ptr<JsonArray> ToJsonArray(std::string_view text) {
  return ParseAs<JsonArray>(text, "The JSON text is an object, not an array");
}

std::shared_ptr<JsonObject> ToObject(std::string_view text) {
  return ToJsonObject(text);
}

bool IsPrimitive(const TypeInfo& type) {
  return type.Kind == TypeKind::Bool || type.Kind == TypeKind::Integer || type.Kind == TypeKind::Float ||
         type.Kind == TypeKind::Double || type.Kind == TypeKind::Char16 || JsonMapping::Is<Decimal>(type);
}

}  // namespace sprout::QJsonUtility
