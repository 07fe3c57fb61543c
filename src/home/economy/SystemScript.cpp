/*
 * Listens on the event bus for gold, research points and experience and applies them. Active binds
 * three handlers and records them; DeActive unbinds from that record. Each handler reads the
 * amount and an optional show flag from the event, changes the account or the institute, and then
 * shows a banner if wanted. Gold also refreshes the views and feeds an achievement counter, while
 * points and experience end with a save.
 */
#include "home/economy/SystemScript.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Numbers.h"
#include "framework/text/NumberShowText.h"
#include "framework/text/StringExtend.h"
#include "game/startup/account/Account.h"
#include "game/startup/account/AccountGameData.h"
#include "home/achievements/AchievementMgr.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "ui/view/UIManagerExtend.h"
#include "ui/view/events/EventManager.h"

namespace sprout {
namespace {

constexpr Color GainColor{0, 1, 0, 1};
constexpr Color LossColor{1, 0, 0, 1};

// Nothing when the sender left the amount out.
std::optional<int> AmountOf(const EventArg& arg) {
  // An absent amount and a null one are both ignored, which keeps them distinct from a real amount
  // of 0.
  if (arg.Count() < 1 || !arg[0].IsNotNull()) {
    Log::Warning("[SystemScript] 事件缺少数额，已忽略");
    return std::nullopt;
  }
  return RoundToInt(double(arg[0].GetNumber<float>()));
}

// The flag is the optional second value. Gold shows its banner by default; points and experience
// stay silent unless asked.
bool ShowFlagOf(const EventArg& arg, bool byDefault) {
  return arg.Count() >= 2 ? arg[1].Get<bool>() : byDefault;
}

}  // namespace

void SystemScript::ShowBanner(std::string_view label, std::string_view sprite, int amount) {
  const std::string number = NumberShowText::ShowText(Decimal(amount));
  // Only a gain gets a plus sign added. Zero would take the loss colour, so the handlers below
  // filter it out first.
  const std::string coloured = amount >= 1 ? StringExtend::ToColorString("+" + number, GainColor)
                                           : StringExtend::ToColorString(number, LossColor);
  UIManagerExtend::OpenPropTip(fmt::format("{} <sprite name={}> <b>{}</b>", label, sprite, coloured));
}

void SystemScript::Active() {
  // The record starts afresh, so call DeActive before a second Active. The handlers hold this
  // object's address, so it must also be unbound before it is destroyed.
  _eventDict.clear();
  const std::pair<int, UIEventHandler> handlers[] = {
      {GameEventCode::AddGold, {this, &SystemScript::OnAddGold}},
      {GameEventCode::AddRP, {this, &SystemScript::OnAddPoint}},
      {GameEventCode::AddExp, {this, &SystemScript::OnAddExp}},
  };
  for (const auto& [code, handler] : handlers) {
    _eventDict[code].push_back(handler);
    EventManager::Instance()->BindEvent(code, handler);
  }
}

void SystemScript::DeActive() {
  for (const auto& [code, handlers] : _eventDict) {
    for (const UIEventHandler& handler : handlers) {
      EventManager::Instance()->UnBindEvent(code, handler);
    }
  }
}

void SystemScript::OnAddGold(const EventArg& arg) {
  const std::optional<int> amount = AmountOf(arg);
  if (!amount) return;
  const bool show = ShowFlagOf(arg, true);
  Account::Instance()->AccountGameData->OverlyCurrency(*amount, true);
  Log::Info(" 添加金币: {}", *amount);
  // Sent after the balance has changed, so that views which redraw on it read the new amount.
  EventManager::Instance()->SendEvent(GameEventCode::Update_View);
  // A silent gain also stops here, so it does not count towards TotalCoin.
  if (!show || *amount == 0) return;
  ShowBanner("金币", "gold", *amount);
  if (*amount >= 1) AchievementMgr::Instance()->Push(AchievementCode::TotalCoin, *amount);
}

void SystemScript::OnAddPoint(const EventArg& arg) {
  // Sent before the amount is checked, so even an ignored event interrupts the current tip.
  EventManager::Instance()->SendEvent(GameEventCode::InterruptPropTip);
  const std::optional<int> amount = AmountOf(arg);
  if (!amount) return;
  const bool show = ShowFlagOf(arg, false);
  Account::Instance()->AccountGameData->AddPoint(*amount, true);
  if (show && *amount != 0) ShowBanner("科技点", "point", *amount);
  Account::Instance()->Save(SaveData::Game);
}

void SystemScript::OnAddExp(const EventArg& arg) {
  EventManager::Instance()->SendEvent(GameEventCode::InterruptPropTip);
  const std::optional<int> amount = AmountOf(arg);
  if (!amount) return;
  const bool show = ShowFlagOf(arg, false);
  ResearchInstituteMgr::Instance()->AddExpInternal(*amount);
  // A negative amount is still applied above, but experience has a banner only for gains.
  if (show && *amount >= 1) ShowBanner("经验", "exp", *amount);
  Account::Instance()->Save(SaveData::Game);
}

}  // namespace sprout
