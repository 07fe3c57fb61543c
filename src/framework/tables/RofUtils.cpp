#include "framework/tables/RofUtils.h"

#include <fmt/format.h>

#include "engine/assets/AssetSource.h"
#include "engine/core/Singletons.h"
#include "framework/assets/AssetProvider.h"

namespace sprout::RofUtils {
namespace {

struct TableFolder {
  std::string Path = "Config/Rof";
};

void Fill(const RofSlot& slot, void* target, const std::string& path) {
  AssetHandle handle = AssetProvider::Get().Request(path);
  const std::shared_ptr<RawAsset> file = handle.Get<RawAsset>();
  if (!file) throw TableError("The table cannot be loaded: " + handle.LastError());
  slot.Construct(target, file->Bytes);
}

}  // namespace

const std::string& ConfigPath() {
  return Singletons::Get<TableFolder>().Path;
}

void SetConfigPath(std::string path) {
  Singletons::Get<TableFolder>().Path = std::move(path);
}

std::string PathOf(const RofSlot& slot) {
  return fmt::format("{}/{}.bytes", ConfigPath(), slot.Path.TxtName);
}

void SetRofValue(std::span<const RofSlot> slots, void* target) {
  for (const RofSlot& slot : slots) {
    const std::string path = PathOf(slot);
    try {
      Fill(slot, target, path);
    } catch (const TableError& error) {
      throw TableError(fmt::format("{}: {}", path, error.what()));
    }
    AssetProvider::Get().Unload(path);
  }
}

}  // namespace sprout::RofUtils
