/*
 * Fills a scroll list with the crop table and lets the player mark one row. A tap travels from the
 * cell through the shared scroll context to the panel, which stores the index there and refreshes
 * the cells, so each cell decides from that one index whether to show its mark.
 */
#include "cultivation/screens/strategy/MvpSeedSelectPanel.h"

#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "framework/tables/RofManagerConfig.h"
#include "ui/scroll/kit/CommonScrollView.h"
#include "ui/view/UIManagerExtend.h"
#include "ui/widgets/buttons/QButton.h"

namespace sprout {

void MvpSeedSelectPanel::OnInitView() {
  // Hidden until the first tap, so the list cannot be confirmed without a chosen row.
  btn_select->GetNode().SetActive(false);
  BindUIButton(btn_select, [this] { CloseView(); }, SeAudio::Gameplay_ShortBtn_02);
}

void MvpSeedSelectPanel::OnOpenView(const SW_ViewData&) {
  scrollView->Init();
  const auto* crops = RofManagerConfig::Instance()->RofCropsTable();
  m_crops = crops ? crops->GetAllRow() : std::vector<const RofCropsRow*>();
  scrollView->OnCellClicked({this, &MvpSeedSelectPanel::OnClickCell});
  scrollView->UpdateData(m_crops);
}

void MvpSeedSelectPanel::OnClickCell(ScrollCellLogic& cell) {
  scrollView->Context().SelectedIndex = cell.Index;
  btn_select->GetNode().SetActive(true);
  // Refreshing all cells also clears the mark of the row chosen before.
  scrollView->RefreshCells();
}

void SeedSelectCell::OnInit(const std::shared_ptr<IScrollContext>& context) {
  _context = std::dynamic_pointer_cast<CommonContext>(context);
  UIManagerExtend::AddListener(_button->Clicked, *this,
                               {this,
                                [this] {
                                  if (_context) _context->CellClickedAction(*this);
                                }},
                               SeAudio::Gameplay_ShortBtn_01);
}

void SeedSelectCell::OnUpdateData(const ScrollItem& data, int index) {
  // Must be set before OnRefresh, which compares it with the selected index; a reused cell would
  // otherwise be marked by its old position.
  Index = index;
  _row = data.Is<const RofCropsRow*>() ? data.Get<const RofCropsRow*>() : nullptr;
  _text->SetText(_row ? _row->Name : std::string());
  OnRefresh(data);
}

void SeedSelectCell::OnRefresh(const ScrollItem&) {
  if (_mask) _mask->SetActive(_context && Index == _context->SelectedIndex);
}

}  // namespace sprout
