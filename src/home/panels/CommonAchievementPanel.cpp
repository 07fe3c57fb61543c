/*
 * Fills the achievement list and its rows. Opening writes the earned count against the size of the
 * achievement table, then wraps each shown item in a shared pointer and gives them to the scroll
 * view. Each cell unpacks its pointer in OnBindData and sets its texts and colours in Bind.
 */
#include "home/panels/CommonAchievementPanel.h"

#include "framework/tables/RofManagerConfig.h"
#include "home/achievements/AchievementData.h"
#include "home/achievements/AchievementMgr.h"

namespace sprout {

namespace {

int RowCount() {
  const RofTable<RofAchievementRow>* table = RofManagerConfig::Instance()->RofAchievementTable();
  // A table that is not there counts as having no rows.
  return table ? int(table->Rows().size()) : 0;
}

}  // namespace

void CommonAchievementPanel::OnInitView() {
  BindUIButton(CloseBtn, [this] { CloseView(); }, SeAudio::Gameplay_ShortBtn_02);
}

void CommonAchievementPanel::OnOpenView(const SW_ViewData&) {
  const int earned = int(AchievementMgr::GetAchievementData().AchieveIDs.size());
  // The total is the number of table rows, not the length of the list shown below it.
  _AText->SetText(std::to_string(earned) + " / " + std::to_string(RowCount()));
  std::vector<std::shared_ptr<const AchievementItemData>> items;
  for (AchievementItemData& item : AchievementMgr::BuildShownList()) {
    items.push_back(std::make_shared<const AchievementItemData>(std::move(item)));
  }
  _scrollView->SetData(items);
}

void AchievementItem::OnBindData(const ScrollItem& data, int) {
  // The type asked for here must be the one given to SetData, so change the two together.
  Bind(*data.Get<std::shared_ptr<const AchievementItemData>>());
}

void AchievementItem::Bind(const AchievementItemData& item) {
  // Row is followed unchecked, so an item must carry one.
  const RofAchievementRow& row = *item.Row;
  Name->SetText(item.IsComplete ? "<B>" + row.Name + "</B>" : row.Name);
  std::string info = row.InfoDesc;
  if (item.IsComplete) info += "\n<color=#9EDBFF>(" + row.Key + ")</color>";
  Info->SetText(info);
  Info->SetColor(InfoColorOf(Name->GetColor()));
  HideText->GetNode().SetActive(row.State == 1);

  if (item.IsComplete) {
    State->SetText("完成");
  } else {
    State->SetText(std::to_string(item.CurCount) + "/" + std::to_string(row.TargetValue));
  }
  // An unfinished item takes NormalText, even a hidden one; Hide and Normal tell finished items
  // apart.
  State->SetColor(!item.IsComplete ? NormalText : item.IsHide ? Hide : Normal);
  Background->SetEnabled(!item.IsComplete);
}

Color AchievementItem::InfoColorOf(Color nameColor) {
  // A channel of 0.2 becomes 51 and is cut to 1, while 0 stays 0. Alpha passes through unscaled.
  const auto scale = [](float channel) { return std::clamp(channel * 255, 0.0f, 1.0f); };
  return {scale(nameColor.r), scale(nameColor.g), scale(nameColor.b), nameColor.a};
}

}  // namespace sprout
