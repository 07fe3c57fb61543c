/*
 * Fills the type registry by calling each module's own registration function, then provides the
 * services that the framework looks up. Content names types by way of this registry, so a new
 * module has to be called from here before its types can be used in a layout.
 */
#include "app/RegisterGame.h"

#include "app/FrameworkServices.h"
#include "collection/RegisterCollection.h"
#include "cultivation/RegisterCultivation.h"
#include "devtools/RegisterDevtools.h"
#include "engine/RegisterEngine.h"
#include "framework/RegisterFramework.h"
#include "game/startup/RegisterStartup.h"
#include "home/RegisterHome.h"
#include "idle/RegisterIdle.h"
#include "institute/RegisterInstitute.h"
#include "plants/RegisterPlants.h"
#include "platform/RegisterPlatform.h"
#include "platform/ads/RegisterAds.h"
#include "story/RegisterStory.h"
#include "story/guides/RegisterGuides.h"
#include "story/quests/RegisterQuests.h"
#include "ui/RegisterUi.h"

namespace sprout {

void RegisterGame(TypeRegistry& types) {
  RegisterEngine(types);
  RegisterFramework(types);
  RegisterStartup(types);
  RegisterUi(types);
  RegisterPlatform(types);
  RegisterPlants(types);
  RegisterCultivation(types);
  RegisterInstitute(types);
  RegisterHome(types);
  RegisterCollection(types);
  RegisterQuests(types);
  RegisterIdle(types);
  RegisterStory(types);
  RegisterGuides(types);
  RegisterAds(types);
  RegisterDevtools(types);

  // Adds no types: it puts service objects among the Singletons, so it needs no registry.
  ProvideFrameworkServices();
}

}  // namespace sprout
