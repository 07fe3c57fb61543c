#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "home/popups/HomeAutoEventData.h"

namespace sprout {

// Plays the home's pop-ups one at a time, highest priority first, while the predicate allows. Lives for as long as the
// game runs, so that what waits survives the home view being made again.
class HomeAutoEventRunner : public std::enable_shared_from_this<HomeAutoEventRunner> {
 public:
  using Event = std::shared_ptr<HomeAutoEventData>;

  explicit HomeAutoEventRunner(std::function<bool()> canRunNextEvent);

  bool IsRunning() const { return _isDraining; }
  bool HasPendingEvents() const;

  // Drops one whose key already waits or runs.
  void Enqueue(Event event);
  static std::string GetCoalesceKey(const HomeAutoEventData* event);
  std::deque<Event>& GetQueue(HomeAutoEventPriority priority);
  // Starts a drain when something waits and the predicate allows.
  void TryRun();
  Task<> DrainAsync();
  bool TryDequeue(Event& event);
  void ClearPendingEvents();

 private:
  std::deque<Event> _highPriorityQueue;
  std::deque<Event> _normalPriorityQueue;
  std::deque<Event> _lowPriorityQueue;
  std::set<std::string> _queuedEventKeys;
  std::function<bool()> _canRunNextEvent;
  bool _isDraining = false;
};

}  // namespace sprout
