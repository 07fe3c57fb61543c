#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cultivation/strategy/catalogue/IllustratedQueryService.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "ui/scroll/cells/QCommonScrollCell.h"
#include "ui/scroll/view/QCommonScrollView.h"
#include "ui/view/SW_AbstractModule.h"

namespace sprout {

// The data of one filter tab.
struct IllustratedFilterCellData {
  // "ALL", or a crop id in decimal.
  std::string FilterId;
  std::string DisplayName;
  bool IsSelected = false;
  std::function<void(const std::string&)> OnClick;
};

// One card of the catalogue's grid: a recorded plant's picture and title, or a locked title.
class IllustratedEntryCardItem : public Component {
 public:
  void Bind(const IllustratedListItemVM& viewModel, std::function<void(const IllustratedListItemVM&)> onClick);
  void Clear();
  void RefreshPreview();
  void ClearPreview();
  void OnClickSelf();

  const std::optional<IllustratedListItemVM>& ViewModel() const { return _viewModel; }

  Ref<Button> ClickBtn;
  Ref<Label> NameText;
  // The plant is drawn below it.
  Ref<Node> PreviewRoot;
  // Shown over a locked card.
  Ref<Image> LockMask;
  float PreviewScale = 0.5f;

 private:
  std::optional<IllustratedListItemVM> _viewModel;
  std::function<void(const IllustratedListItemVM&)> _onClick;

  FIELDS(IllustratedEntryCardItem, (ClickBtn, Required), (NameText, Required), (PreviewRoot, Required),
         (LockMask, Required), PreviewScale)
};

// One filter tab, here and in the collection room.
class IllustratedFilterItem : public QScrollCellLogic {
 public:
  void Bind(const std::string& filterId, const std::string& displayName, bool isSelected,
            std::function<void(const std::string&)> onClick);
  void SetSelected(bool isSelected);
  void OnBindData(const ScrollItem& data, int index) override;
  void OnRecycle() override;
  void OnClickSelf();

  const std::string& FilterId() const { return _filterId; }

  Ref<Button> ClickBtn;
  Ref<Label> NameText;
  Ref<Node> SelectedObj;
  Ref<Node> NormalObj;

 private:
  std::string _filterId;
  std::function<void(const std::string&)> _onClick;

  FIELDS_DERIVED(IllustratedFilterItem, QScrollCellLogic, (ClickBtn, Required), (NameText, Required), SelectedObj,
                 NormalObj)
};

// The plant catalogue: four cards a page, a crop filter and the share of recorded entries.
class IllustratedPanel : public SW_AbstractModule {
 public:
  static constexpr const char* AllFilterId = "ALL";
  static constexpr int PageSize = 4;

  // The catalogue screen that is open, if any.
  static Ref<IllustratedPanel> CurrentPanel();

  void SetContentVisible(bool visible);
  void OnClickFilter(const std::string& filterId);
  void OnClickEntry(const IllustratedListItemVM& item);
  void OnLeftClick();
  void OnRightClick();
  void RefreshByFilter(const std::string& filterId, bool resetPage);

  // Recorded first, the latest recording first; then in the order of the definitions.
  static bool CompareEntryOrder(const IllustratedListItemVM& left, const IllustratedListItemVM& right);
  static int PageCountOf(int entryCount);

  int CurrentPageIndex() const { return _currentPageIndex; }
  const std::string& CurrentFilterId() const { return _currentFilterId; }
  const std::vector<IllustratedListItemVM>& CurrentEntries() const { return _currentEntries; }
  const std::vector<IllustratedFilterCellData>& Filters() const { return _filters; }

  Ref<Button> QuitBtn;
  Ref<Button> LeftBtn;
  Ref<Button> RightBtn;
  Ref<Image> Progress;
  Ref<Label> ProgressText;
  Ref<Node> ContentRoot;
  Ref<QCommonScrollView> FilterScrollView;
  std::vector<Ref<IllustratedEntryCardItem>> CardItems;

 protected:
  void OnInitView() override;
  void OnOpenView(const SW_ViewData& msgData) override;
  void OnCloseView() override;

 private:
  void LoadListData();
  void BuildFilters();
  void RefreshPage();
  void RefreshProgress();
  void RefreshPageButtons();

  std::vector<IllustratedCropGroupVM> _allCropGroups;
  std::vector<IllustratedListItemVM> _currentEntries;
  std::vector<IllustratedFilterCellData> _filters;
  int _currentPageIndex = 0;
  std::string _currentFilterId = AllFilterId;
  std::string _selectedEntryId;

  FIELDS_DERIVED(IllustratedPanel, SW_AbstractModule, (QuitBtn, Required), (LeftBtn, Required), (RightBtn, Required),
                 (Progress, Required), (ProgressText, Required), (ContentRoot, Required), (FilterScrollView, Required),
                 CardItems)
};

}  // namespace sprout
