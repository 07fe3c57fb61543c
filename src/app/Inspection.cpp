/*
 * Reads the open panels, the focus and the save documents out of the running game as plain
 * strings. Each function asks whether the manager or account is there before it touches it, so a
 * call made early gets an empty answer and creates nothing.
 */
#include "app/Inspection.h"

#include "framework/json/QJsonUtility.h"
#include "game/startup/account/Account.h"
#include "ui/view/UIManager.h"

namespace sprout::Inspection {
namespace {

// The order is what makes the answers back to front: the system controller comes last and so
// counts as being in front.
std::vector<const SW_Controller*> ControllersBackToFront() {
  std::vector<const SW_Controller*> controllers;
  if (UIManager::HasInstance()) controllers.push_back(UIManager::Instance());
  if (SystemUIMgr::HasInstance()) controllers.push_back(SystemUIMgr::Instance());
  return controllers;
}

}  // namespace

std::vector<std::string> OpenPanels() {
  std::vector<std::string> tables;
  for (const SW_Controller* controller : ControllersBackToFront()) {
    for (const Ref<SW_AbstractView>& view : controller->OpenViews()) {
      tables.push_back(view->Table());
    }
  }
  return tables;
}

std::string FocusedPanel() {
  std::string table;
  // Does not stop at the first match: when both controllers have an open focused view, the later
  // one, from SystemUIMgr, wins.
  for (const SW_Controller* controller : ControllersBackToFront()) {
    const Ref<SW_AbstractView> view = controller->CurFocusView();
    if (view && view->IsOpen()) table = view->Table();
  }
  return table;
}

std::string GameDocument() {
  // With no account loaded the answer is still a valid JSON object, so a reader can parse it
  // without a special case.
  return Account::IsLoaded() ? QJsonUtility::ToJson(Account::Instance()->AccountGameData) : "{}";
}

std::string SystemDocument() {
  return Account::IsLoaded() ? QJsonUtility::ToJson(Account::Instance()->AccountSystemData) : "{}";
}

}  // namespace sprout::Inspection
