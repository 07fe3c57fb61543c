/*
 * Keeps one choice among entries numbered by their place in the list. Adopt numbers them and gives
 * each ActiveChoose as its click callback; a click comes back as an id, SelectChoose switches the
 * entries, and OnSelect follows if that succeeded.
 */
#include "ui/widgets/choosers/ChooseController.h"

namespace sprout {

void ChooseController::Start() {
  if (IsAutoRefresh) RefreshChoose();
}

void ChooseController::Adopt(ChooseEntities entries) {
  _mCurChooseId = NoChoice;
  mChooseDict.clear();
  for (int id = 0; id < std::ssize(entries); ++id) {
    mChooseDict.push_back(entries[id]);
    entries[id]->InitChoose(id, {this, &ChooseController::ActiveChoose});
    OnInited(entries[id]);
  }
  if (IsAutoFirstSelect) ActiveChoose(0);
}

void ChooseController::ActiveChoose(int id) {
  if (SelectChoose(id)) OnSelect(GetChoose(id));
}

bool ChooseController::SelectChoose(int index) {
  if (const Ref<ChooseEntity> entry = GetChoose(index)) OnClickChoose(entry);
  // Looked up again, because the click callback may have changed the list.
  if (IsReadonlyHandler || !GetChoose(index)) return false;
  // Set before the entries change, so that their listeners already find the new CurChoose.
  _mCurChooseId = index;
  for (int id = 0; id < std::ssize(mChooseDict); ++id) {
    if (const Ref<ChooseEntity> entry = mChooseDict[id]) entry->ChangeState(id == index);
  }
  return true;
}

void ChooseController::UnSelectAll() {
  for (const Ref<ChooseEntity>& entry : ChooseEntities(mChooseDict)) {
    if (entry) entry->TurnOffSilently();
  }
}

void ChooseController::ClearChooseEntity() {
  for (const Ref<ChooseEntity>& entry : std::exchange(mChooseDict, {})) {
    if (entry) entry->GetNode().Destroy();
  }
  _mCurChooseId = NoChoice;
}

}  // namespace sprout
