#pragma once

#include <memory>
#include <string_view>

#include "collection/room/CollectionRoomRuntimeData.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "game/startup/clock/OfflineTimeHandler.h"
#include "ui/scroll/kit/ScrollCellLogic.h"

namespace sprout {

// One cell of the cabinet: a plant's icon in the frame of its rarity, with its expired mark, its selection and a
// freshness bar that drains as it goes; or an empty place; or the "add" look of the cell that expands the cabinet.
class BagItem : public ScrollCellLogic {
 public:
  static constexpr std::string_view ExpandIconPath = "AutoSource/UI/Seed/Add.png";
  static constexpr std::string_view LevelFramePath = "AutoSource/UI/Level/";

  void OnInit(const std::shared_ptr<IScrollContext>& context) override;
  void OnUpdateData(const ScrollItem& data, int index) override;
  void OnRefresh(const ScrollItem& data) override;

  // 2 "C", 3 "B", 4 "A", 5 "S", anything else "D".
  static std::string_view RarityLetter(int rarityId);

  int CachedIndex() const { return _cachedIndex; }
  const std::shared_ptr<CollectionRoomCellData>& Data() const { return _data; }
  bool IsUpdaterActive() const { return _updaterActive; }

 protected:
  void OnDestroy() override;

 private:
  void ShowEmptyLook();
  void ShowExpandLook();
  void ShowPlantLook();
  void RefreshFreshnessBar();
  void StartUpdater();
  void StopUpdater();
  void TickFreshness();
  void HideFreshnessBar();
  void OnClicked();
  std::shared_ptr<OfflineTimeHandler> RunningCountdown() const;
  Ref<Node> FreshBar() const;

  Ref<Image> _icon;
  Ref<Image> BianKuang;
  Ref<Image> Expired;
  Ref<Node> _selectionFrame;
  Ref<Button> _button;
  Ref<Image> IsTime;

  std::shared_ptr<CollectionRoomCellData> _data;
  std::shared_ptr<CommonGridContext> _context;
  int _cachedIndex = -1;
  bool _updaterActive = false;
  std::shared_ptr<Sprite> _defaultFrameSprite;

  FIELDS_DERIVED(BagItem, ScrollCellLogic, (_icon, Required), (BianKuang, Required), (Expired, Required),
                 (_selectionFrame, Required), (_button, Required), (IsTime, Required))
};

}  // namespace sprout
