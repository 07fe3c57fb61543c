#pragma once

#include "engine/assets/Layout.h"
#include "engine/scene/Component.h"

namespace sprout {

// Marks the root of a template as a ready-made piece for panels.
class CustomUIConnector : public Component {};

// A ready-made piece, with a CustomUIConnector on its root.
struct CustomUIConfig {
  std::shared_ptr<Layout> Template;
  std::string Name;
  std::string Description;

  FIELDS(CustomUIConfig, Template, Name, Description)
};

// A panel to start from, with a SW_ModuleConnector on its root.
struct CustomUIPanelConfig {
  std::shared_ptr<Layout> Template;
  std::string Name;
  std::string Description;

  FIELDS(CustomUIPanelConfig, Template, Name, Description)
};

// Defaults for tools that author panels. The running game never reads it.
class SW_GlobalSetting : public Asset {
 public:
  std::string NameSpacePath = "View";
  std::string FilePath = "Scripts/View";
  std::string PrefabsPath = "Resources/View";
  std::string AbstractClass = "SorbetView.SW_AbstractModule";
  std::string AssemblyName = "game";
  std::vector<CustomUIConfig> CustomUIConfigs;
  std::vector<CustomUIPanelConfig> CustomPanelConfigs;

  FIELDS(SW_GlobalSetting, NameSpacePath, FilePath, PrefabsPath, AbstractClass, AssemblyName, CustomUIConfigs,
         CustomPanelConfigs)
};

}  // namespace sprout
