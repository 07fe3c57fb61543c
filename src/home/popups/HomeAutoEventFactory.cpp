#include "home/popups/HomeAutoEventFactory.h"

#include "collection/room/CollectionRoomOfflineIncomeService.h"
#include "engine/flow/Waits.h"
#include "home/heat/HeatEngineManager.h"
#include "home/news/NewsEventSystem.h"
#include "home/signin/SignInManager.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIPanel.h"

namespace sprout {
namespace {

// What every pop-up of one kind shares: made once, and handed to each event of that kind.
struct Behaviour {
  std::function<bool()> CanExecute;
  std::function<Task<>()> ExecuteAsync;
};

std::shared_ptr<HomeAutoEventData> Make(std::string_view name, HomeAutoEventPriority priority,
                                        const Behaviour& behaviour) {
  auto popUp = std::make_shared<HomeAutoEventData>();
  popUp->DebugName = name;
  popUp->Priority = priority;
  popUp->CanExecute = behaviour.CanExecute;
  popUp->ExecuteAsync = behaviour.ExecuteAsync;
  return popUp;
}

std::function<Task<>()> OpenAndWait(std::string_view panel) {
  return [panel] { return HomeAutoEventFactory::OpenViewAndWaitClose(panel); };
}

}  // namespace

Task<> HomeAutoEventFactory::OpenViewAndWaitClose(std::string_view panel, SW_ViewData viewData) {
  const std::string table(panel);
  const auto view = UIManager::Instance()->OpenView(table, std::move(viewData));
  if (!view) co_return;
  co_await WaitUntil([view] { return !view || !view->IsOpen(); });
}

std::shared_ptr<HomeAutoEventData> HomeAutoEventFactory::CreateLotteryAutoEvent() {
  static const Behaviour lottery{[] { return HeatEngineManager::Instance()->CanStartLottery(); },
                                 OpenAndWait(UIPanel::HeatLotteryPanel)};
  return Make("HomeAutoEvent-Lottery", HomeAutoEventPriority::High, lottery);
}

std::shared_ptr<HomeAutoEventData> HomeAutoEventFactory::CreateNewsAutoEvent() {
  static const Behaviour news{[] { return NewsEventSystem::Instance()->HasUnreadNewsToBroadcast(); },
                              OpenAndWait(UIPanel::NewsPanel)};
  return Make("HomeAutoEvent-News", HomeAutoEventPriority::Low, news);
}

std::shared_ptr<HomeAutoEventData> HomeAutoEventFactory::CreateSignInAutoEvent() {
  static const Behaviour signIn{[] { return SignInManager::Instance()->ShouldShowSignInPanel(); },
                                OpenAndWait(UIPanel::SignPanel)};
  return Make("HomeAutoEvent-SignIn", HomeAutoEventPriority::Normal, signIn);
}

std::shared_ptr<HomeAutoEventData> HomeAutoEventFactory::CreateCollectionRoomOfflineIncomeAutoEvent() {
  static const Behaviour income{[] { return CollectionRoomOfflineIncomeService::Instance()->HasPendingIncome(); },
                                OpenAndWait(UIPanel::OfflineTipPanel)};
  return Make("HomeAutoEvent-CollectionOfflineIncome", HomeAutoEventPriority::Normal, income);
}

}  // namespace sprout
