#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "framework/json/QJsonUtility.h"
#include "framework/saves/SaveHandlers.h"
#include "framework/settings/GameGlobalConfig.h"

namespace sprout {

// What a serializer needs to know of a value's type. A std::string is raw bytes.
struct SavedType {
  bool IsBytes = false;
  std::string (*ToJson)(const void* value) = nullptr;
  std::shared_ptr<void> (*FromJson)(std::string_view text) = nullptr;
  // Nodes that share nothing with the value, whose text is its ToJson.
  JsonValue (*ToNodes)(const void* value) = nullptr;

  template <class T>
  static SavedType Of() {
    return {std::same_as<T, std::string>,
            [](const void* value) { return QJsonUtility::ToJson(*static_cast<const T*>(value)); },
            [](std::string_view text) -> std::shared_ptr<void> { return QJsonUtility::ToObject<T>(text); },
            [](const void* value) { return QJsonUtility::ToJsonValue(*static_cast<const T*>(value)); }};
  }
};

// The bytes of a value as it was when they were asked for. Making them may be left to another thread: they are made of
// a copy, which needs only the serializer that took it.
using SaveSnapshot = std::function<SaveBytes()>;

// Turns values into the bytes of a file, and back.
class ISaveSerializer {
 public:
  virtual ~ISaveSerializer() = default;

  // Nothing for a value that it cannot store.
  template <class T>
  SaveBytes Serialize(const T& value) const {
    return Write(SavedType::Of<T>(), &value);
  }
  // The same bytes, of which the serializer takes only what it must at once.
  template <class T>
  SaveSnapshot Snapshot(const T& value) const {
    return Take(SavedType::Of<T>(), &value);
  }
  // Null for no bytes, and for a document that reads as null. Throws when they are no T.
  template <class T>
  std::shared_ptr<T> Deserialize(const SaveBytes& bytes) const {
    return bytes ? std::static_pointer_cast<T>(Read(SavedType::Of<T>(), *bytes)) : nullptr;
  }

 protected:
  virtual SaveBytes Write(const SavedType& type, const void* value) const = 0;
  virtual std::shared_ptr<void> Read(const SavedType& type, std::string_view bytes) const = 0;
  // By default the bytes themselves.
  virtual SaveSnapshot Take(const SavedType& type, const void* value) const;
};

// Stores a std::string as it is, and nothing else.
class SaveSerializerBytes : public ISaveSerializer {
 protected:
  SaveBytes Write(const SavedType& type, const void* value) const override;
  std::shared_ptr<void> Read(const SavedType& type, std::string_view bytes) const override;
};

// JSON in UTF-8. A snapshot is the value's JSON nodes, which are written as text when the bytes are asked for.
class SaveSerializerJson : public ISaveSerializer {
 protected:
  SaveBytes Write(const SavedType& type, const void* value) const override;
  std::shared_ptr<void> Read(const SavedType& type, std::string_view bytes) const override;
  SaveSnapshot Take(const SavedType& type, const void* value) const override;
};

// JSON that is scrambled against idle editing. It keeps no secret.
class SaveSerializerJsonEncrypt : public ISaveSerializer {
 public:
  // Takes the table from GameSettings, and throws std::runtime_error when that has none that fits.
  SaveSerializerJsonEncrypt();
  explicit SaveSerializerJsonEncrypt(const ScrambleTable& encryptMaps) : _encryptMaps(encryptMaps) {}

  // Its own inverse.
  void Scramble(std::span<char> bytes) const;

 protected:
  SaveBytes Write(const SavedType& type, const void* value) const override;
  std::shared_ptr<void> Read(const SavedType& type, std::string_view bytes) const override;
  SaveSnapshot Take(const SavedType& type, const void* value) const override;

 private:
  ScrambleTable _encryptMaps;
};

// Writes scrambled JSON, and reads plain JSON too. When neither reads, it throws a DataException that tells of both.
class SaveSerializerCommonJson : public SaveSerializerJsonEncrypt {
 public:
  using SaveSerializerJsonEncrypt::SaveSerializerJsonEncrypt;

 protected:
  std::shared_ptr<void> Read(const SavedType& type, std::string_view bytes) const override;
};

}  // namespace sprout
