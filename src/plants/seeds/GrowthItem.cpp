/*
 * Fills one cell of the crop list and reports clicks on it. OnInit binds the buttons, OnUpdateData
 * then shows the crop it is handed, and a click on the select button sends that crop's shared data
 * with the cell over the event bus.
 */
#include "plants/seeds/GrowthItem.h"

#include "collection/inventory/BagManager.h"
#include "engine/render/Texture.h"
#include "framework/tables/RofManagerConfig.h"
#include "game/startup/account/Account.h"
#include "game/startup/assets/AssetManager.h"
#include "plants/model/PlantHistoryData.h"
#include "ui/view/events/EventManager.h"

namespace sprout {
namespace {

constexpr int SeedPropType = 4;

int EvaluationCount(int cropId) {
  const auto& histories = Account::Instance()->AccountGameData->PlantHistoryDataDict;
  const auto history = histories.find(std::to_string(cropId));
  // Only the last history entry counts, with no sum over the earlier ones; a crop without entries
  // gives 0.
  return history == histories.end() || history->second.empty() ? 0 : history->second.back()->exploreCount;
}

}  // namespace

int GrowthItem::GetSeedCountFromBag(int cropId) {
  for (const RofPropsRow& prop : RofManagerConfig::Instance()->PropsTable()->Rows()) {
    // The first matching row decides, so a crop's seeds are counted under one item ID.
    if (prop.PropType == SeedPropType && prop.PlantType == cropId) return BagManager::Instance()->GetItemCount(prop.ID);
  }
  return 0;
}

void GrowthItem::OnInit(const std::shared_ptr<IScrollContext>& /*context*/) {
  _selectButton->Clicked.Add(this, &GrowthItem::OnClick_Select);
  _unlockButton->Clicked.Add(this, &GrowthItem::OnClick_Unlock);
  _unlockButton->GetNode().SetActive(false);
}

void GrowthItem::OnUpdateData(const ScrollItem& data, int /*index*/) {
  _data = data.Get<std::shared_ptr<GrowthItemData>>();
  const RofCropsRow& crop = _data->rofCropsTable;
  _name->SetText(crop.Name);
  ShowIcon(crop.Icon);
  _lock->GetNode().SetActive(false);
  _unlockButton->GetNode().SetActive(false);
  // Written into the shared item, so whoever else holds it sees the count too.
  _data->SeedCount = GetSeedCountFromBag(crop.ID);
  _exploreCount->SetText(std::to_string(EvaluationCount(crop.ID)));
  // Sets only the width to zero and keeps the height.
  _progressBar->SetSize({0, _progressBar->Size().y});
}

void GrowthItem::ShowIcon(const std::string& path) {
  const auto texture = AssetManager::Instance()->LoadAlwaysAsset<Texture>(path);
  if (!texture) {
    Log::Error("[GrowthItem] 找不到图片: {}", path);
    // The cell keeps the picture it had.
    return;
  }
  const std::shared_ptr<Sprite> sprite = Sprite::Create(texture);
  sprite->Pivot = Vec2(0);
  _icon->SetSprite(sprite);
}

void GrowthItem::OnClick_Select() {
  EventManager::Instance()->SendEvent(SelectedEvent, _data, this);
}

void GrowthItem::OnClick_Unlock() {
  Log::Warning("[GrowthItem] 解锁功能已废弃，请使用种子道具系统");
}

}  // namespace sprout
