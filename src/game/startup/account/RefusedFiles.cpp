/*
 * Moves refused files out of a save's way and remembers those that would not move, so that the
 * next call tries them again.
 */
#include "game/startup/account/RefusedFiles.h"

#include "engine/core/Log.h"
#include "engine/system/Files.h"

namespace sprout {
namespace {

bool TrySetAside(const std::string& path) {
  try {
    if (Files::Exists(path)) Log::Info("[Account] 无法装载的存档已另存为：{}", Files::SetAside(path).string());
    return true;
  } catch (const FileError& error) {
    Log::Error("[Account] 无法装载的存档另存失败，暂不写入该存档：{}", error.what());
    return false;
  }
}

}  // namespace

bool RefusedFiles::SetAside(const std::string& mainPath) {
  std::vector<std::string>& paths = _paths[mainPath];
  // The predicate does the moving: a path that is moved or already gone leaves the list.
  std::erase_if(paths, TrySetAside);
  return paths.empty();
}

bool RefusedFiles::SetAsideAll() {
  bool areAllAside = true;
  for (const auto& [mainPath, paths] : _paths) {
    // A failure does not stop the loop, so the other saves still get their turn.
    if (!SetAside(mainPath)) areAllAside = false;
  }
  return areAllAside;
}

}  // namespace sprout
