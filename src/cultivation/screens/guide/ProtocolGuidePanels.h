#pragma once

#include "ui/view/SW_AbstractModule.h"

namespace sprout {

// A static help page that teaches one protocol's game. What it shows is all in its layout; its one button closes it.
class ProtocolGuidePanel : public SW_AbstractModule {
 protected:
  void OnInitView() override {
    BindUIButton(_btnClose, &ProtocolGuidePanel::OnCloseClicked, SeAudio::Gameplay_ShortBtn_02);
  }

 private:
  void OnCloseClicked() { CloseView(); }

  Ref<Button> _btnClose;

  FIELDS_DERIVED(ProtocolGuidePanel, SW_AbstractModule, (_btnClose, Required))
};

// Natural.
class GreenGuidePanel : public ProtocolGuidePanel {
  FIELDS_DERIVED(GreenGuidePanel, ProtocolGuidePanel)
};
// Precision.
class BlueGuidePanel : public ProtocolGuidePanel {
  FIELDS_DERIVED(BlueGuidePanel, ProtocolGuidePanel)
};
// Extreme.
class RedGuidePanel : public ProtocolGuidePanel {
  FIELDS_DERIVED(RedGuidePanel, ProtocolGuidePanel)
};

}  // namespace sprout
