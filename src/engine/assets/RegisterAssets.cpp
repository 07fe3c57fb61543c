#include "engine/assets/RegisterAssets.h"

#include "engine/assets/Configuration.h"
#include "engine/assets/Layout.h"
#include "engine/assets/Package.h"
#include "engine/assets/PictureAssets.h"
#include "engine/assets/Theme.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/render/Shader.h"

namespace sprout {
namespace {

std::shared_ptr<Asset> LoadRaw(const AssetSource& source) {
  return std::make_shared<RawAsset>(source.ReadBytes());
}

std::shared_ptr<Asset> LoadConfiguration(const AssetSource& source) {
  return ParseConfiguration(source.ReadBytes(), source.SourceName(), source.GetPackage());
}

std::shared_ptr<Asset> LoadLayout(const AssetSource& source) {
  return Layout::Parse(source.ReadBytes(), source.SourceName(), source.GetPackage());
}

std::shared_ptr<Asset> LoadTheme(const AssetSource& source) {
  return Theme::Parse(source.ReadBytes(), source.SourceName());
}

std::shared_ptr<Asset> LoadShader(const AssetSource& source) {
  return std::make_shared<Shader>(source.ReadBytes());
}

}  // namespace

void RegisterAssets(TypeRegistry& types) {
  for (const char* extension : {".bytes", ".json", ".txt"}) {
    types.AddLoader(extension, LoadRaw);
  }
  types.AddLoader(std::string(ConfigurationExtension), LoadConfiguration);
  types.AddLoader(std::string(Layout::Extension), LoadLayout);
  types.AddLoader(std::string(ExtensionOf(Theme::Path)), LoadTheme);
  types.AddLoader(std::string(PictureExtension), LoadPicture);
  types.AddLoader(std::string(AtlasExtension), LoadAtlas);
  types.AddLoader(".shader", LoadShader);
}

}  // namespace sprout
