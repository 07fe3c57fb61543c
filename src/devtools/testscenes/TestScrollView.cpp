/*
 * Fills a recycling list with strings and wires the two buttons of a row to edits of that list. An
 * insertion goes by the row's current index, a removal by its key.
 */
#include "devtools/testscenes/TestScrollView.h"

#include "ui/view/UIManagerExtend.h"

namespace sprout {

void TestScrollView::Awake() {
  scrollView->Initialize();
}

void TestScrollView::OnEnable() {
  scrollView->SetData(listData);
}

void TestScrollCellLogic::OnInit() {
  UIManagerExtend::AddListener(createBtn->Clicked, {this, [this] { OnCreateBanner(); }}, SeAudio::None);
  UIManagerExtend::AddListener(delBtn->Clicked, {this, [this] { OnDelBanner(); }}, SeAudio::None);
}

void TestScrollCellLogic::OnBindData(const ScrollItem& data, int) {
  // An item that holds no string shows as empty text.
  Text->SetText(data.Is<std::string>() ? data.Get<std::string>() : std::string());
}

void TestScrollCellLogic::OnCreateBanner() {
  QCommonScrollView->Insert(Index, ScrollItem(Text->Text() + "1"));
}

void TestScrollCellLogic::OnDelBanner() {
  QCommonScrollView->RemoveByKey(Key);
}

}  // namespace sprout
