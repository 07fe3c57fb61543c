/*
 * Adds the manifest, configuration and component types of the game's assets to the given registry
 * in one call.
 */
#include "game/startup/assets/RegisterGameAssets.h"

#include "engine/fields/TypeRegistry.h"
#include "game/startup/assets/GameConstConfig.h"
#include "game/startup/assets/PackageHelpers.h"

namespace sprout {

void RegisterGameAssets(TypeRegistry& types) {
  types.Add<BuildinFileManifest, GameConstConfig, PanelManifest, SpriteAtlasLoader>();
}

}  // namespace sprout
