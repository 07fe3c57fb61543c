#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/flow/Task.h"
#include "ui/scroll/kit/ScrollCellLogic.h"
#include "ui/widgets/choosers/ChooseController.h"

namespace sprout {

// The shop's category tabs on the left: "Tool", "Money" and "Decoration", by the names of the entries' objects.
class LeftControl : public Component {
 public:
  // The name of the category chosen.
  Signal<std::string> OnSelect;

  // Selects entry 0 one frame later.
  void Init();
  void OnCategorySelected(Ref<ChooseEntity> entity);

 private:
  Task<> SelectFirstNextFrame();

  Ref<Node> ToolSelect;
  Ref<Node> ToolIconSelect;
  Ref<Node> MoneySelect;
  Ref<Node> MoneyIconSelect;
  Ref<Node> DecorationSelect;
  Ref<Node> DecorationIconSelect;
  Ref<sprout::ChooseController> ChooseController;

  FIELDS_DERIVED(LeftControl, Component, (ToolSelect, Required), (ToolIconSelect, Required), (MoneySelect, Required),
                 (MoneyIconSelect, Required), (DecorationSelect, Required), (DecorationIconSelect, Required),
                 (ChooseController, Required))
};

// A cell of the shop's lists; it carries nothing yet.
class ShopItem : public ScrollCellLogic {
 public:
  void OnInit(const std::shared_ptr<IScrollContext>&) override {}
  void OnUpdateData(const ScrollItem&, int) override {}
  void OnRefresh(const ScrollItem&) override {}

  FIELDS_DERIVED(ShopItem, ScrollCellLogic)
};

}  // namespace sprout
