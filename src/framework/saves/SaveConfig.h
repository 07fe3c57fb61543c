#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/saves/SaveHandlers.h"
#include "framework/saves/SaveSerializers.h"

namespace sprout {

// Over the text's UTF-16 units, up to the first U+0000. Stored files are named by it, so it never changes.
int32_t TextHash(std::string_view text);

// Where and how one kind of save is stored. Copies share their handler and serializer.
class SaveConfig {
 public:
  // With the plain handler and the tolerant serializer. An empty root is the folder "save" within the data folder.
  static SaveConfig CreateConfig(std::string rootPath, bool hasHashName);

  SaveConfig& SetDataHandler(std::shared_ptr<ISaveHandler> handler);
  SaveConfig& SetSerializer(std::shared_ptr<ISaveSerializer> serializer);
  ISaveHandler& Handler() const;
  const ISaveSerializer& Serializer() const;
  void Release();

  // The name of a table's file. `kind` is the enumerator's name.
  std::string HashName(std::string_view kind, std::string_view table) const;

  bool hasHashName = true;
  // Without a slash at its end.
  std::string RootPath;

 private:
  std::shared_ptr<ISaveHandler> _saveHandler;
  std::shared_ptr<ISaveSerializer> _saveSerializer;
};

}  // namespace sprout
