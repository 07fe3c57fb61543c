#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/text/Label.h"
#include "engine/ui/graphics/Image.h"
#include "ui/tween/BasilAnim.h"
#include "ui/view/SW_AbstractModule.h"

namespace sprout {

// The card that reveals a newly unlocked seed, opened with the crop's id: its picture, its name and a serial number
// for show. It can be closed once its reveal has played.
class SeedPanel : public SW_AbstractModule {
 public:
  void OnCloseBtnClick();

 protected:
  void OnInitView() override;
  void OnOpenView(const SW_ViewData& msgData) override;

 private:
  void OnRevealed();

  Ref<Button> CloseBtn;
  Ref<Image> SeedImage;
  Ref<ClipPlayer> SeedFX;
  Ref<Label> SeedName;
  Ref<Label> SeedNumber;
  Ref<BasilAnimBase> BgAnim;
  std::string AnimName = "旋转";

  FIELDS_DERIVED(SeedPanel, SW_AbstractModule, (CloseBtn, Required), (SeedImage, Required), (SeedFX, Required),
                 (SeedName, Required), (SeedNumber, Required), (BgAnim, Required), AnimName)
};

// A panel with one button, which goes back to the home screen.
class SettlementPanel : public SW_AbstractModule {
 public:
  void OnGetBtnClick();

 protected:
  void OnInitView() override;

 private:
  Ref<Button> GetBtn;

  FIELDS_DERIVED(SettlementPanel, SW_AbstractModule, (GetBtn, Required))
};

}  // namespace sprout
