/*
 * Declares the crop filter bar and the cabinet grid that listens to it. The bar owns its options,
 * tabs and selected crop, and announces clicks through a signal. The grid keeps its own copy of
 * the crop id, pushes it back to the bar at each refresh, and owns the cell list and the
 * selection. Hosts call SetOpenArgs for a room, then follow the selection, expand and confirm
 * signals.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "collection/room/CollectionRoomOpenArgs.h"
#include "collection/room/CollectionRoomRuntimeData.h"
#include "cultivation/strategy/catalogue/screens/IllustratedPanel.h"
#include "engine/core/Callback.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollArea.h"
#include "ui/scroll/kit/CommonGridView.h"

namespace sprout {

// The bar of crop filters above the cabinet: one tab for each option, copied from a hidden template.
class Filter : public Component {
 public:
  // Stands for no crop filter, and is the fallback for an id that is unknown or cannot be read.
  static constexpr int AllCropId = -1;

  // Hides the template; the tabs appear with BindOptions.
  void Init();
  void BindOptions(const std::vector<CollectionRoomFilterOption>& options, int selectedCropId);
  // Marks that tab, and tells no one.
  void SetSelectedCrop(int cropId);
  // Takes the id as text, the form in which SyncTabs gives it to the tab.
  void OnTabClicked(const std::string& filterId);

  int SelectedCropId() const { return _selectedCropId; }
  const std::vector<CollectionRoomFilterOption>& Options() const { return _options; }
  const std::vector<Ref<IllustratedFilterItem>>& Tabs() const { return _tabs; }

  // Emitted for tab clicks only. BindOptions and SetSelectedCrop stay silent, so the grid can bind
  // the bar during a refresh without starting another one.
  Signal<int> OnFilterChanged;

 private:
  bool HasOption(int cropId) const;
  void SyncTabs();
  void RefreshSelectedMarks();

  Ref<ScrollArea> FilterScrollRect;
  Ref<Node> FilterContent;
  Ref<IllustratedFilterItem> FilterItemTemplate;

  std::vector<CollectionRoomFilterOption> _options;
  // Tab i shows option i; SyncTabs keeps the two lists matched.
  std::vector<Ref<IllustratedFilterItem>> _tabs;
  int _selectedCropId = AllCropId;

  FIELDS_DERIVED(Filter, Component, FilterScrollRect, FilterContent, FilterItemTemplate)
};

// The cabinet: the cells of the room shown, the crop filter and the selection.
class InventoryGridView : public Component {
 public:
  void SetOpenArgs(std::shared_ptr<CollectionRoomOpenArgs> args);
  // Rebuilds options and cells, keeping the selected slot if its plant is still listed, else
  // taking the first plant.
  void Refresh();
  void ClearSelection();
  void SelectFirstItem();
  const std::shared_ptr<CollectionRoomCellData>& GetCurrentSelection() const { return _currentSelection; }
  std::map<int, int> GetSavedSelections() const { return _savedSelections; }
  void CloseQuestMode();

  const std::vector<std::shared_ptr<CollectionRoomCellData>>& CurrentCells() const { return _cells; }
  int CurrentFilterCropId() const { return _currentFilterCropId; }
  Ref<Filter> FilterBar() const { return _filter; }
  Ref<CommonGridView> Grid() const { return _gridView; }

  // With the cell shown in detail, or none.
  Signal<std::shared_ptr<CollectionRoomCellData>> OnItemSelected;
  Signal<> OnExpandRequested;
  Signal<> OnConfirmed;

  void OnCellClicked(ScrollCellLogic& cell);
  void OnFilterChanged(int cropId);
  void SelectCell(const std::shared_ptr<CollectionRoomCellData>& cell, int index);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void RefreshFilter();
  void RebuildList();
  void RestoreSelection(int slotIndex);
  // Runs once, from whichever of Awake, SetOpenArgs or Refresh comes first.
  void EnsureSetUp();

  Ref<CommonGridView> _gridView;
  Ref<Filter> _filter;
  Ref<Button> _closeBtn;
  Ref<Button> _confirmBtn;
  Ref<Node> Show;

  std::vector<std::shared_ptr<CollectionRoomCellData>> _cells;
  // Shares the cell with _cells, and is null when nothing is selected.
  std::shared_ptr<CollectionRoomCellData> _currentSelection;
  // Null until the first SetOpenArgs or Refresh, which puts default arguments in place.
  std::shared_ptr<CollectionRoomOpenArgs> _openArgs;
  int _currentFilterCropId = -1;
  std::map<int, int> _savedSelections;
  bool _isSetUp = false;

  // Setup uses the two Required fields without a null test; the buttons and Show may be left out.
  FIELDS_DERIVED(InventoryGridView, Component, (_gridView, Required), (_filter, Required), _closeBtn, _confirmBtn, Show)
};

}  // namespace sprout
