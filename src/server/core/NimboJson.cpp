#include "server/core/NimboJson.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

NimboValue::NimboValue(NimboMap value) {
  if (value) _data = std::move(value);
}

NimboValue::NimboValue(NimboListPtr value) {
  if (value) _data = std::move(value);
}

NimboListPtr NimboValue::AsList() const {
  const NimboListPtr* list = std::get_if<NimboListPtr>(&_data);
  return list ? *list : nullptr;
}

NimboMap NimboValue::AsObject() const {
  const NimboMap* map = std::get_if<NimboMap>(&_data);
  return map ? *map : nullptr;
}

bool NimboValue::operator==(const NimboValue& other) const {
  NotBuilt();
  return _data == other._data;
}

NimboValue NimboJson::Parser::Parse(std::string_view /*text*/) {
  NotBuilt();
  return {};
}

std::string NimboJson::Serializer::Serialize(const NimboValue& /*value*/) {
  NotBuilt();
  return "null";
}

std::string NimboJson::Serializer::SerializeString(std::string_view /*text*/) {
  NotBuilt();
  return "\"\"";
}

NimboValue NimboJson::Deserialize(std::string_view text) {
  return Parser::Parse(text);
}

NimboValue NimboJson::FromFields(const TypeInfo& /*type*/, const void* /*value*/) {
  NotBuilt();
  return {};
}

JsonValue NimboJson::ToJsonValue(const NimboValue& /*value*/) {
  NotBuilt();
  return {};
}

bool NimboValueReader::TryGetValue(const NimboMap& map, std::string_view key, NimboValue& value) {
  value = {};
  if (!map) return false;
  const auto found = map->find(key);
  if (found == map->end()) return false;
  value = found->second;
  return true;
}

std::optional<std::string> NimboValueReader::GetString(const NimboMap& /*map*/, std::string_view /*key*/) {
  NotBuilt();
  return std::nullopt;
}

bool NimboValueReader::GetBool(const NimboMap& /*map*/, std::string_view /*key*/) {
  NotBuilt();
  return false;
}

int32_t NimboValueReader::GetInt(const NimboMap& /*map*/, std::string_view /*key*/) {
  NotBuilt();
  return 0;
}

int64_t NimboValueReader::GetLong(const NimboMap& /*map*/, std::string_view /*key*/) {
  NotBuilt();
  return 0;
}

NimboMap NimboValueReader::GetDictionary(const NimboMap& map, std::string_view key) {
  NimboValue value;
  TryGetValue(map, key, value);
  return value.AsObject();
}

NimboListPtr NimboValueReader::GetList(const NimboMap& map, std::string_view key) {
  NimboValue value;
  TryGetValue(map, key, value);
  return value.AsList();
}

std::optional<std::string> NimboValueReader::ToText(const NimboValue& /*value*/) {
  NotBuilt();
  return std::nullopt;
}

std::optional<NimboValue> TextForm<NimboValue>::Parse(std::string_view text) {
  return NimboJson::Deserialize(text);
}

std::string TextForm<NimboValue>::Format(const NimboValue& value) {
  return NimboJson::Serialize(value);
}

}  // namespace sprout
