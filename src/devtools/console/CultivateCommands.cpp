#include "devtools/console/GMCommands.h"
#include "engine/core/NotBuilt.h"

namespace sprout {

std::string GMCommands::SimulateCultivateFlow(CommandArgs /*args*/) {
  NotBuilt();
  return {};
}

std::string GMCommands::ClearPlant(CommandArgs /*args*/) {
  NotBuilt();
  return {};
}

std::string GMCommands::PlantSet(CommandArgs /*args*/) {
  NotBuilt();
  return {};
}

std::string GMCommands::ForceProtocolChip(CommandArgs /*args*/) {
  NotBuilt();
  return {};
}

}  // namespace sprout
