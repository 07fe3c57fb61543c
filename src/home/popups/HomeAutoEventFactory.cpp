/*
 * Builds the pop-ups that wait for their turn at the home, and holds the coroutines that play
 * them. Each event pairs a check, meant to be asked when its turn comes, with a task that ends
 * once its panels or story are over, so whoever awaits the task can show one pop-up at a time.
 * What is pending lives in the managers, not in the events; several of the tasks here consume or
 * clear it as they play. Most kinds share one static pair of functions, while the event object is
 * new on each call.
 */
#include "home/popups/HomeAutoEventFactory.h"

#include "collection/room/CollectionRoomOfflineIncomeService.h"
#include "cultivation/engine/chips/PlantV3ProtocolChipCatalog.h"
#include "engine/flow/Waits.h"
#include "engine/system/Random.h"
#include "game/startup/account/Account.h"
#include "home/achievements/AchievementMgr.h"
#include "home/heat/HeatEngineManager.h"
#include "home/news/NewsEventSystem.h"
#include "home/signin/SignInManager.h"
#include "institute/expo/ExpoEntryFlowService.h"
#include "institute/research/ResearchInstituteData.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "story/dialogue/StoryManager.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIPanel.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {
namespace {

// What every pop-up of one kind shares: made once, and handed to each event of that kind.
struct Behaviour {
  std::function<bool()> CanExecute;
  std::function<Task<>()> ExecuteAsync;
};

// Leaves CoalesceKey empty, so the name also serves as the key and a second event of that name is
// not queued beside the first. A kind that needs another key sets it afterwards.
std::shared_ptr<HomeAutoEventData> Make(std::string_view name, HomeAutoEventPriority priority,
                                        const Behaviour& behaviour) {
  auto popUp = std::make_shared<HomeAutoEventData>();
  popUp->DebugName = name;
  popUp->Priority = priority;
  popUp->CanExecute = behaviour.CanExecute;
  popUp->ExecuteAsync = behaviour.ExecuteAsync;
  return popUp;
}

// Captures the name as a view, so the text must outlive the event; the callers pass UIPanel
// constants.
std::function<Task<>()> OpenAndWait(std::string_view panel) {
  return [panel] { return HomeAutoEventFactory::OpenViewAndWaitClose(panel); };
}

// The event carries the shared_ptr itself, so a receiver has to read it as that type.
void Enqueue(std::shared_ptr<HomeAutoEventData> popUp) {
  EventManager::Instance()->SendEvent(GameEventCode::Home_EnqueueAutoEvent, std::move(popUp));
}

// The top rank counts its stars as levels above the six below it.
constexpr int TopRank = 7;
constexpr int RanksBelowTop = 6;

Task<> PlayRankUpgrade() {
  const auto& pending = ResearchInstituteMgr::Instance()->PendingUpgrade;
  if (pending) {
    // Rank 4 is reported as 4. The top rank at level 3 is reported as 3 + 6 = 9, so the
    // achievement goes on rising with the stars.
    const int reached = pending->NewRank == TopRank ? pending->NewLevel + RanksBelowTop : pending->NewRank;
    AchievementMgr::Instance()->UpdateCode(AchievementCode::RankLevel, reached);
  }
  co_await HomeAutoEventFactory::OpenViewAndWaitClose(UIPanel::RankPanel);
}

Task<> PlayResearchLevel() {
  // Copied rather than referenced, because the levels are still needed after the level panel has
  // been waited for.
  const std::optional<ExpLevelCacheData> pending = ResearchInstituteMgr::Instance()->PendingExpLevelUp;
  if (!pending) co_return;
  AchievementMgr::Instance()->UpdateCode(AchievementCode::InstituteLevel, pending->NewLevel);
  co_await HomeAutoEventFactory::OpenViewAndWaitClose(UIPanel::LevelPanel,
                                                      SW_ViewData(pending->OldLevel, pending->NewLevel, "Lab"));
  co_await HomeAutoEventFactory::ShowProtocolChipUnlockPanelsAsync(pending->OldLevel, pending->NewLevel);
  // Cleared last, after the level panel and all chip panels have closed, so the level-up stays
  // pending for as long as the sequence runs.
  ResearchInstituteMgr::Instance()->ClearPendingExpLevelUp();
}

// Shows one seed for each event. The id is taken from the pending ones before the panel opens, and
// a negative id means that none was left.
Task<> PlaySeedUnlock() {
  const Ref<ResearchInstituteMgr> institute = ResearchInstituteMgr::Instance();
  const int seedId = institute->ConsumeNextPendingSeedUnlock();
  if (seedId < 0) co_return;
  co_await HomeAutoEventFactory::OpenViewAndWaitClose(UIPanel::SeedPanel, SW_ViewData(seedId));
  // Queues a further event for the next seed instead of looping here, so pop-ups of a higher
  // priority that are waiting can come in between.
  if (ResearchInstituteMgr::Instance()->HasPendingSeedUnlock()) {
    Enqueue(HomeAutoEventFactory::CreateSeedUnlockAutoEvent());
  }
}

// Takes its strings by value, so they live in the coroutine for as long as the story plays,
// whatever becomes of the event that started it.
Task<> PlayFeatureUnlockIntro(std::string featureKey, std::string storyTag) {
  // Each finished dialogue is recorded as it ends, and the count is where the story resumes. After
  // two finished dialogues, the next play is told that 2 were watched.
  const int watched = FeatureUnlockFlow::GetIntroCompletedDialogCount(featureKey);
  const auto onDialogComplete = [featureKey](int) { FeatureUnlockFlow::RecordIntroDialogComplete(featureKey); };
  const StoryResult result = co_await StoryManager::Instance()->PlayStory(storyTag, watched, onDialogComplete);
  // An interruption does not hold the feature back: the introduction is completed either way, but
  // only after the story has stopped and its panel is gone.
  if (result == StoryResult::Interrupted) {
    co_await WaitUntil([] {
      return !StoryManager::Instance()->IsPlaying() && !UIManager::Instance()->IsOpenedView(UIPanel::StoryPanel);
    });
  }
  FeatureUnlockFlow::CompleteFeatureIntro(featureKey);
}

Task<> PlaySignIn() {
  // Marked before the panel opens, so the mark stands even if no view comes up.
  SignInManager::Instance()->MarkSignInPanelOpened();
  co_await HomeAutoEventFactory::OpenViewAndWaitClose(UIPanel::SignPanel);
}

bool IsExpoPrepareStoryPending() {
  return ResearchInstituteMgr::Data().PendingExpoPrepareStory;
}

Task<> PlayExpoPrepareStory() {
  // A story that did not finish keeps the flag, and comes back at the next focus of the home.
  if (co_await ExpoEntryFlowService::PlayPrepareStoryAsync()) {
    ResearchInstituteMgr::Data().ClearPendingExpoPrepareStory();
  }
}

Task<> PlayRewardStory() {
  co_await ExpoEntryFlowService::PlayEntryConfirmAsync();
}

}  // namespace

// Unlike the other kinds, this one has no static behaviour, since its functions carry the
// feature's own key and tag. Both are copied, because the definition need not exist any more when
// the event's turn comes.
std::shared_ptr<HomeAutoEventData> HomeAutoEventFactory::CreateFeatureUnlockIntroAutoEvent(
    const FeatureUnlockDefinition& definition) {
  const std::string key = definition.FeatureKey;
  const std::string tag = definition.StoryTag;
  auto popUp = Make("HomeAutoEvent-FeatureUnlockIntro-" + key, HomeAutoEventPriority::Normal,
                    {[key] { return FeatureUnlockFlow::IsFeaturePendingIntro(key); },
                     [key, tag] { return PlayFeatureUnlockIntro(key, tag); }});
  // The feature "Comm" gets the key HomeAutoEvent-FeatureUnlockIntro-Comm, so introductions of
  // different features can wait together while two of the same one cannot.
  popUp->CoalesceKey = popUp->DebugName;
  return popUp;
}

// The view data is taken by value and moved on into the view; without any messages the overload
// that takes only the name is used.
Task<> HomeAutoEventFactory::OpenViewAndWaitClose(std::string_view panel, SW_ViewData viewData) {
  const std::string table(panel);
  const auto view = viewData.MsgCount() == 0 ? UIManager::Instance()->OpenView(table)
                                             : UIManager::Instance()->OpenView(table, std::move(viewData));
  if (!view) co_return;
  // An empty reference also counts as closed, so the wait does not hang on a view that is gone.
  co_await WaitUntil([view] { return !view || !view->IsOpen(); });
}

std::shared_ptr<HomeAutoEventData> HomeAutoEventFactory::CreateLotteryAutoEvent() {
  static const Behaviour lottery{[] { return HeatEngineManager::Instance()->CanStartLottery(); },
                                 OpenAndWait(UIPanel::HeatLotteryPanel)};
  // High priority puts the lottery ahead of the sign-in, the level-ups and the news that wait with
  // it.
  return Make("HomeAutoEvent-Lottery", HomeAutoEventPriority::High, lottery);
}

std::shared_ptr<HomeAutoEventData> HomeAutoEventFactory::CreateNewsAutoEvent() {
  static const Behaviour news{[] { return NewsEventSystem::Instance()->HasUnreadNewsToBroadcast(); },
                              OpenAndWait(UIPanel::NewsPanel)};
  return Make("HomeAutoEvent-News", HomeAutoEventPriority::Low, news);
}

std::shared_ptr<HomeAutoEventData> HomeAutoEventFactory::CreateSignInAutoEvent() {
  // Has a task of its own rather than OpenAndWait, because the opening must also be marked.
  static const Behaviour signIn{[] { return SignInManager::Instance()->ShouldShowSignInPanel(); }, &PlaySignIn};
  return Make("HomeAutoEvent-SignIn", HomeAutoEventPriority::Normal, signIn);
}

std::shared_ptr<HomeAutoEventData> HomeAutoEventFactory::CreateCollectionRoomOfflineIncomeAutoEvent() {
  static const Behaviour income{[] { return CollectionRoomOfflineIncomeService::Instance()->HasPendingIncome(); },
                                OpenAndWait(UIPanel::OfflineTipPanel)};
  return Make("HomeAutoEvent-CollectionOfflineIncome", HomeAutoEventPriority::Normal, income);
}

// Each panel closes before the next one opens; when the step between the levels unlocks no chip,
// it ends without showing anything.
Task<> HomeAutoEventFactory::ShowProtocolChipUnlockPanelsAsync(int oldLabLevel, int newLabLevel) {
  for (const std::string& chipId : PlantV3ProtocolChipCatalog::ResolveNewlyUnlockedChipIds(oldLabLevel, newLabLevel)) {
    co_await OpenViewAndWaitClose(UIPanel::Chipsanel, SW_ViewData(chipId));
  }
}

std::shared_ptr<HomeAutoEventData> HomeAutoEventFactory::CreateRankUpgradeAutoEvent() {
  static const Behaviour rank{[] { return ResearchInstituteMgr::Instance()->HasPendingUpgrade(); }, &PlayRankUpgrade};
  return Make("HomeAutoEvent-RankUpgrade", HomeAutoEventPriority::Normal, rank);
}

std::shared_ptr<HomeAutoEventData> HomeAutoEventFactory::CreateResearchLevelAutoEvent() {
  static const Behaviour level{[] { return ResearchInstituteMgr::Instance()->HasPendingExpLevelUp(); },
                               &PlayResearchLevel};
  return Make("HomeAutoEvent-ResearchLevel", HomeAutoEventPriority::Normal, level);
}

std::shared_ptr<HomeAutoEventData> HomeAutoEventFactory::CreateSixthGenerationAutoEvent() {
  static const Behaviour advertisement{
      [] {
        // Asked at its turn, so an advertisement already queued is dropped if the activity has
        // been completed in the meantime.
        return ResearchInstituteMgr::Instance()->IsNewsAndAdUnlocked() &&
               !Account::Instance()->AccountGameData->IsActivityCompleted(ActivityType::CornSeedUnlock);
      },
      OpenAndWait(UIPanel::AdvertisementPanel)};
  return Make("HomeAutoEvent-Advertisement", HomeAutoEventPriority::Low, advertisement);
}

std::shared_ptr<HomeAutoEventData> HomeAutoEventFactory::CreateSeedUnlockAutoEvent() {
  static const Behaviour seed{[] { return ResearchInstituteMgr::Instance()->HasPendingSeedUnlock(); }, &PlaySeedUnlock};
  auto popUp = Make("HomeAutoEvent-SeedUnlock", HomeAutoEventPriority::Low, seed);
  // PlaySeedUnlock queues the next event while its own is still running, and the runner gives a
  // key back only when the event has ended. With a fixed key that next event would be refused as a
  // duplicate, so each gets a random one.
  std::string digits = Random::Guid();
  std::erase(digits, '-');
  popUp->CoalesceKey = fmt::format("HomeAutoEvent-SeedUnlock-{}", digits);
  return popUp;
}

std::shared_ptr<HomeAutoEventData> HomeAutoEventFactory::CreateExpoPrepareStoryAutoEvent() {
  static const Behaviour prepare{&IsExpoPrepareStoryPending, &PlayExpoPrepareStory};
  return Make("HomeAutoEvent-ExpoPrepareStory", HomeAutoEventPriority::High, prepare);
}

std::shared_ptr<HomeAutoEventData> HomeAutoEventFactory::CreateRewardStoryAutoEvent() {
  // The confirmation waits for the preparation; at its turn without one it is dropped, not put off.
  static const Behaviour reward{
      [] { return !IsExpoPrepareStoryPending() && ExpoEntryFlowService::HasPendingExpoEntryFlow(); }, &PlayRewardStory};
  // Shares the high priority with the preparation, and one queue is served in the order of
  // sending. The preparation therefore has to be sent first; if its story does not finish, the
  // flag stays and this event is dropped at its turn.
  return Make("HomeAutoEvent-RewardStory", HomeAutoEventPriority::High, reward);
}

}  // namespace sprout
