#pragma once

#include <map>
#include <vector>

#include "framework/singletons/MgrBase.h"
#include "framework/utility/EventCode.h"

namespace sprout {

class PlayerNewsData;
struct RofNewsEventRow;

// Picks the news that is broadcast as the player goes on cultivating. Items come in stages that are used up in
// order, and an item may name the one that follows it; follow-ups are never drawn at random.
class NewsEventSystem : public MgrBase<NewsEventSystem> {
 public:
  static constexpr int NewsArrivedEvent = EventCode::GAME_OnCreateNews;
  static constexpr int MinRoundsBetween = 7;
  static constexpr int MaxRoundsBetween = 13;

  // The account's record; a login replaces it.
  static PlayerNewsData& Record();
  bool HasUnreadNewsToBroadcast();
  // Called with the runs played so far; true when a news item has become due.
  bool TryTriggerNews(int totalPlayedRounds);
  // An item of the current stage or a later one that the player has not had; -1 when the news is used up.
  int GetRandomEventFromMainPool();
  void ResetNews();
  const RofNewsEventRow* FindRow(int id) const;
  // The items that can be drawn at random, by stage.
  const std::map<int, std::vector<const RofNewsEventRow*>>& MainPool() const { return _mainPoolByStage; }

 protected:
  void OnCreateMge() override;

 private:
  std::map<int, const RofNewsEventRow*> _allEventsMap;
  std::map<int, std::vector<const RofNewsEventRow*>> _mainPoolByStage;
};

}  // namespace sprout
