/*
 * Sets up assets and audio for the widget scene, then keeps the pages in step with the tabs.
 */
#include "devtools/widgets/WidgetShow.h"

#include "game/startup/assets/DefaultPackage.h"
#include "game/startup/audio/AudioManager.h"

namespace sprout {

void WidgetShow::Start() {
  UseShippedPackage();
  AudioManager::Instance()->InitWithoutAccount();
  // Set before the refresh, so that the choice it reports shows a page.
  _tabs->OnSelect = {this, &WidgetShow::ShowPage};
  _tabs->RefreshChoose();
}

void WidgetShow::ShowPage(Ref<ChooseEntity> tab) {
  for (int index = 0; index < std::ssize(_pages); ++index) {
    // Tabs and pages match by index.
    _pages[index]->SetActive(index == tab->ChooseIndex);
  }
}

}  // namespace sprout
