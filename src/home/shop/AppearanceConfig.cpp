/*
 * Finds an offer by a linear search through the list.
 */
#include "home/shop/AppearanceConfig.h"

namespace sprout {

const AppearanceItem* AppearanceConfig::GetAppearanceById(std::string_view id) const {
  for (const AppearanceItem& item : allAppearances) {
    // Points into the vector, so it holds only while allAppearances is unchanged.
    if (item.id == id) return &item;
  }
  return nullptr;
}

}  // namespace sprout
