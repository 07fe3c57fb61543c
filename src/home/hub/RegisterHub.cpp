/*
 * Adds the hub's component types to the registry it is given. ActivityButtonItem and
 * HomeTapExpPanel have no header of their own and come with those of UserInfoActivityRedPoint and
 * HomePanel.
 */
#include "home/hub/RegisterHub.h"

#include "engine/fields/TypeRegistry.h"
#include "home/hub/CommonHubAttrSetter.h"
#include "home/hub/HomePanel.h"
#include "home/hub/HubAttrVisibilityController.h"
#include "home/hub/UserInfoActivityRedPoint.h"
#include "home/hub/UserInfoPanel.h"

namespace sprout {

void RegisterHub(TypeRegistry& types) {
  types.Add<HubAttrVisibilityController>();
  types.Add<CommonHubAttrSetter>();
  types.Add<UserInfoActivityRedPoint>();
  types.Add<ActivityButtonItem>();
  types.Add<UserInfoPanel>();
  types.Add<HomePanel>();
  types.Add<HomeTapExpPanel>();
}

}  // namespace sprout
