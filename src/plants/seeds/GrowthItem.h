#pragma once

#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "framework/tables/RofRows.h"
#include "ui/scroll/kit/ScrollCellLogic.h"

namespace sprout {

// One crop of a list. The list's items are shared pointers to these.
struct GrowthItemData {
  RofCropsRow rofCropsTable;
  bool Isunlock = true;
  // The cell fills it in.
  int SeedCount = 0;
};

// The cell of a crop list: the crop's name and icon, and how often it has been evaluated.
class GrowthItem : public ScrollCellLogic {
 public:
  // Sent on the game-wide bus, with the cell's data and the cell.
  static constexpr int SelectedEvent = 1001;

  static int GetSeedCountFromBag(int cropId);

  void OnInit(const std::shared_ptr<IScrollContext>& context) override;
  void OnUpdateData(const ScrollItem& data, int index) override;
  void OnRefresh(const ScrollItem&) override {}

 private:
  void ShowIcon(const std::string& path);
  void OnClick_Select();
  void OnClick_Unlock();

  std::shared_ptr<GrowthItemData> _data;
  Ref<Label> _name;
  Ref<Image> _icon;
  Ref<Image> _lock;
  Ref<Button> _unlockButton;
  Ref<Button> _selectButton;
  Ref<Label> _exploreCount;
  Ref<Node> _progressBar;

  FIELDS_DERIVED(GrowthItem, ScrollCellLogic, (_name, Required), (_icon, Required), (_lock, Required),
                 (_unlockButton, Required), (_selectButton, Required), (_exploreCount, Required),
                 (_progressBar, Required))
};

}  // namespace sprout
