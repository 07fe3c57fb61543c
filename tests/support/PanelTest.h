#pragma once

#include "support/EngineTest.h"
#include "ui/view/UIManager.h"
#include "ui/view/events/EventManager.h"

namespace sprout {

// An engine with the game's cameras, canvases and view configuration, in which any panel can be opened.
class PanelTest : public EngineTest {
 protected:
  // Long enough for a panel to arrive or leave.
  static constexpr double MotionSeconds = 0.4;

  PanelTest();

  static SW_Controller& Views() { return *UIManager::Instance(); }
  static SW_UIEventManager& Bus() { return *EventManager::Instance(); }
  // Of the game's view configuration.
  static std::vector<std::string> AllTables();
  // The first node of that name in the panel. Throws when there is none.
  static Node& NodeOf(std::string_view table, std::string_view name);
  // Every text that can be seen, back to front and without tags.
  static std::vector<std::string> ShownTexts();
};

}  // namespace sprout
