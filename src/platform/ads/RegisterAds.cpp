/*
 * Adds the ad configuration and the local ad panel to the registry.
 */
#include "platform/ads/RegisterAds.h"

#include "platform/ads/ADConfig.h"
#include "platform/ads/LocalAdPanel.h"

namespace sprout {

void RegisterAds(TypeRegistry& types) {
  types.Add<ADConfig, LocalAdPanel>();
}

}  // namespace sprout
