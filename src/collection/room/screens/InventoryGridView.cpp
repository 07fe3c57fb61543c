/*
 * Fills the cabinet grid with the open room's cells and keeps the crop filter, the list and the
 * selection in step. A tab click goes from Filter through OnFilterChanged to the view, which
 * stores the crop id and runs Refresh. Refresh asks the service for options and cells, hands them
 * to the bar and the grid, and picks a cell again. SelectCell and ClearSelection report the result
 * through OnItemSelected. Public entry points that need the widgets run EnsureSetUp first, so
 * opening the view may come before Awake.
 */
#include "collection/room/screens/InventoryGridView.h"

#include <charconv>

#include "collection/room/CollectionRoomService.h"
#include "collection/room/screens/BagItem.h"
#include "ui/view/UIManagerExtend.h"

namespace sprout {

// ---- The filter bar

void Filter::Init() {
  // The template stays hidden and serves only as the source for SyncTabs' copies.
  if (FilterItemTemplate) FilterItemTemplate->GetNode().SetActive(false);
}

bool Filter::HasOption(int cropId) const {
  return std::ranges::any_of(_options,
                             [&](const CollectionRoomFilterOption& option) { return option.CropId == cropId; });
}

void Filter::BindOptions(const std::vector<CollectionRoomFilterOption>& options, int selectedCropId) {
  const size_t oldCount = _options.size();
  _options = options;
  // An id with no option falls back to AllCropId: with options -1, 3 and 7, asking for 5 selects
  // -1. AllCropId is accepted even when the options do not list it.
  _selectedCropId = selectedCropId == AllCropId || HasOption(selectedCropId) ? selectedCropId : AllCropId;
  SyncTabs();
  RefreshSelectedMarks();
  // The bar scrolls back only when the number of options changes, so a click that leaves the count
  // alone does not move the tabs under the player.
  if (oldCount != _options.size() && FilterScrollRect) FilterScrollRect->SetFraction({0, 0});
}

void Filter::SyncTabs() {
  if (!FilterContent || !FilterItemTemplate) return;
  // Tabs are rebuilt only when the counts differ: going from 3 options to 5 destroys the 3 copies
  // and makes 5, while 3 to 3 keeps the copies and just binds them again below.
  if (_tabs.size() != _options.size()) {
    for (const Ref<IllustratedFilterItem>& tab : _tabs) {
      if (!tab) continue;
      tab->GetNode().SetActive(false);
      tab->GetNode().Destroy();
    }
    _tabs.clear();
    for (size_t i = 0; i < _options.size(); ++i) {
      const Ref<Node> copy = FilterItemTemplate->GetNode().Clone(FilterContent);
      // The copy comes from the hidden template, so it has to be switched on.
      copy->SetActive(true);
      _tabs.push_back(copy->GetComponent<IllustratedFilterItem>());
    }
  }
  for (size_t i = 0; i < _options.size() && i < _tabs.size(); ++i) {
    const CollectionRoomFilterOption& option = _options[i];
    _tabs[i]->Bind(std::to_string(option.CropId), option.DisplayName, option.CropId == _selectedCropId,
                   [owner = Ref<Filter>(*this)](const std::string& filterId) {
                     if (owner) owner->OnTabClicked(filterId);
                   });
  }
}

void Filter::RefreshSelectedMarks() {
  for (size_t i = 0; i < _tabs.size(); ++i) {
    if (_tabs[i]) _tabs[i]->SetSelected(i < _options.size() && _options[i].CropId == _selectedCropId);
  }
}

void Filter::SetSelectedCrop(int cropId) {
  _selectedCropId = cropId == AllCropId || HasOption(cropId) ? cropId : AllCropId;
  RefreshSelectedMarks();
}

void Filter::OnTabClicked(const std::string& filterId) {
  int cropId = AllCropId;
  const char* end = filterId.data() + filterId.size();
  const auto [parsedEnd, error] = std::from_chars(filterId.data(), end, cropId);
  // The whole text must be a number. "12" gives 12, but "12x" stops before the end and, like empty
  // text, becomes AllCropId.
  if (error != std::errc() || parsedEnd != end) cropId = AllCropId;
  SetSelectedCrop(cropId);
  // Sends the id that SetSelectedCrop settled on, not the one parsed, so listeners never get a
  // crop without an option. A click on the tab already selected is sent too.
  OnFilterChanged.Emit(_selectedCropId);
}

// ---- The grid

void InventoryGridView::Awake() {
  EnsureSetUp();
}

void InventoryGridView::EnsureSetUp() {
  if (_isSetUp) return;
  // Set before the work, so a nested or later call returns at once and the button listeners are
  // added a single time.
  _isSetUp = true;
  _gridView->Init();
  _gridView->OnCellClicked({this, &InventoryGridView::OnCellClicked});
  _filter->Init();
  _filter->OnFilterChanged.RemoveOwnedBy(this);
  _filter->OnFilterChanged.Add(this, &InventoryGridView::OnFilterChanged);
  if (_confirmBtn) {
    _confirmBtn->GetNode().SetActive(false);
    UIManagerExtend::AddListener(_confirmBtn->Clicked, *this, {this, [this] { OnConfirmed.Emit(); }}, SeAudio::None);
  }
  if (_closeBtn) {
    UIManagerExtend::AddListener(_closeBtn->Clicked, *this, {this, &InventoryGridView::CloseQuestMode}, SeAudio::None);
  }
  if (Show) Show->SetActive(false);
}

void InventoryGridView::OnDestroy() {
  if (_filter) _filter->OnFilterChanged.RemoveOwnedBy(this);
}

void InventoryGridView::SetOpenArgs(std::shared_ptr<CollectionRoomOpenArgs> args) {
  EnsureSetUp();
  // Null arguments become default ones, which lets the refresh code read _openArgs without a test.
  // The filter starts again at all crops for each opening.
  _openArgs = args ? std::move(args) : std::make_shared<CollectionRoomOpenArgs>();
  _currentFilterCropId = CollectionRoomService::AllFilterCropId;
  Refresh();
}

void InventoryGridView::Refresh() {
  EnsureSetUp();
  if (!_openArgs) _openArgs = std::make_shared<CollectionRoomOpenArgs>();
  // The slot number is saved before the list is replaced, because a cell's index changes with the
  // filter. A plant in slot 4 may be at index 4 unfiltered and at index 1 under its crop; -1 means
  // that no plant was selected.
  const int slotIndex = _currentSelection && _currentSelection->HasPlant() ? _currentSelection->SlotIndex() : -1;
  RefreshFilter();
  RebuildList();
  _currentSelection.reset();
  // Clears the old index before the grid takes the new cells, since it refers to the previous
  // list. RestoreSelection then sets the right one and emits OnItemSelected once, with null if no
  // plant is listed.
  _gridView->Context().SelectedIndex = -1;
  _gridView->UpdateScroll(_cells);
  RestoreSelection(slotIndex);
}

void InventoryGridView::RefreshFilter() {
  const std::vector<CollectionRoomFilterOption> options =
      CollectionRoomService::Instance()->GetFilterOptions(_openArgs->Mode, _openArgs->TargetSaveData);
  const bool known = std::ranges::any_of(
      options, [&](const CollectionRoomFilterOption& option) { return option.CropId == _currentFilterCropId; });
  // The chosen crop may be gone from the new options. This must be settled before RebuildList,
  // which filters by the same id.
  if (!known) _currentFilterCropId = CollectionRoomService::AllFilterCropId;
  _filter->BindOptions(options, _currentFilterCropId);
}

void InventoryGridView::RebuildList() {
  _cells.clear();
  const Ref<CollectionRoomService> service = CollectionRoomService::Instance();
  // A visitor sees cells built from the target's save data; the player's own room also asks for
  // the expand cell.
  if (_openArgs->IsVisitorMode()) {
    _cells = service->GetCellDataForVisitor(_currentFilterCropId, _openArgs->TargetSaveData);
  } else {
    _cells = service->GetCellDataForSelf(_currentFilterCropId, /*includeExpandCell=*/true);
  }
}

void InventoryGridView::RestoreSelection(int slotIndex) {
  const auto holdsPlant = [](const std::shared_ptr<CollectionRoomCellData>& cell) { return cell && cell->HasPlant(); };
  if (slotIndex >= 0) {
    for (size_t i = 0; i < _cells.size(); ++i) {
      if (holdsPlant(_cells[i]) && _cells[i]->SlotIndex() == slotIndex) {
        SelectCell(_cells[i], int(i));
        return;
      }
    }
  }
  SelectFirstItem();
}

void InventoryGridView::SelectFirstItem() {
  for (size_t i = 0; i < _cells.size(); ++i) {
    if (_cells[i] && _cells[i]->HasPlant()) {
      SelectCell(_cells[i], int(i));
      return;
    }
  }
  ClearSelection();
}

void InventoryGridView::SelectCell(const std::shared_ptr<CollectionRoomCellData>& cell, int index) {
  // The old mark is cleared before the new one is set, so selecting the same cell again leaves it
  // marked. In the other order it would end up unmarked.
  if (_currentSelection) _currentSelection->IsSelected = false;
  _currentSelection = cell;
  if (cell) cell->IsSelected = true;
  _gridView->UpdateSelection(index);
  OnItemSelected.Emit(cell);
}

void InventoryGridView::ClearSelection() {
  if (_currentSelection) _currentSelection->IsSelected = false;
  _currentSelection.reset();
  _gridView->UpdateSelection(-1);
  OnItemSelected.Emit(nullptr);
}

void InventoryGridView::CloseQuestMode() {
  if (Show) Show->SetActive(false);
}

void InventoryGridView::OnCellClicked(ScrollCellLogic& cell) {
  const auto* item = dynamic_cast<BagItem*>(&cell);
  // A BagItem gives its own cached index; another kind of cell gives its Index. Either is checked
  // against the current list before use.
  const int index = item ? item->CachedIndex() : cell.Index;
  if (index < 0 || index >= int(_cells.size())) return;
  const std::shared_ptr<CollectionRoomCellData> data = _cells[index];
  if (!data) return;
  // The expand cell only raises a request and leaves the selection alone. A cell with no plant
  // falls through both branches, so clicking it does nothing.
  if (data->IsExpandCell) {
    OnExpandRequested.Emit();
  } else if (data->HasPlant()) {
    SelectCell(data, index);
    // Redrawn after SelectCell, when the data already carries IsSelected.
    cell.OnRefresh(ScrollItem(data));
  }
}

void InventoryGridView::OnFilterChanged(int cropId) {
  _currentFilterCropId = cropId;
  Refresh();
}

}  // namespace sprout
