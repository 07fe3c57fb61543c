/*
 * Describes where a kind of save lives, what its files are called, and which handler and
 * serializer treat them. CreateConfig fills in defaults that the two setters can replace, and the
 * accessors throw std::logic_error while a part is null. Replacing a handler disposes the old one,
 * which copies of the configuration may still share.
 */
#include "framework/saves/SaveConfig.h"

#include <fmt/format.h>

#include "engine/core/Utf.h"
#include "framework/utility/FileHelper.h"

namespace sprout {

int32_t TextHash(std::string_view text) {
  constexpr uint32_t Seed = 5381;
  constexpr uint32_t StepFactor = 33;
  constexpr uint32_t OddFactor = 1566083941;

  // One for the units at even positions, and one for those at odd ones.
  uint32_t hashes[] = {Seed, Seed};
  const std::u16string units = ToUtf16(text);
  for (size_t index = 0; index < units.size() && units[index] != 0; ++index) {
    uint32_t& hash = hashes[index % 2];
    // The unsigned arithmetic wraps modulo 2^32. For "a" the even hash goes from 5381 to 177573 ^
    // 97 = 177604, while the odd one stays 5381.
    hash = (hash * StepFactor) ^ units[index];
  }
  return int32_t(hashes[0] + hashes[1] * OddFactor);
}

SaveConfig SaveConfig::CreateConfig(std::string rootPath, bool hasHashName) {
  SaveConfig config;
  config.hasHashName = hasHashName;
  config.RootPath = rootPath.empty() ? FileHelper::RootPath() + "/save" : std::move(rootPath);
  config.SetDataHandler(std::make_shared<SaveHandlerFileStream>());
  config.SetSerializer(std::make_shared<SaveSerializerCommonJson>());
  return config;
}

SaveConfig& SaveConfig::SetDataHandler(std::shared_ptr<ISaveHandler> handler) {
  // The old handler has to be disposed before the pointer to it is overwritten.
  Release();
  _saveHandler = std::move(handler);
  if (_saveHandler) _saveHandler->Init();
  return *this;
}

SaveConfig& SaveConfig::SetSerializer(std::shared_ptr<ISaveSerializer> serializer) {
  _saveSerializer = std::move(serializer);
  return *this;
}

ISaveHandler& SaveConfig::Handler() const {
  if (!_saveHandler) throw std::logic_error("The save configuration has no handler");
  return *_saveHandler;
}

const ISaveSerializer& SaveConfig::Serializer() const {
  if (!_saveSerializer) throw std::logic_error("The save configuration has no serializer");
  return *_saveSerializer;
}

void SaveConfig::Release() {
  // The pointer is kept, so Handler still returns the disposed handler afterwards.
  if (_saveHandler) _saveHandler->Dispose();
}

std::string SaveConfig::HashName(std::string_view kind, std::string_view table) const {
  if (!hasHashName) return fmt::format("{}_{}", kind, table);
  // The hashed text joins both parts without the underscore, and the name is the signed hash in
  // decimal, so it may begin with a minus.
  return std::to_string(TextHash(std::string(kind).append(table)));
}

}  // namespace sprout
