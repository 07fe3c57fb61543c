/*
 * Keeps the hub's mask and shows or hides the top bar's areas from it. SetMask replaces the stored
 * mask and Overly sets or clears some of its bits, then both apply the whole result.
 */
#include "home/hub/HubAttrVisibilityController.h"

namespace sprout {
namespace {

void Show(const Ref<Node>& root, EHubAttr mask, EHubAttr bit) {
  if (root) root->SetActive(HasAnyAttr(mask, bit));
}

}  // namespace

// Leaves Current as it is, so HasAttr still answers from the stored mask.
void HubAttrVisibilityController::Apply(EHubAttr mask) {
  Show(MoneyRoot, mask, EHubAttr::Money);
  Show(PointRoot, mask, EHubAttr::Point);
  Show(RightButtonsRoot, mask, EHubAttr::RightButtons);
  Show(UserAccountRoot, mask, EHubAttr::UserAccount);
  Show(HeatRoot, mask, EHubAttr::Heat);
  Show(LeftButtonRoot, mask, EHubAttr::LeftButton);
}

void HubAttrVisibilityController::SetMask(EHubAttr mask) {
  Current = mask;
  Apply(Current);
}

void HubAttrVisibilityController::Overly(EHubAttr attr, bool enable) {
  Current = enable ? (Current | attr) : EHubAttr(int(Current) & ~int(attr));
  Apply(Current);
}

}  // namespace sprout
