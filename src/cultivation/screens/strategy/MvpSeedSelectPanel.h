#pragma once

#include <memory>
#include <vector>

#include "ui/scroll/kit/ScrollCellLogic.h"
#include "ui/view/SW_AbstractModule.h"

namespace sprout {

class Button;
class CommonContext;
class CommonScrollView;
class Label;
class QButton;
struct RofCropsRow;

// A list of every crop of the table. A tapped row is highlighted, and from then on the select button closes the list.
// It keeps nothing.
class MvpSeedSelectPanel : public SW_AbstractModule {
 public:
  void OnClickCell(ScrollCellLogic& cell);
  const std::vector<const RofCropsRow*>& Crops() const { return m_crops; }

 protected:
  void OnInitView() override;
  void OnOpenView(const SW_ViewData& msgData) override;
  void OnCloseView() override {}

 private:
  Ref<QButton> btn_select;
  Ref<CommonScrollView> scrollView;
  std::vector<const RofCropsRow*> m_crops;

  FIELDS_DERIVED(MvpSeedSelectPanel, SW_AbstractModule, (btn_select, Required), (scrollView, Required))
};

// One crop of the list: its name, and a mark while it is the chosen one.
class SeedSelectCell : public ScrollCellLogic {
 public:
  void OnInit(const std::shared_ptr<IScrollContext>& context) override;
  void OnUpdateData(const ScrollItem& data, int index) override;
  void OnRefresh(const ScrollItem& data) override;

  const RofCropsRow* Row() const { return _row; }

 private:
  Ref<Button> _button;
  Ref<Label> _text;
  Ref<Node> _mask;
  std::shared_ptr<CommonContext> _context;
  const RofCropsRow* _row = nullptr;

  FIELDS_DERIVED(SeedSelectCell, ScrollCellLogic, (_button, Required), (_text, Required), _mask)
};

}  // namespace sprout
