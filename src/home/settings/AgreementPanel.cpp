/*
 * Fills the title and text labels from the first and second message values; a value that was not
 * passed leaves its label empty.
 */
#include "home/settings/AgreementPanel.h"

namespace sprout {

void AgreementPanel::OnInitView() {
  BindUIButton(_closeBtn, [this] { CloseView(); }, SeAudio::Gameplay_ShortBtn_02);
}

void AgreementPanel::OnOpenView(const SW_ViewData& msgData) {
  _title->SetText(msgData.MsgCount() > 0 ? msgData.GetValue<std::string>(0) : std::string());
  _content->SetText(msgData.MsgCount() > 1 ? msgData.GetValue<std::string>(1) : std::string());
}

}  // namespace sprout
