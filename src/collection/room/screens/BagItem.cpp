/*
 * Draws one grid cell of the cabinet and keeps its freshness bar moving. Data arrives through
 * OnUpdateData, which picks one of three looks and then settles the bar. A cell can be given new
 * data again and again, so each look also resets what another may have left showing. While a
 * countdown runs, the cell is subscribed to the global updater, with _updaterActive keeping that
 * subscription single. TickFreshness drains the bar and, at the end, marks the plant expired and
 * unsubscribes.
 */
#include "collection/room/screens/BagItem.h"

#include <algorithm>
#include <string>

#include "collection/inventory/PropData.h"
#include "engine/core/Log.h"
#include "framework/loop/GameUpdateMgr.h"
#include "game/startup/assets/SpriteCacheManager.h"
#include "ui/view/UIManagerExtend.h"

namespace sprout {
namespace {

// The share of the countdown that is left, within 0 and 1.
float FreshShare(const OfflineTimeHandler& countdown) {
  // A duration of zero or less cannot be divided by and reads as an empty bar; otherwise 30 left
  // of 120 gives 0.25.
  if (countdown.Duration() <= 0) return 0;
  return std::clamp(countdown.RemainingTime() / countdown.Duration(), 0.0f, 1.0f);
}

}  // namespace

// The letter serves twice, as the end of the frame's sprite path and as the level text in
// BagPanel. The views refer to string literals, so they may be kept.
std::string_view BagItem::RarityLetter(int rarityId) {
  switch (rarityId) {
    case 2:
      return "C";
    case 3:
      return "B";
    case 4:
      return "A";
    case 5:
      return "S";
    default:
      return "D";
  }
}

void BagItem::OnInit(const std::shared_ptr<IScrollContext>& context) {
  // With a context of another type this is null: clicks then do nothing, and selection comes from
  // the cell data alone.
  _context = std::dynamic_pointer_cast<CommonGridContext>(context);
  // Kept before any rarity frame replaces it, because the empty and expand looks put it back.
  _defaultFrameSprite = BianKuang->GetSprite();
  UIManagerExtend::AddListener(_button->Clicked, *this, {this, &BagItem::OnClicked}, SeAudio::None);
}

void BagItem::OnClicked() {
  if (_context) _context->CellClickedAction(*this);
}

void BagItem::OnUpdateData(const ScrollItem& data, int index) {
  // Stored before a look is drawn, since ShowPlantLook compares it with the selected index.
  _cachedIndex = index;
  if (!data.Is<std::shared_ptr<CollectionRoomCellData>>()) {
    Log::Warning("[BagItem] 数据类型错误，期望 CollectionRoomCellData，实际={}",
                 data.IsNotNull() ? data.TypeLabel() : std::string());
    // The previous plant is let go, so that the bar and later ticks do not go on using it.
    _data.reset();
    ShowEmptyLook();
    RefreshFreshnessBar();
    return;
  }
  _data = data.Get<std::shared_ptr<CollectionRoomCellData>>();
  if (_data && _data->IsExpandCell) {
    ShowExpandLook();
  } else if (_data && _data->HasPlant()) {
    ShowPlantLook();
  } else {
    ShowEmptyLook();
  }
  // This comes after the look because ShowPlantLook leaves the bar alone, while the other two hide
  // it.
  RefreshFreshnessBar();
}

void BagItem::OnRefresh(const ScrollItem& data) {
  // A refresh brings no index, so the one from the last update is used again.
  OnUpdateData(data, _cachedIndex);
}

void BagItem::ShowEmptyLook() {
  _icon->GetNode().SetActive(false);
  BianKuang->GetNode().SetActive(true);
  BianKuang->SetSprite(_defaultFrameSprite);
  Expired->GetNode().SetActive(false);
  HideFreshnessBar();
  _selectionFrame->SetActive(false);
}

void BagItem::ShowExpandLook() {
  _icon->GetNode().SetActive(true);
  _icon->SetSprite(SpriteCacheManager::Instance()->Get(ExpandIconPath, true));
  BianKuang->GetNode().SetActive(true);
  BianKuang->SetSprite(_defaultFrameSprite);
  Expired->GetNode().SetActive(false);
  HideFreshnessBar();
  _selectionFrame->SetActive(false);
}

void BagItem::ShowPlantLook() {
  _icon->GetNode().SetActive(true);
  const std::shared_ptr<PlantPropData> prop = _data->PropData();
  if (prop && !prop->IconPath.empty()) _icon->SetSprite(SpriteCacheManager::Instance()->Get(prop->IconPath, true));
  BianKuang->GetNode().SetActive(true);
  // Rarity 4, for example, gives "AutoSource/UI/Level/A".
  BianKuang->SetSprite(SpriteCacheManager::Instance()->Get(
      std::string(LevelFramePath) + std::string(RarityLetter(_data->RarityId())), true));
  Expired->GetNode().SetActive(_data->IsExpired());
  // Either source is enough: the flag in the data or the grid's current index.
  const bool selected = _data->IsSelected || (_context && _context->CurSelectedIndex() == _cachedIndex);
  _selectionFrame->SetActive(selected);
}

// ---- The freshness bar

std::shared_ptr<OfflineTimeHandler> BagItem::RunningCountdown() const {
  if (!_data || _data->IsExpandCell || _data->IsVisitorMode || !_data->HasPlant()) return nullptr;
  const std::shared_ptr<PlantPropData> prop = _data->PropData();
  // A finished countdown counts as none: an expired plant shows its mark from ShowPlantLook and no
  // bar.
  if (!prop || !prop->ExpirationHandler || prop->ExpirationHandler->HasCountComplete()) return nullptr;
  return prop->ExpirationHandler;
}

void BagItem::RefreshFreshnessBar() {
  const std::shared_ptr<OfflineTimeHandler> countdown = RunningCountdown();
  if (!countdown) {
    HideFreshnessBar();
    return;
  }
  IsTime->GetNode().Parent()->SetActive(true);
  IsTime->GetNode().SetActive(true);
  IsTime->SetFillAmount(FreshShare(*countdown));
  StartUpdater();
}

void BagItem::HideFreshnessBar() {
  FreshBar()->SetActive(false);
  StopUpdater();
}

Ref<Node> BagItem::FreshBar() const {
  // The fill sits in a groove of its own, which shows and hides with it.
  const Ref<Node> parent = IsTime->GetNode().Parent();
  // When the fill hangs directly under the cell, its parent is the cell itself, and hiding that
  // would hide everything, so only the fill is switched.
  return parent && parent != GetNode() ? parent : Ref<Node>(IsTime->GetNode());
}

void BagItem::StartUpdater() {
  if (_updaterActive) return;
  _updaterActive = true;
  GameUpdateMgr::Instance()->AddUpdater({this, &BagItem::TickFreshness});
}

void BagItem::StopUpdater() {
  if (!_updaterActive) return;
  _updaterActive = false;
  // The same object and method as in StartUpdater are passed, so that the subscription can be
  // matched.
  GameUpdateMgr::Instance()->RemoveUpdater({this, &BagItem::TickFreshness});
}

void BagItem::TickFreshness() {
  // The data may have changed since the last tick, so the whole chain down to the handler is
  // tested each time.
  if (!_data || !_data->HasPlant() || !_data->PropData() || !_data->PropData()->ExpirationHandler) {
    HideFreshnessBar();
    return;
  }
  const OfflineTimeHandler& countdown = *_data->PropData()->ExpirationHandler;
  if (countdown.HasCountComplete()) {
    // The plant has just gone off: mark it now, not at the next rebuild of the cabinet.
    IsTime->SetFillAmount(0);
    Expired->GetNode().SetActive(true);
    // Hiding the bar also ends the subscription, so this branch runs once per countdown.
    HideFreshnessBar();
    return;
  }
  IsTime->SetFillAmount(FreshShare(countdown));
}

void BagItem::OnDestroy() {
  // Without this the updater would keep a callback to a cell that is gone.
  StopUpdater();
}

}  // namespace sprout
