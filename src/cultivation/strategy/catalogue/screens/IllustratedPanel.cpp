/*
 * Runs the paged catalogue grid with its crop filter tabs and progress bar. Opening loads the
 * groups from the save data, builds the tabs and then filters, in that order, since each step
 * reads what the one before it stored. RefreshByFilter fills the sorted entry list, and the page,
 * progress and arrow buttons are all worked out from that list. Cards and tabs are reused: Bind
 * gives them new data and a callback into the panel, and Clear or OnRecycle takes these away.
 */
#include "cultivation/strategy/catalogue/screens/IllustratedPanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "cultivation/strategy/catalogue/IllustratedSaveGateway.h"
#include "engine/core/Singletons.h"
#include "game/startup/audio/AudioManagerExpend.h"
#include "plants/appearance/RenderSystem.h"
#include "story/quests/MainQuestVarKeys.h"
#include "story/quests/QuestManager.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIManagerExtend.h"
#include "ui/view/UIPanel.h"

namespace sprout {

namespace {

// Holds the open panel for CurrentPanel. OnOpenView sets it and OnCloseView empties it.
struct OpenCatalogue {
  Ref<IllustratedPanel> Panel;
};

}  // namespace

// ---- A card

void IllustratedEntryCardItem::Bind(const IllustratedListItemVM& viewModel,
                                    std::function<void(const IllustratedListItemVM&)> onClick) {
  _viewModel = viewModel;
  _onClick = std::move(onClick);
  NameText->SetText(viewModel.DisplayName);
  // The same card is bound again on each page change. Without this, listeners would pile up and
  // one click would run several times.
  ClickBtn->Clicked.Clear();
  UIManagerExtend::AddListener(ClickBtn->Clicked, *this, {this, &IllustratedEntryCardItem::OnClickSelf}, SeAudio::None);
  ClickBtn->SetInteractable(viewModel.IsUnlocked);
  LockMask->GetNode().SetActive(!viewModel.IsUnlocked);
  RefreshPreview();
  GetNode().SetActive(true);
}

// Drops the data and the callback as well as hiding the card, so an unused slot holds nothing of
// the page before.
void IllustratedEntryCardItem::Clear() {
  _viewModel.reset();
  _onClick = nullptr;
  if (ClickBtn) ClickBtn->Clicked.Clear();
  ClearPreview();
  GetNode().SetActive(false);
}

void IllustratedEntryCardItem::RefreshPreview() {
  // The order matters: the view model and the skin are tested for null before Count is called on
  // the skin. A locked or empty entry clears the picture that the slot showed before.
  if (!_viewModel || !_viewModel->IsUnlocked || !_viewModel->SnapshotSkin || _viewModel->SnapshotSkin->Count() == 0) {
    return ClearPreview();
  }
  const IllustratedListItemVM& item = *_viewModel;
  RenderSystem::Instance()->RenderSnapshotToUI(*item.SnapshotSkin, item.CropId, PreviewRoot, item.QualityAtUnlock,
                                               PreviewScale, item.PlantScale, item.TrunkScale, item.LeafScale,
                                               item.FlowerFruitScale);
}

void IllustratedEntryCardItem::ClearPreview() {
  if (PreviewRoot && RenderSystem::HasInstance()) RenderSystem::ClearUI(PreviewRoot);
}

void IllustratedEntryCardItem::OnClickSelf() {
  if (_viewModel && _viewModel->IsUnlocked && _onClick) _onClick(*_viewModel);
}

// ---- A filter tab

void IllustratedFilterItem::Bind(const std::string& filterId, const std::string& displayName, bool isSelected,
                                 std::function<void(const std::string&)> onClick) {
  _filterId = filterId;
  _onClick = std::move(onClick);
  NameText->SetText(displayName);
  ClickBtn->Clicked.Clear();
  UIManagerExtend::AddListener(ClickBtn->Clicked, *this, {this, &IllustratedFilterItem::OnClickSelf}, SeAudio::None);
  SetSelected(isSelected);
  GetNode().SetActive(true);
}

// Both nodes are optional in the field list, so a tab may have one, both or neither.
void IllustratedFilterItem::SetSelected(bool isSelected) {
  if (SelectedObj) SelectedObj->SetActive(isSelected);
  if (NormalObj) NormalObj->SetActive(!isSelected);
}

// The cell data is shared and constant, so a tab changes its look by getting a new item through
// Replace, not by an edit of this one.
void IllustratedFilterItem::OnBindData(const ScrollItem& data, int) {
  const auto& cell = *data.Get<std::shared_ptr<const IllustratedFilterCellData>>();
  Bind(cell.FilterId, cell.DisplayName, cell.IsSelected, cell.OnClick);
}

// The callback holds a pointer to the panel, so a recycled tab lets go of it together with the
// listener.
void IllustratedFilterItem::OnRecycle() {
  _filterId.clear();
  _onClick = nullptr;
  if (ClickBtn) ClickBtn->Clicked.Clear();
}

void IllustratedFilterItem::OnClickSelf() {
  if (_onClick) _onClick(_filterId);
}

// ---- The catalogue screen

Ref<IllustratedPanel> IllustratedPanel::CurrentPanel() {
  return Singletons::Get<OpenCatalogue>().Panel;
}

void IllustratedPanel::OnInitView() {
  BindUIButton(QuitBtn, [this] { CloseView(); }, SeAudio::Gameplay_ShortBtn_02);
  BindUIButton(LeftBtn, &IllustratedPanel::OnLeftClick, SeAudio::Gameplay_ShortBtn_02);
  BindUIButton(RightBtn, &IllustratedPanel::OnRightClick, SeAudio::Gameplay_ShortBtn_02);
  FilterScrollView->Clear();
  SetContentVisible(true);
}

void IllustratedPanel::OnOpenView(const SW_ViewData&) {
  // Set to 1 on every opening, not just the first.
  QuestManager::Instance()->SetQuestVar(std::string(MainQuestVarKeys::OpenIllustrated), 1, false);
  Singletons::Get<OpenCatalogue>().Panel = this;
  LoadListData();
  BuildFilters();
  // Each opening starts at all crops and the first page, whatever filter was chosen last time.
  RefreshByFilter(AllFilterId, true);
  FilterScrollView->ScrollTo(0, 0);
  SetContentVisible(true);
}

void IllustratedPanel::OnCloseView() {
  auto& open = Singletons::Get<OpenCatalogue>().Panel;
  // Empties the holder only if it still names this panel, so a panel that was opened later keeps
  // its place.
  if (open.GetObject() == this) open = nullptr;
  FilterScrollView->Clear();
  for (const Ref<IllustratedEntryCardItem>& card : CardItems) {
    if (card) card->Clear();
  }
  SetContentVisible(true);
  _selectedEntryId.clear();
}

// Hides the content while the view itself stays open, so the page and filter are still there when
// the detail view closes.
void IllustratedPanel::SetContentVisible(bool visible) {
  if (ContentRoot) ContentRoot->SetActive(visible);
}

void IllustratedPanel::LoadListData() {
  _allCropGroups = IllustratedQueryService::BuildListGroups(IllustratedSaveGateway::Data().get());
}

void IllustratedPanel::BuildFilters() {
  FilterScrollView->Clear();
  _filters.clear();
  const auto onClick = [this](const std::string& filterId) { OnClickFilter(filterId); };
  // The tab for all crops comes first and then one per crop group. RefreshByFilter relies on
  // _filters and the scroll view having this same order.
  _filters.push_back({AllFilterId, "全部", _currentFilterId == AllFilterId, onClick});
  for (const IllustratedCropGroupVM& group : _allCropGroups) {
    const std::string id = std::to_string(group.CropId);
    _filters.push_back({id, group.CropName, _currentFilterId == id, onClick});
  }
  std::vector<std::shared_ptr<const IllustratedFilterCellData>> cells;
  for (const IllustratedFilterCellData& filter : _filters) {
    // Each cell gets its own copy, so a later change to _filters does not reach the view by
    // itself.
    cells.push_back(std::make_shared<const IllustratedFilterCellData>(filter));
  }
  FilterScrollView->SetData(cells);
}

void IllustratedPanel::OnClickFilter(const std::string& filterId) {
  AudioManagerExpend::PlaySoundEffect(SeAudio::Gameplay_ShortBtn_03);
  RefreshByFilter(filterId, true);
}

void IllustratedPanel::RefreshByFilter(const std::string& filterId, bool resetPage) {
  // The id must belong to an existing tab; an empty or unknown one falls back to all crops.
  const bool known = std::ranges::any_of(_filters, [&](const auto& filter) { return filter.FilterId == filterId; });
  _currentFilterId = known && !filterId.empty() ? filterId : AllFilterId;
  if (resetPage) _currentPageIndex = 0;

  _currentEntries.clear();
  for (const IllustratedCropGroupVM& group : _allCropGroups) {
    if (_currentFilterId != AllFilterId && std::to_string(group.CropId) != _currentFilterId) continue;
    for (const IllustratedProtocolGroupVM& protocol : group.ProtocolGroups) {
      _currentEntries.insert(_currentEntries.end(), protocol.Entries.begin(), protocol.Entries.end());
    }
  }
  // Equal entries keep the order in which the groups were gathered.
  std::stable_sort(_currentEntries.begin(), _currentEntries.end(), CompareEntryOrder);

  for (size_t i = 0; i < _filters.size(); ++i) {
    _filters[i].IsSelected = _filters[i].FilterId == _currentFilterId;
    // Index i is the same tab in both lists. Each tab is replaced, so the old selection goes off
    // as the new one comes on.
    FilterScrollView->Replace(int(i), ScrollItem(std::make_shared<const IllustratedFilterCellData>(_filters[i])));
  }
  // Comes before the buttons, because it brings the page index into range and they read that
  // index.
  RefreshPage();
  RefreshProgress();
  RefreshPageButtons();
}

// An entry recorded at 200 comes before one recorded at 100, and both come before a locked one.
// Times are compared for recorded entries only; equal times fall back to definition order.
bool IllustratedPanel::CompareEntryOrder(const IllustratedListItemVM& left, const IllustratedListItemVM& right) {
  if (left.IsUnlocked != right.IsUnlocked) return left.IsUnlocked;
  if (left.IsUnlocked && left.FirstUnlockTimestamp != right.FirstUnlockTimestamp) {
    return left.FirstUnlockTimestamp > right.FirstUnlockTimestamp;
  }
  return left.DefinitionOrder < right.DefinitionOrder;
}

int IllustratedPanel::PageCountOf(int entryCount) {
  // Rounds up: 4 entries give (4 + 3) / 4 = 1 page, 5 give 2 and 9 give 3.
  return entryCount <= 0 ? 0 : (entryCount + PageSize - 1) / PageSize;
}

void IllustratedPanel::RefreshPage() {
  const int pages = PageCountOf(int(_currentEntries.size()));
  // No pages is handled apart, because clamp needs an upper bound that is not below the lower one.
  _currentPageIndex = pages == 0 ? 0 : std::clamp(_currentPageIndex, 0, pages - 1);
  for (size_t slot = 0; slot < CardItems.size(); ++slot) {
    const Ref<IllustratedEntryCardItem>& card = CardItems[slot];
    if (!card) continue;
    // With 9 entries, slot 0 of page index 2 shows entry 8 and the other slots are cleared. Slots
    // past PageSize are cleared too, so extra cards do not repeat entries of the next page.
    const size_t index = size_t(_currentPageIndex) * PageSize + slot;
    if (slot < size_t(PageSize) && index < _currentEntries.size()) {
      card->Bind(_currentEntries[index], [this](const IllustratedListItemVM& item) { OnClickEntry(item); });
    } else {
      card->Clear();
    }
  }
}

void IllustratedPanel::RefreshProgress() {
  // Counts the entries of the current filter, not the whole catalogue: 3 recorded of 12 fill 0.25
  // and show "3/12". An empty list gives 0, which avoids a division by zero.
  const auto unlocked = std::ranges::count_if(_currentEntries, [](const auto& item) { return item.IsUnlocked; });
  const size_t total = _currentEntries.size();
  Progress->SetFillAmount(total == 0 ? 0 : float(unlocked) / float(total));
  ProgressText->SetText(fmt::format("{}/{}", unlocked, total));
}

void IllustratedPanel::RefreshPageButtons() {
  const int pages = PageCountOf(int(_currentEntries.size()));
  LeftBtn->SetInteractable(_currentPageIndex > 0);
  RightBtn->SetInteractable(pages > 0 && _currentPageIndex < pages - 1);
}

void IllustratedPanel::OnLeftClick() {
  if (_currentPageIndex > 0) --_currentPageIndex;
  RefreshPage();
  RefreshPageButtons();
}

void IllustratedPanel::OnRightClick() {
  // With no entries the bound is -1, so the index stays at 0.
  if (_currentPageIndex < PageCountOf(int(_currentEntries.size())) - 1) ++_currentPageIndex;
  RefreshPage();
  RefreshPageButtons();
}

void IllustratedPanel::OnClickEntry(const IllustratedListItemVM& item) {
  if (!item.IsUnlocked) return;
  AudioManagerExpend::PlaySoundEffect(SeAudio::Gameplay_Flip_02);
  _selectedEntryId = item.EntryId;
  // Hidden until DetailedPanel::OnCloseView shows it again. The id alone is passed on, and the
  // detail view reads the entry from the save data itself.
  SetContentVisible(false);
  UIManager::Instance()->OpenView(UIPanel::DetailedPanel, SW_ViewData(item.EntryId));
}

}  // namespace sprout
