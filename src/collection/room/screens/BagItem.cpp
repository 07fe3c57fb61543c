#include "collection/room/screens/BagItem.h"

namespace sprout {

void BagItem::OnInit(const std::shared_ptr<IScrollContext>& /*context*/) {}

void BagItem::OnUpdateData(const ScrollItem& /*data*/, int index) {
  _cachedIndex = index;
}

void BagItem::OnRefresh(const ScrollItem& /*data*/) {}

void BagItem::OnDestroy() {}

}  // namespace sprout
