#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "ui/view/events/SW_UIEventManager.h"

namespace sprout {

// Applies the gold, research points and experience that features announce on the event bus to the account, and shows
// the banner of a gain or a loss. The amount is the first value, read as a float and rounded to a whole number.
class SystemScript : public Object {
 public:
  void Active();
  // Unbinds every handler; the list of them stays.
  void DeActive();

  void OnAddGold(const EventArg& arg);
  void OnAddPoint(const EventArg& arg);
  // The experience goes through the institute, so that a level it reaches is celebrated.
  void OnAddExp(const EventArg& arg);

  // The banner of a gain or a loss, such as "金币 +500", for a screen that pays without the bus.
  static void ShowBanner(std::string_view label, std::string_view sprite, int amount);

 private:
  std::map<int, std::vector<UIEventHandler>> _eventDict;
};

}  // namespace sprout
