/*
 * Hands the request for the store's review page to NotBuilt().
 */
#include "platform/community/TapTapMomentUtil.h"

#include "engine/core/NotBuilt.h"

namespace sprout::TapTapMomentUtil {

void OpenReview() {
  NotBuilt();
}

}  // namespace sprout::TapTapMomentUtil
