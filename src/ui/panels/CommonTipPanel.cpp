/*
 * Fills the dialog from the values it is opened with, and works out from their number and the type
 * of the last one whether there is a cancel button. Either button closes the dialog and then runs
 * its stored callback.
 */
#include "ui/panels/CommonTipPanel.h"

namespace sprout {
namespace {

constexpr int CountWithoutCancel = 4;

}  // namespace

void CommonTipPanel::OnInitView() {
  BindUIButton(_cancelBtn, &CommonTipPanel::OnClick_Cancel, SeAudio::Gameplay_ShortBtn_03);
  BindUIButton(_confirmBtn, &CommonTipPanel::OnClick_Confirm, SeAudio::Gameplay_ShortBtn_02);
}

void CommonTipPanel::OnOpenView(const SW_ViewData& msgData) {
  _title->SetText(msgData.GetValue<std::string>(0));
  _content->SetText(msgData.GetValue<std::string>(1));
  _img->SetSprite(msgData.GetValue<std::shared_ptr<Sprite>>(2));
  _img->GetNode().SetActive(msgData.IsNotNull(2));
  if (msgData.IsNotNull(2)) _img->SetNativeSize();

  const int last = msgData.MsgCount() - 1;
  _spriteHandle = msgData.GetValueOr<AssetHandle>(last);
  // A trailing handle is not counted. Title, text, sprite and confirm make 4, or 5 with a handle
  // less 1, so cancel is hidden; one more callback makes 5 and shows it.
  const bool hasCancel = msgData.MsgCount() - int(msgData.Is<AssetHandle>(last)) != CountWithoutCancel;
  _cancelBtn->GetNode().SetActive(hasCancel);
  _cancelAction = hasCancel ? msgData.GetValue<Callback<>>(3) : nullptr;
  _confirmAction = msgData.GetValue<Callback<>>(hasCancel ? 4 : 3);
}

// The dialog closes first, so that the action may open another.
void CommonTipPanel::Answer(Callback<> action) {
  CloseView();
  action();
}

}  // namespace sprout
