#pragma once

#include "home/hub/EHubAttr.h"
#include "ui/view/SW_AbstractModule.h"

namespace sprout {

// The hub's mask that a screen wants while it has the focus.
class CommonHubAttrSetter : public SW_AbstractModule {
 public:
  EHubAttr ActiveHubAttr = EHubAttr::FullCurrency;
  bool RestoreOnInactive = false;
  EHubAttr InactiveHubAttr = EHubAttr::FullNormal;

  void ApplyActiveHubAttr();

 protected:
  void OnFocusActive() override { ApplyActiveHubAttr(); }
  void OnFocusInactive() override;
  void OnCloseView() override;

 public:
  FIELDS_DERIVED(CommonHubAttrSetter, SW_AbstractModule, ActiveHubAttr, RestoreOnInactive, InactiveHubAttr)

 private:
  void RestoreHubAttr();
};

}  // namespace sprout
