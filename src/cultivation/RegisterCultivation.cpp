/*
 * Hands one registry to the register function of each cultivation area in turn, from the run
 * engine and cards to the result playback. It holds no state and gets no result back from the
 * calls; the registry passed by reference is all that they share here.
 */
#include "cultivation/RegisterCultivation.h"

#include "cultivation/cardkit/RegisterCardKit.h"
#include "cultivation/engine/RegisterRunEngine.h"
#include "cultivation/phases/RegisterPhases.h"
#include "cultivation/protocols/RegisterProtocolViews.h"
#include "cultivation/reveals/RegisterReveals.h"
#include "cultivation/screens/archive/RegisterArchive.h"
#include "cultivation/screens/guide/RegisterGuideScreens.h"
#include "cultivation/screens/hud/RegisterRunHud.h"
#include "cultivation/screens/run/RegisterRunScreen.h"
#include "cultivation/screens/settlement/RegisterSettlementScreen.h"
#include "cultivation/screens/strategy/RegisterStrategyScreens.h"
#include "cultivation/screens/strategy/hud/RegisterResultHud.h"
#include "cultivation/screens/strategy/playback/RegisterResultPlayback.h"
#include "cultivation/strategy/catalogue/screens/RegisterCatalogueScreens.h"
#include "cultivation/upgrade/RegisterUpgrade.h"

namespace sprout {

// A new area needs both its include above and a call here, since including the header registers
// nothing.
void RegisterCultivation(TypeRegistry& types) {
  RegisterRunEngine(types);
  RegisterCardKit(types);
  RegisterProtocolViews(types);
  RegisterReveals(types);
  RegisterArchive(types);
  RegisterGuideScreens(types);
  // The run screen's seedling and roulette views, chip badge and entry locks.
  RegisterPhases(types);
  RegisterRunHud(types);
  RegisterUpgrade(types);
  // The run screen.
  RegisterRunScreen(types);
  RegisterSettlementScreen(types);
  RegisterStrategyScreens(types);
  // The result HUD and playback sit in folders below the strategy screens, but each has its own
  // call here.
  RegisterResultHud(types);
  RegisterCatalogueScreens(types);
  // The result screen's slots and flavour rules.
  RegisterResultPlayback(types);
}

}  // namespace sprout
