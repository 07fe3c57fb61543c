/*
 * Sets a stage and reaches through the engine's singletons, so that tests ask the live views and
 * the loaded configuration.
 */
#include "support/PanelTest.h"

#include "game/startup/assets/AssetManager.h"
#include "playtest/Sight.h"
#include "support/Content.h"
#include "ui/view/config/ViewConfigs.h"

namespace sprout {

PanelTest::PanelTest() {
  BuildNodes(R"(<Use template="parts/DeveloperStage"/>)");
}

std::vector<std::string> PanelTest::AllTables() {
  using Config = SW_Addressable_ViewConfig;
  return AssetManager::Instance()->LoadAlwaysAsset<Config>(Config::GameConfigPath)->Tables();
}

Node& PanelTest::NodeOf(std::string_view table, std::string_view name) {
  // The search starts at this panel's own root, so a node of the same name in another panel is not
  // found.
  return *Views().GetView(table)->GetNode().FindDescendant(name);
}

std::vector<std::string> PanelTest::ShownTexts() {
  std::vector<std::string> texts;
  std::ranges::transform(SeeTexts(), std::back_inserter(texts), &SeenText::Text);
  return texts;
}

}  // namespace sprout
