/*
 * Holds the state of one entry and passes clicks on its button to the controller by id; the entry
 * itself changes when ChangeState or TurnOffSilently is called.
 */
#include "ui/widgets/choosers/ChooseEntity.h"

namespace sprout {

void ChooseEntity::InitChoose(int id, Callback<int> activeCallback) {
  ChooseIndex = id;
  OnInit();
  ActiveCallback = std::move(activeCallback);
}

void ChooseEntity::ChangeState(bool isOn) {
  // Raised before IsOn is set: these listeners still see the old value, those of
  // OnChangeStateEvent the new one.
  if (isOn) OnSelectEvent.Emit(ChooseIndex);
  IsOn = isOn;
  OnChangeState(isOn);
}

void ChooseEntity::TurnOffSilently() {
  IsOn = false;
  OnChangeState(false);
}

void ChooseEntity::OnSelectClick() {
  if (OnClickHook()) ActiveCallback(ChooseIndex);
}

void ChooseEntity::OnInit() {
  if (!ChooseButton) ChooseButton = GetComponent<Button>();
  if (ChooseButton) {
    // Otherwise a second InitChoose would make one click count twice.
    ChooseButton->Clicked.Clear();
    ChooseButton->Clicked.Add(this, &ChooseEntity::OnSelectClick);
  }
  TurnOffSilently();
}

void ChooseEntity::OnChangeState(bool isOn) {
  OnChangeStateEvent.Emit(isOn);
  if (ChooseObject) ChooseObject->SetActive(isOn);
}

Ref<ChooseEntity> FindChooseEntity(const ChooseEntities& entries, int id) {
  return id >= 0 && id < std::ssize(entries) ? entries[id] : nullptr;
}

}  // namespace sprout
