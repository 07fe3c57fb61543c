#pragma once

#include <vector>

#include "engine/fields/Fields.h"

namespace sprout {

// The news that the player has had, and when more is due.
class PlayerNewsData {
 public:
  int CurrentStage = 0;
  // The number of played rounds from which the next item may come.
  int NextEventRound = 7;
  // The follow-up to show next, or -1.
  int PendingEventID = -1;

  // The lists always exist here; the callers that make sure of them still ask.
  void CheckNull() {}
  bool HasUnreadNews() const { return !_unReadNewsIDs.empty(); }
  // Despite its name, the same as HasUnreadNews.
  bool isNewsRead() const { return HasUnreadNews(); }
  // Unless it was had already.
  void AddNews(int id);
  bool HasReadOrInBox(int id) const;
  int Length() const { return int(_newsIDs.size() + _unReadNewsIDs.size()); }
  // The read ones first, then the unread.
  int operator[](int index) const;
  // Moves an unread item to the read ones; when none is left unread, the next is due some rounds later.
  void ReadNews(int id);
  std::vector<int> GetAllNews() const;
  const std::vector<int>& ReadIds() const { return _newsIDs; }
  const std::vector<int>& UnreadIds() const { return _unReadNewsIDs; }

 private:
  std::vector<int> _newsIDs;
  std::vector<int> _unReadNewsIDs;

  FIELDS(PlayerNewsData, _newsIDs, _unReadNewsIDs, CurrentStage, NextEventRound, PendingEventID)
};

}  // namespace sprout
