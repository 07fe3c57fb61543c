/*
 * Adds the guide steps, triggers, listener and panels to the given type registry.
 */
#include "story/guides/RegisterGuides.h"

#include "engine/fields/TypeRegistry.h"
#include "story/guides/AutoGuideListener.h"
#include "story/guides/CommonGuidePanel.h"
#include "story/guides/GuideNode.h"
#include "story/guides/GuideTriggers.h"

namespace sprout {

void RegisterGuides(TypeRegistry& types) {
  types.Add<GuideNode, GuideNode_Button, GuideNode_TipWindow, GuideNode_CGPage, GuideNode_Animation>();
  // BaseGuideTrigger is left out: its pure virtual methods mean that no object of exactly that
  // type can exist.
  types.Add<ScreenTouchTrigger, PlantV3GuideScreenTouchTrigger, AutoGuideListener>();
  types.Add<CommonGuidePanel, GuidePanel>();
}

}  // namespace sprout
