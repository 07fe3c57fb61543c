#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "framework/json/JsonValue.h"

namespace sprout {

// A node of a JSON document: an object or an array.
class IJsonDemoder {
 public:
  virtual ~IJsonDemoder() = default;

  // Compact text. Throws DataException beyond MaxJsonDepth.
  virtual std::string Serialization() const = 0;
  // Reads the node into `obj`, a value of `objectType`: a record keeps what the node does not name, and a container is
  // replaced. Answers false, and leaves `obj` alone, when the node reads as null, as `{}` always does.
  virtual bool Deserialization(const TypeInfo& objectType, void* obj) const = 0;

  // A new T, or null.
  template <class T>
  std::shared_ptr<T> Deserialization() const {
    auto value = std::make_shared<T>();
    return Deserialization(TypeOf<T>(), value.get()) ? value : nullptr;
  }
};

// Named values in the order in which they were added. Asking for a missing key throws std::out_of_range, and for a
// value of the wrong kind DataException.
class JsonObject final : public IJsonDemoder {
 public:
  JsonObject() = default;
  JsonObject(std::span<const JsonValue> values, std::span<const std::string> keys);

  // A key that is there already keeps its place.
  void Put(std::string_view key, JsonValue value) { ObjectDict[key] = std::move(value); }
  // Throws std::invalid_argument when the key is there already.
  void Add(std::string_view key, JsonValue value);
  void Remove(std::string_view key) { ObjectDict.erase(key); }
  void Delete(std::string_view key) { Remove(key); }
  void Clear() { ObjectDict.clear(); }

  int Count() const { return int(ObjectDict.size()); }
  bool ContainsKey(std::string_view key) const { return ObjectDict.contains(key); }
  // Null when there is no such member.
  const JsonValue* Find(std::string_view key) const;
  bool TryGetValue(std::string_view key, JsonValue& value) const;
  // Missing counts as null.
  bool IsNull(std::string_view key) const;
  bool IsJsonObject(std::string_view key) const;
  bool IsJsonArray(std::string_view key) const;

  const JsonValue& GetObject(std::string_view key) const;
  const JsonValue& operator[](std::string_view key) const { return GetObject(key); }
  // Null for a member that is null.
  std::shared_ptr<JsonObject> GetJsonObject(std::string_view key) const;
  std::shared_ptr<JsonArray> GetJsonArray(std::string_view key) const;
  template <class T>
  T GetObject(std::string_view key) const {
    return GetObject(key).As<T>();
  }
  template <class T>
  T GetObject_Safe(std::string_view key) const {
    return IsNull(key) ? T() : GetObject<T>(key);
  }
  template <class T>
  std::shared_ptr<T> ToObject(std::string_view key) const {
    const std::shared_ptr<JsonObject> node = GetJsonObject(key);
    return node ? node->Deserialization<T>() : nullptr;
  }

  std::vector<std::string> Keys() const;
  std::vector<JsonValue> Values() const;
  auto begin() const { return ObjectDict.begin(); }
  auto end() const { return ObjectDict.end(); }

  using IJsonDemoder::Deserialization;
  std::string Serialization() const override;
  bool Deserialization(const TypeInfo& objectType, void* obj) const override;

  OrderedMap<std::string, JsonValue> ObjectDict;
};

// A list of values. The parser leaves numbers and booleans in it as text. A bad index throws std::out_of_range.
class JsonArray final : public IJsonDemoder {
 public:
  // Gives the new count.
  int Add(JsonValue value);
  void Insert(int index, JsonValue value);
  void RemoveAt(int index);
  void Remove(const JsonValue& value);
  void Clear() { ArrayObject.clear(); }

  int Count() const { return int(ArrayObject.size()); }
  // -1 when there is none.
  int IndexOf(const JsonValue& value) const;
  bool Contains(const JsonValue& value) const { return IndexOf(value) >= 0; }
  JsonValue& operator[](int index) { return ArrayObject.at(size_t(index)); }
  const JsonValue& operator[](int index) const { return ArrayObject.at(size_t(index)); }

  // The element as the alternative of JsonValue that it is, with no conversion; past the end, a default T.
  template <class T>
  T Get(int index) const {
    if (index >= Count()) return T();
    const JsonValue& element = (*this)[index];
    if (const T* stored = element.GetIf<T>()) return *stored;
    if (element.IsNull() && !std::is_trivially_copyable_v<T>) return T();
    throw DataException("The JSON element is not of the type asked for");
  }

  auto begin() const { return ArrayObject.begin(); }
  auto end() const { return ArrayObject.end(); }

  using IJsonDemoder::Deserialization;
  std::string Serialization() const override;
  bool Deserialization(const TypeInfo& objectType, void* obj) const override;

  std::vector<JsonValue> ArrayObject;
};

}  // namespace sprout
