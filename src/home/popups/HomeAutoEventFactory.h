#pragma once

#include <memory>
#include <string_view>

#include "home/popups/HomeAutoEventData.h"
#include "story/quests/FeatureUnlockFlow.h"
#include "ui/view/SW_ViewData.h"

namespace sprout {

// Makes the pop-ups that are sent with Home_EnqueueAutoEvent.
namespace HomeAutoEventFactory {

std::shared_ptr<HomeAutoEventData> CreateLotteryAutoEvent();
std::shared_ptr<HomeAutoEventData> CreateNewsAutoEvent();
std::shared_ptr<HomeAutoEventData> CreateSignInAutoEvent();
std::shared_ptr<HomeAutoEventData> CreateCollectionRoomOfflineIncomeAutoEvent();
// What the institute's progress brings.
std::shared_ptr<HomeAutoEventData> CreateRankUpgradeAutoEvent();
std::shared_ptr<HomeAutoEventData> CreateResearchLevelAutoEvent();
std::shared_ptr<HomeAutoEventData> CreateSixthGenerationAutoEvent();
// The expo's stories: its preparation, and the confirmation that enters it.
std::shared_ptr<HomeAutoEventData> CreateExpoPrepareStoryAutoEvent();
std::shared_ptr<HomeAutoEventData> CreateRewardStoryAutoEvent();
// Never merged: each has a key of its own.
std::shared_ptr<HomeAutoEventData> CreateSeedUnlockAutoEvent();

// Plays the feature's introduction while it is pending, resuming after the dialogues already watched, and then
// unlocks the feature. All of one feature share a key.
std::shared_ptr<HomeAutoEventData> CreateFeatureUnlockIntroAutoEvent(const FeatureUnlockDefinition& definition);

// Ends on the first frame on which the panel is no longer open, or at once when it did not open.
Task<> OpenViewAndWaitClose(std::string_view panel, SW_ViewData viewData = {});
// One chip panel after another, for the chips that the new research level unlocks.
Task<> ShowProtocolChipUnlockPanelsAsync(int oldLabLevel, int newLabLevel);

}  // namespace HomeAutoEventFactory

}  // namespace sprout
