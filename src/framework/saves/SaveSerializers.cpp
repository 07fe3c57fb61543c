/*
 * Turns values into raw, plain JSON or scrambled JSON bytes, and back, through the function
 * pointers of SavedType. Writing scrambles the finished text, and reading unscrambles before it
 * parses. The JSON snapshots copy the value into nodes at once and leave the text, and any
 * scrambling, to the later call.
 */
#include "framework/saves/SaveSerializers.h"

#include <fmt/format.h>

#include "engine/core/TypeName.h"
#include "engine/core/Utf.h"

namespace sprout {
namespace {

ScrambleTable TableOfSettings() {
  const std::shared_ptr<GameGlobalConfig> settings = GameGlobalConfig::Instance();
  if (!settings) throw std::runtime_error("Saves need EncryptMaps from GameSettings, which could not be loaded");
  return settings->GetScrambleTable();
}

std::string Describe(const std::exception& error) {
  return fmt::format("{}:{}", TypeName(typeid(error)), error.what());
}

}  // namespace

SaveSnapshot ISaveSerializer::Take(const SavedType& type, const void* value) const {
  // Written now and not in the lambda, since the value may have changed or gone by the time of the
  // call.
  return [bytes = Write(type, value)] { return bytes; };
}

SaveBytes SaveSerializerBytes::Write(const SavedType& type, const void* value) const {
  return type.IsBytes ? SaveBytes(*static_cast<const std::string*>(value)) : std::nullopt;
}

std::shared_ptr<void> SaveSerializerBytes::Read(const SavedType& type, std::string_view bytes) const {
  if (!type.IsBytes) throw std::invalid_argument("Raw bytes can be read only into a string");
  return std::make_shared<std::string>(bytes);
}

SaveBytes SaveSerializerJson::Write(const SavedType& type, const void* value) const {
  return type.ToJson(value);
}

std::shared_ptr<void> SaveSerializerJson::Read(const SavedType& type, std::string_view bytes) const {
  return type.FromJson(ToValidUtf8(bytes));
}

SaveSnapshot SaveSerializerJson::Take(const SavedType& type, const void* value) const {
  return [nodes = type.ToNodes(value)] { return SaveBytes(QJsonUtility::ToJson(nodes)); };
}

SaveSerializerJsonEncrypt::SaveSerializerJsonEncrypt() : _encryptMaps(TableOfSettings()) {}

void SaveSerializerJsonEncrypt::Scramble(std::span<char> bytes) const {
  // Mirrored bytes are swapped and XORed with one mask, so a second pass restores both. Of 5
  // bytes, 0 pairs with 4 and 1 with 3, while byte 2 stays as it is. From index 13 the masks
  // repeat.
  for (size_t index = 0; index < bytes.size() / 2; ++index) {
    const auto mask = char(_encryptMaps[index % _encryptMaps.size()]);
    char& front = bytes[index];
    char& back = bytes[bytes.size() - 1 - index];
    std::swap(front, back);
    front ^= mask;
    back ^= mask;
  }
}

SaveBytes SaveSerializerJsonEncrypt::Write(const SavedType& type, const void* value) const {
  std::string bytes = type.ToJson(value);
  Scramble(bytes);
  return bytes;
}

SaveSnapshot SaveSerializerJsonEncrypt::Take(const SavedType& type, const void* value) const {
  // Holds this for the table, so the serializer must outlive the snapshot.
  return [this, nodes = type.ToNodes(value)] {
    std::string bytes = QJsonUtility::ToJson(nodes);
    Scramble(bytes);
    return SaveBytes(std::move(bytes));
  };
}

std::shared_ptr<void> SaveSerializerJsonEncrypt::Read(const SavedType& type, std::string_view bytes) const {
  std::string text(bytes);
  // Must come before ToValidUtf8, as scrambled bytes need not be UTF-8 and a repair could alter
  // them.
  Scramble(text);
  return type.FromJson(ToValidUtf8(text));
}

std::shared_ptr<void> SaveSerializerCommonJson::Read(const SavedType& type, std::string_view bytes) const {
  // Stays a bare colon when the plain read gives null without throwing, which also leads on to the
  // scrambled read.
  std::string plainError = ":";
  try {
    if (auto value = type.FromJson(QJsonUtility::NormalizeJsonInput(ToValidUtf8(bytes)))) return value;
  } catch (const std::exception& error) {
    plainError = Describe(error);
  }
  try {
    return SaveSerializerJsonEncrypt::Read(type, bytes);
  } catch (const std::exception& error) {
    std::throw_with_nested(DataException(
        fmt::format("Save deserialize failed. PlainError={}; EncryptedError={}", plainError, Describe(error))));
  }
}

}  // namespace sprout
