/*
 * Keeps a list of handlers for each code and calls them by index, so that handlers may bind and
 * unbind while a send runs. RunningSends counts nested sends of a code, and gaps close only at
 * zero.
 */
#include "ui/view/events/SW_UIEventManager.h"

namespace sprout {

void SW_UIEventManager::HandlerList::CloseGaps() {
  if (RunningSends == 0) std::erase_if(Handlers, [](const UIEventHandler& handler) { return !handler; });
}

void SW_UIEventManager::BindEvent(int code, UIEventHandler handler) {
  HandlerList& list = eventDict[code];
  list.CloseGaps();
  // A handler whose owner is gone may equal that of a new owner at the same address.
  const auto isSame = [&](const UIEventHandler& bound) { return bound && bound == handler; };
  if (std::ranges::none_of(list.Handlers, isSame)) list.Handlers.push_back(std::move(handler));
}

void SW_UIEventManager::UnBindEvent(int code, const UIEventHandler& handler) {
  const auto found = eventDict.find(code);
  if (found == eventDict.end()) return;
  // Emptying the slot keeps later indexes in place for a send under way.
  std::ranges::replace(found->second.Handlers, handler, UIEventHandler());
  found->second.CloseGaps();
}

void SW_UIEventManager::SendEvent(int code, const EventArg& eventArg) {
  const auto found = eventDict.find(code);
  if (found == eventDict.end()) return;
  HandlerList& list = found->second;
  ++list.RunningSends;
  try {
    for (size_t index = 0; index < list.Handlers.size(); ++index) {
      // A copy, since a bind inside the handler may reallocate the vector.
      const UIEventHandler handler = list.Handlers[index];
      handler(eventArg);
    }
  } catch (...) {
    // Without this a throwing handler would keep the gaps open for good.
    --list.RunningSends;
    throw;
  }
  --list.RunningSends;
}

}  // namespace sprout
