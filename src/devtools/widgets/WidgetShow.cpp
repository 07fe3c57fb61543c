#include "devtools/widgets/WidgetShow.h"

namespace sprout {

void WidgetShow::Start() {
  _tabs->OnSelect = {this, &WidgetShow::ShowPage};
  _tabs->RefreshChoose();
  const Callback<> click{this, [this] { _click->Play(); }};
  for (const Ref<Button>& button : GetNode().GetComponentsInChildren<Button>(Search::IncludeInactive)) {
    // A chooser drops its buttons' listeners.
    if (const Ref<ChooseEntity> entry = button->GetComponent<ChooseEntity>()) {
      entry->OnSelectEvent.Add(this, [click](int) { click(); });
    } else {
      button->Clicked.Add(click);
    }
  }
}

void WidgetShow::ShowPage(Ref<ChooseEntity> tab) {
  for (int index = 0; index < std::ssize(_pages); ++index) {
    _pages[index]->SetActive(index == tab->ChooseIndex);
  }
}

}  // namespace sprout
