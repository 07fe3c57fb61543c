#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/fields/Fields.h"
#include "framework/settings/SingleScriptableObject.h"

namespace sprout {

// One decoration offer of the shop.
struct AppearanceItem {
  std::string id;
  std::string appearanceName;
  int32_t price = 0;
  std::string Desc;
  Color themeColor{1, 1, 1, 1};

  FIELDS(AppearanceItem, id, appearanceName, price, Desc, themeColor)
};

// The decoration offers.
class AppearanceConfig : public SingleScriptableObject<AppearanceConfig> {
 public:
  std::vector<AppearanceItem> allAppearances;

  // The first offer with exactly this id, or null.
  const AppearanceItem* GetAppearanceById(std::string_view id) const;

  FIELDS(AppearanceConfig, allAppearances)
};

}  // namespace sprout
