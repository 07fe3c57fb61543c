#pragma once

#include <memory>
#include <string_view>

#include "home/popups/HomeAutoEventData.h"
#include "ui/view/SW_ViewData.h"

namespace sprout {

// Makes the pop-ups that are sent with Home_EnqueueAutoEvent.
namespace HomeAutoEventFactory {

std::shared_ptr<HomeAutoEventData> CreateLotteryAutoEvent();
std::shared_ptr<HomeAutoEventData> CreateNewsAutoEvent();
std::shared_ptr<HomeAutoEventData> CreateSignInAutoEvent();
std::shared_ptr<HomeAutoEventData> CreateCollectionRoomOfflineIncomeAutoEvent();

// Ends on the first frame on which the panel is no longer open, or at once when it did not open.
Task<> OpenViewAndWaitClose(std::string_view panel, SW_ViewData viewData = {});

}  // namespace HomeAutoEventFactory

}  // namespace sprout
