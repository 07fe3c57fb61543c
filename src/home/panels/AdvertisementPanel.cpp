/*
 * Runs the seed offer on a count of watched rewarded videos. Opening reads the count from the
 * achievement manager, and Refresh switches between the offer with its progress and the claim
 * state. One button serves both: below the goal it plays a video, at the goal it unlocks the seed
 * and closes the panel.
 */
#include "home/panels/AdvertisementPanel.h"

#include <string>

#include "game/startup/account/Account.h"
#include "game/startup/account/AccountGameData.h"
#include "home/achievements/AchievementMgr.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "platform/ads/ADManager.h"
#include "platform/ads/AD_SceneCode.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIPanel.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {

void AdvertisementPanel::OnInitView() {
  BindUIButton(
      QuitBtn, [] { UIManager::Instance()->CloseView(UIPanel::AdvertisementPanel); }, SeAudio::Gameplay_ShortBtn_02);
  BindUIButton(WatchBtn, &AdvertisementPanel::OnWatchClick, SeAudio::Gameplay_MechBtn_02);
}

void AdvertisementPanel::OnOpenView(const SW_ViewData&) {
  ADManager::Instance()->EnterAdScenario(AD_Type::AwardVideo, AD_SceneCode::PlantUnlock);
  // Every rewarded video watched to its end counts, wherever it was watched.
  Times = int(AchievementMgr::Instance()->GetAchieveCount(AchievementCode::WatchAd));
  Refresh();
}

void AdvertisementPanel::OnCloseView() {
  // Sent at each closing, whether or not the seed was claimed.
  EventManager::Instance()->SendEvent(GameEventCode::Update_View);
}

void AdvertisementPanel::Refresh() {
  // The two nodes are exact opposites: at 5 of 6 Ad shows with the tip "5/6", at 6 Ad hides and
  // Get shows. The tip is left alone at the goal.
  Ad->SetActive(Times < GoalTimes);
  Get->SetActive(Times > GoalTimes - 1);
  if (Times < GoalTimes) Tip->SetText(std::to_string(Times) + "/" + std::to_string(GoalTimes));
}

void AdvertisementPanel::OnWatchClick() {
  if (Times > GoalTimes - 1) {
    ResearchInstituteMgr::Instance()->EnqueueSeedUnlock(OfferedSeedId);
    const Ref<Account> account = Account::Instance();
    account->AccountGameData->CompleteActivity(ActivityType::CornSeedUnlock);
    // Saving follows CompleteActivity so that the finished activity is part of what is written.
    account->Save(SaveData::Game);
    AchievementMgr::Instance()->Push(AchievementCode::UnlockExtraSeed, 1);
    UIManager::Instance()->CloseView(UIPanel::AdvertisementPanel);
    return;
  }
  ADManager::Instance()->AsyncPlayAD(AD_Type::AwardVideo, AD_SceneCode::PlantUnlock, {this, [this](bool watched) {
                                                                                        // A video that was not watched to the end changes
                                                                                        // nothing, and the button can be pressed again.
                                                                                        if (!watched) return;
                                                                                        // Only the panel's own copy goes up here; the next
                                                                                        // opening reads the achievement count again.
                                                                                        ++Times;
                                                                                        Refresh();
                                                                                      }});
}

}  // namespace sprout
