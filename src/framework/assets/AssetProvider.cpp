/*
 * Looks the provider up in Singletons at each call and throws when there is none, so callers
 * always get a usable reference.
 */
#include "framework/assets/AssetProvider.h"

#include <stdexcept>

#include "engine/core/Singletons.h"

namespace sprout {

AssetProvider& AssetProvider::Get() {
  AssetProvider* provider = Singletons::Find<AssetProvider>();
  if (!provider) throw std::logic_error("Assets were asked for before an AssetProvider was chosen");
  return *provider;
}

}  // namespace sprout
