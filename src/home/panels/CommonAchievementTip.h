#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/text/Label.h"
#include "engine/ui/graphics/Image.h"
#include "framework/loop/TimeHandler.h"
#include "ui/view/SW_AbstractModule.h"

namespace sprout {

struct RofAchievementRow;

// The toast for newly earned achievements: it shows those waiting in the achievement manager one by one, and closes
// when none are left. A completion while one shows cuts that one short.
class CommonAchievementTip : public SW_AbstractModule {
 public:
  static constexpr float WaitTime = 2;

  const RofAchievementRow* CurrentRow() const { return _curRow; }

 protected:
  void OnOpenView(const SW_ViewData& msgData) override;
  void Update() override;

 private:
  void ShowNext();
  void EndShow();
  void AfterHide();

  Ref<ClipPlayer> TipAnimator;
  Ref<Image> TipImage;
  Ref<Label> Tip;
  Ref<Label> Name;
  Color NormalColor = Color::White();
  Color HideColor = Color::White();

  const RofAchievementRow* _curRow = nullptr;
  float _curTime = 0;
  std::shared_ptr<TimeHandler> _timeHandler;

  FIELDS_DERIVED(CommonAchievementTip, SW_AbstractModule, (TipAnimator, Required), (TipImage, Required),
                 (Tip, Required), (Name, Required), NormalColor, HideColor)
};

}  // namespace sprout
