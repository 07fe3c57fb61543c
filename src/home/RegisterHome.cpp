/*
 * Registers the types of every home feature by handing one registry to each feature's own function
 * in turn. It keeps no state; a new home feature joins by adding its call here.
 */
#include "home/RegisterHome.h"

#include "home/heat/RegisterHeat.h"
#include "home/hub/RegisterHub.h"
#include "home/news/RegisterNews.h"
#include "home/panels/RegisterHomePanels.h"
#include "home/settings/RegisterHomeSettings.h"
#include "home/shop/RegisterShop.h"
#include "home/signin/RegisterSignIn.h"
#include "home/unlock/RegisterUnlock.h"

namespace sprout {

void RegisterHome(TypeRegistry& types) {
  RegisterHub(types);
  RegisterHomePanels(types);
  RegisterUnlock(types);
  // The daily features.
  RegisterHeat(types);
  RegisterSignIn(types);
  RegisterNews(types);
  RegisterShop(types);
  RegisterHomeSettings(types);
}

}  // namespace sprout
