#pragma once

#include "engine/assets/AssetHandle.h"
#include "engine/text/Label.h"
#include "engine/ui/graphics/Image.h"
#include "ui/view/SW_AbstractModule.h"

namespace sprout {

// The confirm dialog, opened through UIManagerExtend::OpenTip. Its bag is the title, the text, a sprite or none, the
// cancel callback if there is to be that button, the confirm callback, and the sprite's handle if it has one.
class CommonTipPanel : public SW_AbstractModule {
 protected:
  void OnInitView() override;
  void OnOpenView(const SW_ViewData& msgData) override;
  void OnCloseView() override { _spriteHandle.Release(); }

 private:
  void OnClick_Confirm() { Answer(_confirmAction); }
  void OnClick_Cancel() { Answer(_cancelAction); }
  void Answer(Callback<> action);

  Ref<Image> _img;
  Ref<Label> _title;
  Ref<Label> _content;
  Ref<Button> _cancelBtn;
  Ref<Button> _confirmBtn;
  Callback<> _cancelAction;
  Callback<> _confirmAction;
  AssetHandle _spriteHandle;

  FIELDS_DERIVED(CommonTipPanel, SW_AbstractModule, (_img, Required), (_title, Required), (_content, Required),
                 (_cancelBtn, Required), (_confirmBtn, Required))
};

}  // namespace sprout
