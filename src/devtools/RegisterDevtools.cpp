/*
 * Gathers the registration of the developer scenes, the console and the effect and widget pages
 * behind one call. Each area registers its own types with the same registry, which is passed on
 * from one to the next. A new area needs both its include and its call here to be registered along
 * with the rest.
 */
#include "devtools/RegisterDevtools.h"

#include "devtools/cards/RegisterCardsScene.h"
#include "devtools/console/RegisterConsole.h"
#include "devtools/effects/RegisterEffectPages.h"
#include "devtools/gallery/RegisterGallery.h"
#include "devtools/lists/RegisterListsScene.h"
#include "devtools/nimbo/RegisterNimboScene.h"
#include "devtools/panels/RegisterPanelsScene.h"
#include "devtools/plants/RegisterPlantsScene.h"
#include "devtools/quests/RegisterQuestsScene.h"
#include "devtools/skills/RegisterSkillsScene.h"
#include "devtools/story/RegisterStoryScene.h"
#include "devtools/strategy/RegisterStrategyScene.h"
#include "devtools/widgets/RegisterWidgetPages.h"

namespace sprout {

void RegisterDevtools(TypeRegistry& types) {
  RegisterCardsScene(types);
  RegisterConsole(types);
  RegisterEffectPages(types);
  RegisterGallery(types);
  RegisterListsScene(types);
  RegisterNimboScene(types);
  RegisterPanelsScene(types);
  RegisterSkillsScene(types);
  RegisterPlantsScene(types);
  RegisterStoryScene(types);
  RegisterStrategyScene(types);
  RegisterQuestsScene(types);
  RegisterWidgetPages(types);
}

}  // namespace sprout
