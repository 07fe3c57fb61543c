#pragma once

#include <string>
#include <vector>

#include "engine/text/Label.h"
#include "ui/scroll/view/QCommonScrollView.h"
#include "ui/widgets/buttons/QButton.h"

namespace sprout {

// The developer scene `scroll`: texts in the recycling list, whose rows copy or delete themselves. Each time it is
// enabled the list starts again from `listData`.
class TestScrollView : public Component {
 public:
  std::vector<std::string> listData;
  Ref<QCommonScrollView> scrollView;

 protected:
  void Awake() override;
  void OnEnable() override;

  FIELDS_DERIVED(TestScrollView, Component, listData, (scrollView, Required))
};

// A row of the scroll test: its text, a button that inserts a copy above it with "1" added, and one that removes it.
class TestScrollCellLogic : public QScrollCellLogic {
 public:
  Ref<sprout::QCommonScrollView> QCommonScrollView;
  Ref<Label> Text;
  Ref<QButton> createBtn;
  Ref<QButton> delBtn;

  void OnInit() override;
  void OnBindData(const ScrollItem& data, int index) override;
  void OnCreateBanner();
  void OnDelBanner();

  FIELDS_DERIVED(TestScrollCellLogic, QScrollCellLogic, (QCommonScrollView, Required), (Text, Required),
                 (createBtn, Required), (delBtn, Required))
};

}  // namespace sprout
