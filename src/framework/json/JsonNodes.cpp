/*
 * Implements access to JSON objects and arrays, and their conversion to and from text. Find
 * underlies the object's lookups by key: the lenient ones treat a missing member as null or false,
 * while GetObject and the typed getters built on it throw. Array edits check their index before
 * touching the storage. Text conversion rests on JsonParser and Serialization.
 */
#include "framework/json/JsonNodes.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/json/JsonParser.h"

namespace sprout {
namespace {

// Shared by both node types, which differ only in the parser passed in. An exception gives
// nullopt, whereas a null result from the parser gives an empty node, so callers can tell bad text
// from text without a node.
template <class Node>
std::optional<Node> ParseNode(std::shared_ptr<Node> (*parse)(std::string_view), std::string_view text) {
  try {
    const std::shared_ptr<Node> node = parse(text);
    return node ? std::move(*node) : Node();
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

JsonObject::JsonObject(std::span<const JsonValue> values, std::span<const std::string> keys) {
  // Checked before anything is added. Surplus values are ignored: three values with two keys fill
  // two members.
  if (values.size() < keys.size()) throw std::out_of_range("A JSON object needs a value for each key");
  for (size_t index = 0; index < keys.size(); ++index) {
    Add(keys[index], values[index]);
  }
}

void JsonObject::Add(std::string_view key, JsonValue value) {
  // Refuses a duplicate before Put is reached, so the existing member keeps its value.
  if (ContainsKey(key)) throw std::invalid_argument(fmt::format("The JSON object already has a member \"{}\"", key));
  Put(key, std::move(value));
}

// Null means that the member is missing; a member holding JSON null gives a valid pointer. The
// pointer leads into ObjectDict, so do not keep it across changes to the object.
const JsonValue* JsonObject::Find(std::string_view key) const {
  const auto found = ObjectDict.find(key);
  return found == ObjectDict.end() ? nullptr : &found->second;
}

bool JsonObject::TryGetValue(std::string_view key, JsonValue& value) const {
  const JsonValue* found = Find(key);
  // `value` is overwritten even on failure, so nothing from an earlier lookup remains in it.
  value = found ? *found : JsonValue();
  return found != nullptr;
}

bool JsonObject::IsNull(std::string_view key) const {
  const JsonValue* found = Find(key);
  // A missing member counts as null here; use ContainsKey to tell the two apart.
  return !found || found->IsNull();
}

bool JsonObject::IsJsonObject(std::string_view key) const {
  const JsonValue* found = Find(key);
  return found && found->AsObject();
}

bool JsonObject::IsJsonArray(std::string_view key) const {
  const JsonValue* found = Find(key);
  return found && found->AsArray();
}

// Gives a value of whatever kind is stored, not just an object.
const JsonValue& JsonObject::GetObject(std::string_view key) const {
  const JsonValue* found = Find(key);
  if (!found) throw std::out_of_range(fmt::format("The JSON object has no member \"{}\"", key));
  return *found;
}

std::shared_ptr<JsonObject> JsonObject::GetJsonObject(std::string_view key) const {
  const JsonValue& value = GetObject(key);
  // With {"a": null, "b": 3}, "a" gives a null pointer, "b" throws DataException, and "c" has
  // already thrown std::out_of_range in GetObject.
  if (!value.IsNull() && !value.AsObject()) throw DataException(fmt::format("\"{}\" is not a JSON object", key));
  return value.AsObject();
}

std::shared_ptr<JsonArray> JsonObject::GetJsonArray(std::string_view key) const {
  const JsonValue& value = GetObject(key);
  // JSON null passes as a null pointer here too, so callers must check the result before using it.
  if (!value.IsNull() && !value.AsArray()) throw DataException(fmt::format("\"{}\" is not a JSON array", key));
  return value.AsArray();
}

std::vector<std::string> JsonObject::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : ObjectDict) {
    keys.push_back(key);
  }
  return keys;
}

// Walks ObjectDict as Keys does, so equal positions in the two lists belong together while the
// object is unchanged.
std::vector<JsonValue> JsonObject::Values() const {
  std::vector<JsonValue> values;
  for (const auto& [key, value] : ObjectDict) {
    values.push_back(value);
  }
  return values;
}

int JsonArray::Add(JsonValue value) {
  ArrayObject.push_back(std::move(value));
  // This is the new length, not the index of the element: adding to two elements returns 3.
  return Count();
}

void JsonArray::Insert(int index, JsonValue value) {
  // An index equal to Count() is allowed and appends.
  if (index < 0 || index > Count()) throw std::out_of_range(fmt::format("The JSON array has no position {}", index));
  ArrayObject.insert(ArrayObject.begin() + index, std::move(value));
}

void JsonArray::RemoveAt(int index) {
  // Here Count() itself is refused, because no element stands there.
  if (index < 0 || index >= Count()) throw std::out_of_range(fmt::format("The JSON array has no element {}", index));
  ArrayObject.erase(ArrayObject.begin() + index);
}

// Removes just the first equal element, and does nothing when there is none.
void JsonArray::Remove(const JsonValue& value) {
  const int index = IndexOf(value);
  if (index >= 0) RemoveAt(index);
}

int JsonArray::IndexOf(const JsonValue& value) const {
  const auto found = std::ranges::find(ArrayObject, value);
  return found == ArrayObject.end() ? -1 : int(found - ArrayObject.begin());
}

std::optional<JsonObject> TextForm<JsonObject>::Parse(std::string_view text) {
  return ParseNode(JsonParser::ParseJsonObject, text);
}

std::string TextForm<JsonObject>::Format(const JsonObject& value) {
  return value.Serialization();
}

std::optional<JsonArray> TextForm<JsonArray>::Parse(std::string_view text) {
  return ParseNode(JsonParser::ParseJsonArray, text);
}

std::string TextForm<JsonArray>::Format(const JsonArray& value) {
  return value.Serialization();
}

}  // namespace sprout
