/*
 * Holds the home's pop-ups in three queues by priority and plays them one at a time. Enqueue only
 * stores; TryRun starts a drain, which asks the home's readiness before each event and runs until
 * the queues are empty or the home refuses. The set of keys keeps duplicates out, and the draining
 * flag keeps a second drain from starting.
 */
#include "home/popups/HomeAutoEventRunner.h"

#include "engine/core/Log.h"

namespace sprout {

HomeAutoEventRunner::HomeAutoEventRunner(std::function<bool()> canRunNextEvent)
    : _canRunNextEvent(std::move(canRunNextEvent)) {}

bool HomeAutoEventRunner::HasPendingEvents() const {
  return !_highPriorityQueue.empty() || !_normalPriorityQueue.empty() || !_lowPriorityQueue.empty();
}

// A result that is still empty means no key at all, and such events are not merged.
std::string HomeAutoEventRunner::GetCoalesceKey(const HomeAutoEventData* event) {
  if (!event) return {};
  return event->CoalesceKey.empty() ? event->DebugName : event->CoalesceKey;
}

std::deque<HomeAutoEventRunner::Event>& HomeAutoEventRunner::GetQueue(HomeAutoEventPriority priority) {
  switch (priority) {
    case HomeAutoEventPriority::High:
      return _highPriorityQueue;
    case HomeAutoEventPriority::Low:
      return _lowPriorityQueue;
    default:
      return _normalPriorityQueue;
  }
}

void HomeAutoEventRunner::Enqueue(Event event) {
  if (!event || !event->ExecuteAsync) {
    Log::Warning("[HomeAutoEventRunner] 入队失败：事件为空或未设置 ExecuteAsync。");
    return;
  }
  const std::string key = GetCoalesceKey(event.get());
  // A key stays taken while its event waits and while it plays, so a duplicate sent in that time
  // is dropped.
  if (!key.empty() && !_queuedEventKeys.insert(key).second) return;
  GetQueue(event->Priority).push_back(std::move(event));
}

void HomeAutoEventRunner::TryRun() {
  if (_isDraining || !HasPendingEvents()) return;
  if (_canRunNextEvent && !_canRunNextEvent()) return;
  DrainAsync();
}

// Starts from the high queue on each call, so an urgent event that arrives during a drain
// overtakes the normal ones already waiting.
bool HomeAutoEventRunner::TryDequeue(Event& event) {
  for (std::deque<Event>* queue : {&_highPriorityQueue, &_normalPriorityQueue, &_lowPriorityQueue}) {
    if (queue->empty()) continue;
    event = std::move(queue->front());
    queue->pop_front();
    return true;
  }
  event = nullptr;
  return false;
}

void HomeAutoEventRunner::ClearPendingEvents() {
  _highPriorityQueue.clear();
  _normalPriorityQueue.clear();
  _lowPriorityQueue.clear();
  // This also frees the key of an event that is playing; the drain's later erase then finds
  // nothing to remove.
  _queuedEventKeys.clear();
}

Task<> HomeAutoEventRunner::DrainAsync() {
  if (_isDraining) co_return;
  _isDraining = true;
  // Looks at the queues again after each event, so pop-ups added while one plays join this drain.
  while (HasPendingEvents()) {
    // What the predicate throws ends the drain as a refusal would, and the queue stays runnable.
    bool mayRun = true;
    try {
      mayRun = !_canRunNextEvent || _canRunNextEvent();
    } catch (...) {
      Log::Exception("[HomeAutoEventRunner] the home's readiness", std::current_exception());
      mayRun = false;
    }
    // What is left stays queued for the next TryRun.
    if (!mayRun) break;
    Event event;
    if (!TryDequeue(event)) break;
    // The key and the flag are given back whatever the event does, or a throwing check would stall every pop-up.
    try {
      // An event whose check says no is dropped, not put back.
      if (!event->CanExecute || event->CanExecute()) co_await event->ExecuteAsync();
    } catch (const std::exception& failure) {
      Log::Error("[HomeAutoEventRunner] 执行主页自动事件失败：{0}\n{1}", event->DebugName, failure.what());
    } catch (...) {
      Log::Error("[HomeAutoEventRunner] 执行主页自动事件失败：{0}\n{1}", event->DebugName, "unknown exception");
    }
    const std::string key = GetCoalesceKey(event.get());
    if (!key.empty()) _queuedEventKeys.erase(key);
  }
  _isDraining = false;
}

}  // namespace sprout
