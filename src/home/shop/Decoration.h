#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "home/shop/AppearanceConfig.h"

namespace sprout {

// One decoration offer on the shop's decoration page: bought once with gold, then switched on and off. Whether it is
// owned and whether it is in use are kept as permanent quest variables, so they outlive the shop and a restart.
class DecorationContent : public Component {
 public:
  // Every content of the page shows this offer.
  static constexpr std::string_view OfferId = "Ceiling_Red";

  static std::string OwnedVarKey(std::string_view offerId);
  static std::string InUseVarKey(std::string_view offerId);
  static bool IsOwned(std::string_view offerId);
  static bool IsInUse(std::string_view offerId);

  void Init();
  void OnBuyClick();
  void OnUseClick();
  void OnUsedClick();

  int32_t Price() const { return cost; }

 private:
  // Shows the one button that fits the saved state.
  void ShowState(bool owned, bool inUse);

  Ref<Button> BuyBtn;
  Ref<Button> UseBtn;
  Ref<Button> UsedBtn;
  Ref<Label> Cost;
  Ref<Label> Desc;
  Ref<Label> Name;
  int32_t cost = 0;
  std::optional<AppearanceItem> _offer;

  FIELDS_DERIVED(DecorationContent, Component, (BuyBtn, Required), (UseBtn, Required), (UsedBtn, Required),
                 (Cost, Required), (Desc, Required), (Name, Required))
};

// The decoration page.
class Decoration : public Component {
 public:
  // The colour the home's ceiling takes: that of the ceiling offer in use, else none (plain).
  static std::optional<Color> CeilingColorInUse();

  void Init();

 private:
  std::vector<Ref<DecorationContent>> _contents;

  FIELDS_DERIVED(Decoration, Component, _contents)
};

}  // namespace sprout
