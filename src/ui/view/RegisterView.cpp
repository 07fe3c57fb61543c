/*
 * Adds the component types and the configuration types of the view layer to the registry it is
 * given, in two groups, and keeps no state.
 */
#include "ui/view/RegisterView.h"

#include "engine/fields/TypeRegistry.h"
#include "ui/view/CanvasNode.h"
#include "ui/view/SW_ModuleConnector.h"
#include "ui/view/config/SW_GlobalSetting.h"
#include "ui/view/config/ViewConfigs.h"
#include "ui/view/helpers/PanelMotion.h"

namespace sprout {

void RegisterView(TypeRegistry& types) {
  types.Add<CanvasNode, CustomUIConnector, PanelMotion, SW_ModuleConnector>();
  types.Add<SW_Addressable_ViewConfig, SW_GlobalSetting, SW_Resource_ViewConfig, SW_ViewConfig>();
}

}  // namespace sprout
