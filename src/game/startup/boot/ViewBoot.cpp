/*
 * Brings up the package, audio, canvases and view configuration in turn, then opens the listed
 * panels, which therefore come last.
 */
#include "game/startup/boot/ViewBoot.h"

#include "engine/assets/Packages.h"
#include "game/startup/assets/AssetManager.h"
#include "game/startup/assets/DefaultPackage.h"
#include "game/startup/audio/AudioManager.h"
#include "ui/view/UIManager.h"
#include "ui/view/config/ViewConfigs.h"

namespace sprout {

void ViewBoot::Awake() {
  // A default package that is already set is left in place.
  if (!Packages::Get().Default()) UseShippedPackage();
  AudioManager::Instance()->InitWithoutAccount();
  UIManager::BindSceneCanvases();
  SW_Controller& controller = *UIManager::Instance();
  controller.AddConfig(
      AssetManager::Instance()->LoadAlwaysAsset<SW_Addressable_ViewConfig>(SW_Addressable_ViewConfig::GameConfigPath));
  controller.PerLoadView();
  for (const std::string& table : _open) {
    controller.OpenView(table);
  }
}

}  // namespace sprout
