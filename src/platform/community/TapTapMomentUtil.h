#pragma once

namespace sprout {

// The bridge to the store's community: its review page, sharing and analytics.
namespace TapTapMomentUtil {

// Opens the store's review page; refuses, with a warning, outside the store's channel.
void OpenReview();

}  // namespace TapTapMomentUtil

}  // namespace sprout
