/*
 * Adds the shop's components and its appearance configuration to the type registry in one call. A
 * new shop type is registered here only once it joins the list.
 */
#include "home/shop/RegisterShop.h"

#include "engine/fields/TypeRegistry.h"
#include "home/shop/AppearanceConfig.h"
#include "home/shop/ClaimMoney.h"
#include "home/shop/Decoration.h"
#include "home/shop/LeftControl.h"
#include "home/shop/ShopAnimPanel.h"
#include "home/shop/ShopPanel.h"

namespace sprout {

void RegisterShop(TypeRegistry& types) {
  types.Add<AppearanceConfig, ClaimMoney, Decoration, DecorationContent, LeftControl, ShopAnimItem, ShopAnimPanel,
            ShopAnimRewardView, ShopItem, ShopPanel>();
}

}  // namespace sprout
