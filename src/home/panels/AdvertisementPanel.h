#pragma once

#include "engine/text/Label.h"
#include "ui/view/SW_AbstractModule.h"

namespace sprout {

// The seed offer: six rewarded videos, watched here or anywhere else in the game, earn an extra seed.
class AdvertisementPanel : public SW_AbstractModule {
 public:
  static constexpr int GoalTimes = 6;
  static constexpr int OfferedSeedId = 1;

 protected:
  void OnInitView() override;
  void OnOpenView(const SW_ViewData& data) override;
  void OnCloseView() override;

 private:
  void Refresh();
  void OnWatchClick();

  Ref<Button> QuitBtn;
  Ref<Button> WatchBtn;
  Ref<Node> Ad;
  Ref<Label> Tip;
  Ref<Node> Get;
  int Times = 0;

  FIELDS_DERIVED(AdvertisementPanel, SW_AbstractModule, (QuitBtn, Required), (WatchBtn, Required), (Ad, Required),
                 (Tip, Required), (Get, Required))
};

}  // namespace sprout
