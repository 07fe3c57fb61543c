#pragma once

#include "ui/widgets/choosers/ChooseEntity.h"

namespace sprout {

// A group of entries of which one is selected.
class ChooseController : public Component {
 public:
  static constexpr int NoChoice = -1;

  // Refreshes itself in its first frame.
  bool IsAutoRefresh = false;
  // A refresh ends by selecting the first entry.
  bool IsAutoFirstSelect = false;
  // Clicks are reported and change nothing.
  bool IsReadonlyHandler = false;
  Callback<Ref<ChooseEntity>> OnSelect;
  Callback<Ref<ChooseEntity>> OnClickChooseEntity;

  // Takes the active entries at and below its node, or the given ones, and turns them all off.
  virtual void RefreshChoose() { RefreshChoose(GetNode().GetComponentsInChildren<ChooseEntity>()); }
  template <std::derived_from<ChooseEntity> T>
  void RefreshChoose(const std::vector<Ref<T>>& entries) {
    Adopt({entries.begin(), entries.end()});
  }

  // Selects as a click does. SelectChoose does the same without OnSelect.
  void ActiveChoose(int id);
  bool SelectChoose(int index);
  // CurChoose stays as it was.
  void UnSelectAll();
  // Destroys the entries' nodes.
  void ClearChooseEntity();
  void OnClickChoose(Ref<ChooseEntity> entry) { OnClickChooseEntity(entry); }

  template <class T = ChooseEntity>
  Ref<T> GetChoose(int id) const {
    return FindChooseEntity(mChooseDict, id).template As<T>();
  }
  Ref<ChooseEntity> CurChoose() const { return GetChoose(_mCurChooseId); }
  const ChooseEntities& ChooseDict() const { return mChooseDict; }

 protected:
  void Start() override;
  virtual void OnInited(Ref<ChooseEntity>) {}

 private:
  void Adopt(ChooseEntities entries);

  int _mCurChooseId = NoChoice;
  ChooseEntities mChooseDict;

  FIELDS_DERIVED(ChooseController, Component, IsAutoRefresh, IsAutoFirstSelect, IsReadonlyHandler)
};

}  // namespace sprout
