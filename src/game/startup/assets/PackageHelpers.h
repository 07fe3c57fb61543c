#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace sprout {

// Answers Packages::AtlasRequested from the default package, and keeps those atlases loaded while it lives.
class SpriteAtlasLoader : public Component {
 public:
  // `callback` is not called when the location does not load, and is given null when that is no atlas.
  void RequestAtlas(const std::string& atlasName, const Callback<std::shared_ptr<SpriteAtlas>>& callback);

 protected:
  void Awake() override;
  void OnDestroy() override { _loaded.clear(); }

 private:
  std::map<std::string, AssetHandle> _loaded;
};

// Names the atlases that are loaded together with its panel.
class PanelManifest : public Component {
 public:
  std::vector<std::shared_ptr<SpriteAtlas>> ReferencesAtlas;

  FIELDS_DERIVED(PanelManifest, Component, ReferencesAtlas)
};

// A switch for diagnosis: logs the start and the end of every operation on a package.
namespace OperationMonitor {

void RegisterOperationCallback();
void OperationStartCallback(std::string_view packageName, std::string_view operation);
void OperationFinishCallback(std::string_view packageName, std::string_view operation);

}  // namespace OperationMonitor

// Describes the files that are shipped inside the application.
class BuildinFileManifest : public Asset {
 public:
  struct Element {
    std::string PackageName;
    std::string FileName;
    std::string FileCRC32;

    FIELDS(Element, PackageName, FileName, FileCRC32)
  };

  std::vector<Element> BuildinFiles;

  FIELDS(BuildinFileManifest, BuildinFiles)
};

}  // namespace sprout
