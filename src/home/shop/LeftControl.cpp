/*
 * Turns a choice among the shop's tabs into lit markers and an OnSelect signal carrying the tab's
 * name.
 */
#include "home/shop/LeftControl.h"

#include "engine/flow/Waits.h"

namespace sprout {

void LeftControl::Init() {
  // Hooked up before anything is selected, so the first automatic choice also lights its markers
  // and is announced.
  ChooseController->OnSelect = {this, &LeftControl::OnCategorySelected};
  ChooseController->RefreshChoose();
  SelectFirstNextFrame();
}

Task<> LeftControl::SelectFirstNextFrame() {
  co_await NextFrame();
  // The tabs may have been destroyed during the one-frame wait.
  if (IsDestroyed() || !ChooseController) co_return;
  ChooseController->ActiveChoose(0);
}

void LeftControl::OnCategorySelected(Ref<ChooseEntity> entity) {
  for (const Ref<Node>& marker :
       {ToolSelect, ToolIconSelect, MoneySelect, MoneyIconSelect, DecorationSelect, DecorationIconSelect}) {
    marker->SetActive(false);
  }
  // A null entity gives an empty name: all markers stay off, yet the signal still goes out.
  const std::string name = entity ? entity->GetNode().Name() : std::string();
  if (name == "Tool") {
    ToolIconSelect->SetActive(true);
    ToolSelect->SetActive(true);
  } else if (name == "Money") {
    MoneyIconSelect->SetActive(true);
    MoneySelect->SetActive(true);
  } else if (name == "Decoration") {
    DecorationIconSelect->SetActive(true);
    DecorationSelect->SetActive(true);
  }
  OnSelect.Emit(name);
}

}  // namespace sprout
