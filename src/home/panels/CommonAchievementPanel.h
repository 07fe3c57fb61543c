#pragma once

#include "engine/text/Label.h"
#include "engine/ui/graphics/Image.h"
#include "ui/scroll/cells/QCommonScrollCell.h"
#include "ui/scroll/view/QCommonScrollView.h"
#include "ui/view/SW_AbstractModule.h"

namespace sprout {

struct AchievementItemData;

// The list of achievements: how many are earned, then every achievement that may be seen, with its progress.
class CommonAchievementPanel : public SW_AbstractModule {
 protected:
  void OnInitView() override;
  void OnOpenView(const SW_ViewData& msgData) override;

 private:
  Ref<Label> _AText;
  Ref<QCommonScrollView> _scrollView;
  Ref<Button> CloseBtn;

  FIELDS_DERIVED(CommonAchievementPanel, SW_AbstractModule, (_AText, Required), (_scrollView, Required),
                 (CloseBtn, Required))
};

// One row of the achievement list.
class AchievementItem : public QScrollCellLogic {
 public:
  void OnBindData(const ScrollItem& data, int index) override;
  void Bind(const AchievementItemData& item);

  // Each channel times 255, held to what a colour can be, so the description reads light on the row's ground.
  static Color InfoColorOf(Color nameColor);

 private:
  Ref<Label> Name;
  Ref<Label> Info;
  Ref<Label> State;
  Ref<Label> HideText;
  Color NormalText = Color::White();
  Color Normal = Color::White();
  Color Hide = Color::White();
  Ref<Image> Background;

  FIELDS_DERIVED(AchievementItem, QScrollCellLogic, (Name, Required), (Info, Required), (State, Required),
                 (HideText, Required), NormalText, Normal, Hide, (Background, Required))
};

}  // namespace sprout
