/*
 * Fills four pages of scrolling lists with runs of whole numbers and ties their buttons and cell
 * events to list operations. Each Start attaches its handlers with the page as owner and loads the
 * data, after which everything runs from those events. Status texts are rebuilt from the list's
 * current state instead of being counted along.
 */
#include "devtools/lists/ListPages.h"

#include <numeric>

#include "engine/ui/layout/LayoutRule.h"

namespace sprout {
namespace {

constexpr int ShelfLength = 24;
constexpr int QueueLength = 4;
constexpr int GridLength = 998;
constexpr int GridStride = 101;
constexpr float LongTravelSeconds = 1.2f;
constexpr float ShortTravelSeconds = 0.35f;

// Item i holds i + 1, so Numbers(4) gives 1, 2, 3, 4.
std::vector<int> Numbers(int count) {
  std::vector<int> numbers(count);
  std::iota(numbers.begin(), numbers.end(), 1);
  return numbers;
}

}  // namespace

void LongListPage::Start() {
  // The handlers are attached before the first Fill, so events raised by that fill already reach
  // them. A visible range of 10 to 17 makes 13 the middle, which inserting, removing and
  // travelling then use.
  _list->OnVisibleRangeChanged.Add(this, [this](int first, int last) {
    _middleIndex = (first + last) / 2;
    ShowStatus();
  });
  _list->OnCellBind.Add(this, [this](int, int, QCommonScrollCell&) { ShowStatus(); });
  _list->OnSelectionChanged.Add(
      this, [this](int key, bool selected) { _list->RequestSizeByKey(key, selected ? _openHeight : _closedHeight); });
  // The counter only rises between fills, so an inserted row never repeats a number, even after
  // removals: 1000 rows are followed by 1001.
  _insert->Clicked.Add(this, [this] { _list->Insert(_middleIndex, ++_lastNumber); });
  _remove->Clicked.Add(this, &LongListPage::RemoveMiddle);
  _travel->Clicked.Add(this, [this] {
    // Travels to the farther end: of 1000 rows, a middle of 300 leads to index 999, and one of 500
    // to 0.
    const bool isNearStart = _middleIndex < _list->Count() / 2;
    _list->ScrollToIndex(isNearStart ? _list->Count() - 1 : 0, QScrollAlignment::Visible, LongTravelSeconds);
  });
  _refill->Clicked.Add(this, &LongListPage::Fill);
  Fill();
}

void LongListPage::Fill() {
  _list->ClearSelection();
  _list->SetData(Numbers(_rows));
  _lastNumber = _rows;
  _middleIndex = 0;
}

void LongListPage::RemoveMiddle() {
  _list->ClearSelection();
  if (_list->Count() > 0) _list->RemoveAt(_middleIndex);
}

void LongListPage::ShowStatus() {
  // Inactive cells count too, so the figure includes those hidden under the list.
  const size_t cells = _list->GetNode().GetComponentsInChildren<QScrollCellInput>(Search::IncludeInactive).size();
  _status->SetText(fmt::format("{} 份档案，只用 {} 个格子", _list->Count(), cells));
}

void ShelvesPage::Start() {
  // The shelves take their lengths from the column, and the snapping one rests by its length.
  RebuildLayoutNow(GetNode());
  _snapping->SetData(Numbers(ShelfLength));
  _snapping->OnCellClick.Add(
      this, [this](int key, int) { _snapping->ScrollToKey(key, QScrollAlignment::Center, ShortTravelSeconds); });

  _picking->SetData(Numbers(ShelfLength));
  _picking->OnSelectionChanged.Add(
      this, [this](int, bool) { _picked->SetText(fmt::format("已选 {} 株", _picking->GetSelectedKeys().size())); });

  _source->SetData(Numbers(QueueLength));
  _queue->Bind(_source);
  _rotate->Clicked.Add(this, [this] { _source->Move(0, _source->Count() - 1); });
  // Adding 4 keeps each item's remainder modulo 4, and the four start with different remainders,
  // so the queue never holds duplicates: 1 becomes 5, then 9.
  _replace->Clicked.Add(this, [this] { _source->Replace(0, _source->GetItemAt(0) + QueueLength); });
}

void GridPage::Start() {
  _grid->Init();
  _grid->OnCellClicked({this, [this](ScrollCellLogic& cell) {
                          // The selection must change first, because ShowStatus reads it back from
                          // the grid's context.
                          _grid->UpdateSelection(cell.Index);
                          ShowStatus();
                        }});
  _grid->UpdateScroll(Numbers(GridLength));
  _first->Clicked.Add(this, [this] {
    _grid->JumpTo(0, Alignment::Upper);
    ShowStatus();
  });
  _onward->Clicked.Add(this, [this] {
    // The target counts from the selected cell, not the scroll position, and wraps: from index 950
    // it is 1051 % 998 = 53.
    _grid->ScrollTo((_grid->Context().SelectedIndex + GridStride) % GridLength, LongTravelSeconds, Ease::InOutCubic);
    ShowStatus();
  });
  _water->Clicked.Add(this, [this] { _grid->RefreshCells(); });
}

void GridPage::ShowStatus() {
  _status->SetText(fmt::format("选中了第 {} 格", _grid->Context().SelectedIndex + 1));
}

void CarouselPage::Start() {
  _list->Init();
  _list->UpdateData(Numbers(ShelfLength));
  _list->OnCellClicked({this, [this](ScrollCellLogic& cell) {
                          // Both lists hold the same numbers in the same order, so one index
                          // serves for both.
                          _carousel->JumpTo(cell.Index, ShortTravelSeconds);
                          _carousel->OnSelectItem(cell.Index);
                        }});
  _carousel->Init();
  _carousel->UpdateScroll(Numbers(ShelfLength));
  _carousel->OnSelectCell = {this, [this](int index) {
                               _carousel->Refresh();
                               _list->ScrollTo(index, ShortTravelSeconds, Ease::OutCubic);
                             }};
  _carousel->OnSelectItem(0);
}

}  // namespace sprout
