/*
 * Listens to the chooser, remembers the id of the entity selected last, and shows the marker that
 * belongs to it.
 */
#include "ui/panels/ChoicePanel.h"

namespace sprout {
namespace {

constexpr int EvaluateChoice = 0;
constexpr int BagChoice = 1;

}  // namespace

void ChoicePanel::Init() {
  ShowMarkers(false, false);
  if (!chooseController) return;
  // Set before the refresh, so that a selection reported during it is not missed.
  chooseController->OnSelect = {this, &ChoicePanel::OnChooseEntitySelected};
  chooseController->RefreshChoose();
}

void ChoicePanel::OnChooseEntitySelected(Ref<ChooseEntity> entity) {
  if (!entity) return;
  const int choice = entity->ChooseID();
  _selectedChoice = choice;
  // Another id is remembered too, but leaves the markers unchanged.
  if (choice == EvaluateChoice || choice == BagChoice) ShowMarkers(choice == EvaluateChoice, choice == BagChoice);
}

void ChoicePanel::OnDestroy() {
  // A handler that someone else has since set is left in place.
  if (chooseController && chooseController->OnSelect.IsOwnedBy(this)) chooseController->OnSelect = nullptr;
}

void ChoicePanel::ShowMarkers(bool evaluate, bool bag) {
  if (evaluateSelect) evaluateSelect->SetActive(evaluate);
  if (bagSelect) bagSelect->SetActive(bag);
}

}  // namespace sprout
