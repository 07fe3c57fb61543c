#pragma once

#include "ui/widgets/choosers/ChooseEntity.h"

namespace sprout {

// A group of entries of which several may be on, or one that may be turned off again.
class ChooseMultipleController : public Component {
 public:
  // Refreshes itself on waking.
  bool IsAutoRefresh = false;
  bool IsSingleChoose = false;
  // With IsSingleChoose: choosing the entry that is on turns it off.
  bool IsCanCancelSelect = false;
  // Clicks are reported and change nothing; ActiveChoose still selects.
  bool IsReadonlyHandler = false;
  Callback<Ref<ChooseEntity>> OnSelect;
  Callback<> OnChangeSelectList;
  Callback<Ref<ChooseEntity>> OnClickChooseEntity;
  // The entry would have been one too many.
  Callback<Ref<ChooseEntity>> OnClickInvalidChooseEntity;

  // Takes the active entries at and below its node, or the given ones, and turns them all off.
  virtual void RefreshChoose() { RefreshChoose(GetNode().GetComponentsInChildren<ChooseEntity>()); }
  template <std::derived_from<ChooseEntity> T>
  void RefreshChoose(const std::vector<Ref<T>>& entries) {
    Adopt({entries.begin(), entries.end()});
  }

  // For code, and for a click. SelectChoose does the work of both, without OnSelect.
  Ref<ChooseEntity> ActiveChoose(int id);
  void ActiveChooseWithBtn(int id);
  bool SelectChoose(int index);
  void UnActiveAll();
  void RefreshSelectList();
  void OnClickChoose(Ref<ChooseEntity> entry) { OnClickChooseEntity(entry); }

  int ChooseMaxCount() const { return _chooseMaxCount < 0 ? ChooseCount() : _chooseMaxCount; }
  // A negative count sets no limit.
  void SetChooseMaxCount(int count) { _chooseMaxCount = count; }
  int ChooseSelectCount() const { return int(_curChooseList.size()); }
  int ChooseCount() const { return int(mChooseDict.size()); }
  // Those that are on, in the order of their ids.
  const std::vector<Ref<ChooseEntity>>& CurChooseList() const { return _curChooseList; }
  const ChooseEntities& ChooseDict() const { return mChooseDict; }

 protected:
  void Awake() override;
  virtual void OnInited(Ref<ChooseEntity>) {}

 private:
  void Adopt(ChooseEntities entries);
  void SelectSingle(int index);

  int _chooseMaxCount = -1;
  ChooseEntities mChooseDict;
  std::vector<Ref<ChooseEntity>> _curChooseList;

  FIELDS_DERIVED(ChooseMultipleController, Component, IsAutoRefresh, IsSingleChoose, IsCanCancelSelect, _chooseMaxCount,
                 IsReadonlyHandler)
};

}  // namespace sprout
