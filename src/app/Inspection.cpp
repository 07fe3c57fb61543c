#include "app/Inspection.h"

#include "engine/core/NotBuilt.h"

namespace sprout::Inspection {

std::vector<std::string> OpenPanels() {
  NotBuilt();
  return {};
}

std::string FocusedPanel() {
  NotBuilt();
  return {};
}

std::string GameDocument() {
  NotBuilt();
  return "{}";
}

std::string SystemDocument() {
  NotBuilt();
  return "{}";
}

}  // namespace sprout::Inspection
