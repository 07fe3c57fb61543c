#pragma once

#include <map>

#include "ui/view/events/GameEventCode.h"
#include "ui/view/events/Payload.h"

namespace sprout {

// The values sent with an event.
class EventArg : public Payload {
 public:
  EventArg() = default;
  template <class... Values>
    requires(!(std::same_as<std::remove_cvref_t<Values>, EventArg> || ...))
  explicit EventArg(Values&&... given) {
    Append(std::forward<Values>(given)...);
  }

  int Count() const { return int(values.size()); }
  // The default of T past the end. Throws for a negative index or a value of another type.
  template <class T>
  T GetValue(int index) const {
    return index < Count() ? (*this)[index].Get<T>() : T{};
  }
};

using UIEventHandler = Callback<const EventArg&>;

// An event bus with integer codes. A send runs the code's handlers at once, in the order they were bound. Unlike with
// a Signal, one bound during the send runs in it, and what a handler throws reaches the sender and ends the send.
class SW_UIEventManager {
 public:
  // One that is bound already is not bound again.
  void BindEvent(int code, UIEventHandler handler);
  void UnBindEvent(int code, const UIEventHandler& handler);

  void SendEvent(int code, const EventArg& eventArg);
  template <class... Values>
    requires std::constructible_from<EventArg, Values...> &&
             (!(std::same_as<std::remove_cvref_t<Values>, EventArg> || ...))
  void SendEvent(int code, Values&&... values) {
    SendEvent(code, EventArg(std::forward<Values>(values)...));
  }

 private:
  struct HandlerList {
    // An unbound handler leaves a gap until no send is under way, so that no other is skipped.
    std::vector<UIEventHandler> Handlers;
    int RunningSends = 0;

    void CloseGaps();
  };

  std::map<int, HandlerList> eventDict;
};

}  // namespace sprout
