#pragma once

#include <string>

#include "home/shop/ClaimMoney.h"
#include "home/shop/Decoration.h"
#include "home/shop/LeftControl.h"
#include "home/shop/ShopData.h"
#include "ui/view/SW_AbstractModule.h"

namespace sprout {

// The shop: a tab list on the left that switches between the tool, money and decoration pages. The money page holds
// the gold claim, whose draws this screen hands to the draw screen.
class ShopPanel : public SW_AbstractModule {
 public:
  using ShopData = sprout::ShopData;

  void UpdateView(const std::string& categoryName);
  void CloseOnclick();
  // Refuses an empty draw with the invalid sound. The callback hears the gold paid, when the draw screen closes.
  void OpenShopAnimPanel(const ShopCards& cards, bool enableBonusAd, Callback<int> onRewardSettled);

 protected:
  void OnInitView() override;
  void OnOpenView(const SW_ViewData& msgData) override;
  void OnCloseView() override;

 private:
  Ref<Button> CloseBtn;
  Ref<Node> Tool;
  Ref<Node> Money;
  // The decoration page's root; named apart from the page's component, which layouts would not tell from it.
  Ref<Node> DecorationPage;
  Ref<sprout::LeftControl> LeftControl;
  Ref<ClaimMoney> claimMoney;
  Ref<sprout::Decoration> decoration;
  // Survives closing, so that only the very first selection is silent.
  bool _hasInitializedCategory = false;

  FIELDS_DERIVED(ShopPanel, SW_AbstractModule, (CloseBtn, Required), (Tool, Required), (Money, Required),
                 (DecorationPage, Required), (LeftControl, Required), (claimMoney, Required), (decoration, Required))
};

}  // namespace sprout
