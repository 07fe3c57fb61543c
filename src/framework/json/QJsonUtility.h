#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

#include "framework/json/JsonMapping.h"
#include "framework/json/JsonNodes.h"
#include "framework/json/SavedRecord.h"

// Turns records (see SavedRecord.h) into JSON nodes and text, and back. Reading throws DataException for whatever is
// malformed or does not fit, and std::out_of_range for a document that is cut short between two tokens.
namespace sprout::QJsonUtility {

// Without the byte-order marks, spaces, tabs and line ends at both ends. The result points into `text`.
std::string_view NormalizeJsonInput(std::string_view text);

// Text to nodes. Blank text gives null.
std::shared_ptr<IJsonDemoder> ToJsonDemoderJson(std::string_view text);
std::shared_ptr<JsonObject> ToJsonObject(std::string_view text);
std::shared_ptr<JsonArray> ToJsonArray(std::string_view text);
std::shared_ptr<JsonObject> ToObject(std::string_view text);

// Any value as a JsonValue that shares nothing with it.
template <class T>
JsonValue ToJsonValue(const T& value) {
  if constexpr (std::is_constructible_v<JsonValue, T> && !std::is_class_v<T>) {
    return JsonValue(value);
  } else {
    return JsonMapping::ToValue(TypeOf<T>(), &value);
  }
}

// Null unless the value is a record or a map.
template <class T>
  requires(!std::convertible_to<T, std::string_view>)
std::shared_ptr<JsonObject> ToJsonObject(const T& value) {
  return ToJsonValue(value).AsObject();
}

// Null unless the value is a sequence.
template <class T>
  requires(!std::convertible_to<T, std::string_view>)
std::shared_ptr<JsonArray> ToJsonArray(const T& value) {
  return ToJsonValue(value).AsArray();
}

// What ToJson gives for the value that these are the nodes of.
std::string ToJson(const JsonValue& json);

// Null gives "{}", and a text or a number its plain form, without quotes.
template <class T>
std::string ToJson(const T& value) {
  if constexpr (std::derived_from<T, IJsonDemoder>) {
    return value.Serialization();
  } else {
    return ToJson(ToJsonValue(value));
  }
}

// A new T. Null for blank text, for `{}`, and for an array where T is no sequence.
template <class T>
std::shared_ptr<T> ToObject(std::string_view text) {
  if constexpr (std::same_as<T, JsonObject>) {
    return ToJsonObject(text);
  } else if constexpr (std::same_as<T, JsonArray>) {
    return ToJsonArray(text);
  } else {
    const std::shared_ptr<IJsonDemoder> root = ToJsonDemoderJson(text);
    return root ? root->Deserialization<T>() : nullptr;
  }
}

// Fills a record in place; a failure may leave it half filled. For any other T the text is only checked.
template <class T>
void ToObject(std::string_view text, T& obj) {
  static_assert(!requires { *obj; }, "pass the record, not a pointer to it");
  if constexpr (detail::HasFields<T>) {
    if (const std::shared_ptr<IJsonDemoder> root = ToJsonDemoderJson(text)) root->Deserialization(TypeOf<T>(), &obj);
  } else {
    ToObject<T>(text);
  }
}

template <class T>
std::shared_ptr<T> FromJson(std::string_view text) {
  return ToObject<T>(text);
}

template <class T>
void FromJson(std::string_view text, T& obj) {
  ToObject(text, obj);
}

// Blank text gives a default T; `{}` is an error.
template <class T>
T FromJson_Struct(std::string_view text) {
  T value{};
  const std::shared_ptr<IJsonDemoder> root = ToJsonDemoderJson(text);
  if (root && !root->Deserialization(TypeOf<T>(), &value)) throw DataException("The JSON text holds no value");
  return value;
}

// Copies a node, record or container into a new T by way of JSON nodes. Null for any other value.
template <class T, class Source>
std::shared_ptr<T> Convert(const Source& value) {
  const std::shared_ptr<IJsonDemoder> node = ToJsonValue(value).AsNode();
  return node ? node->Deserialization<T>() : nullptr;
}

// The same into a record that exists. For any other T the value is only checked.
template <class T, class Source>
void Convert(const Source& value, T& target) {
  static_assert(!requires { *target; }, "pass the record, not a pointer to it");
  if constexpr (detail::HasFields<T>) {
    if (const auto node = ToJsonValue(value).AsNode()) node->Deserialization(TypeOf<T>(), &target);
  } else {
    Convert<T>(value);
  }
}

// Makes the record's null members that are marked QJsonNotNull, as reading would.
template <detail::HasFields T>
void EnsureNotNullLikeDeserialize(T& obj) {
  JsonMapping::InitializeNotNullFields(TypeOf<T>(), &obj, JsonMapping::OnPropertyFailure::Ignore);
}

template <class T>
void EnsureNotNullLikeDeserialize(const std::shared_ptr<T>& obj) {
  if (obj) EnsureNotNullLikeDeserialize(*obj);
}

template <class T>
std::shared_ptr<T> NewLikeDeserialize() {
  auto obj = std::make_shared<T>();
  EnsureNotNullLikeDeserialize(*obj);
  return obj;
}

// A boolean, a number or a character.
bool IsPrimitive(const TypeInfo& type);

}  // namespace sprout::QJsonUtility
