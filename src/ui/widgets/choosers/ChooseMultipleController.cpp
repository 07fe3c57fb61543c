/*
 * Lets several entries be on up to a limit, or a single one. A click enters at
 * ActiveChooseWithBtn, which reports it and passes it to ActiveChoose and so to SelectChoose.
 * Successful selections end in RefreshSelectList, whose list also supplies the count that the
 * limit is tested against.
 */
#include "ui/widgets/choosers/ChooseMultipleController.h"

namespace sprout {

void ChooseMultipleController::Awake() {
  if (IsAutoRefresh) RefreshChoose();
}

void ChooseMultipleController::Adopt(ChooseEntities entries) {
  mChooseDict.clear();
  for (int id = 0; id < std::ssize(entries); ++id) {
    mChooseDict.push_back(entries[id]);
    entries[id]->InitChoose(id, {this, &ChooseMultipleController::ActiveChooseWithBtn});
    OnInited(entries[id]);
  }
  RefreshSelectList();
}

Ref<ChooseEntity> ChooseMultipleController::ActiveChoose(int id) {
  const Ref<ChooseEntity> entry = FindChooseEntity(mChooseDict, id);
  // With IsSingleChoose, SelectChoose answers true even for an unknown id, after turning all
  // entries off, so the entry is tested too.
  if (SelectChoose(id) && entry) OnSelect(entry);
  return entry;
}

void ChooseMultipleController::ActiveChooseWithBtn(int id) {
  if (const Ref<ChooseEntity> entry = FindChooseEntity(mChooseDict, id)) OnClickChoose(entry);
  if (!IsReadonlyHandler) ActiveChoose(id);
}

bool ChooseMultipleController::SelectChoose(int index) {
  if (IsSingleChoose) {
    SelectSingle(index);
  } else {
    const Ref<ChooseEntity> entry = FindChooseEntity(mChooseDict, index);
    if (!entry) return false;
    // Only turning on is limited: with a maximum of 2 and two on, a third is refused, but either
    // of the two can still be turned off.
    if (!entry->IsOn && ChooseSelectCount() >= ChooseMaxCount()) {
      OnClickInvalidChooseEntity(entry);
      return false;
    }
    entry->ChangeState(!entry->IsOn);
  }
  RefreshSelectList();
  return true;
}

// The others are all off before the chosen one reports, so that its listeners see the group as it will be.
void ChooseMultipleController::SelectSingle(int index) {
  for (int id = 0; id < ChooseCount(); ++id) {
    if (id != index && mChooseDict[id]) mChooseDict[id]->TurnOffSilently();
  }
  if (const Ref<ChooseEntity> entry = FindChooseEntity(mChooseDict, index)) {
    entry->ChangeState(!IsCanCancelSelect || !entry->IsOn);
  }
}

void ChooseMultipleController::UnActiveAll() {
  // Walks a copy, since listeners may change mChooseDict on the way.
  for (const Ref<ChooseEntity>& entry : ChooseEntities(mChooseDict)) {
    if (entry && entry->IsOn) entry->TurnOffSilently();
  }
  RefreshSelectList();
}

void ChooseMultipleController::RefreshSelectList() {
  // Filtering the whole list keeps the order of ids. The callback below runs even if the selection
  // is the same as before.
  _curChooseList = mChooseDict;
  std::erase_if(_curChooseList, [](const Ref<ChooseEntity>& entry) { return !entry || !entry->IsOn; });
  OnChangeSelectList();
}

}  // namespace sprout
