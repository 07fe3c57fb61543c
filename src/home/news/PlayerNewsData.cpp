/*
 * Keeps the ids of the news a player has had in two lists, unread and read, and an id moves from
 * the first to the second when it is read. Adding does not save, so that is left to the caller,
 * while reading saves by itself.
 */
#include "home/news/PlayerNewsData.h"

#include <algorithm>

#include "framework/random/RandomUtils.h"
#include "game/startup/account/Account.h"
#include "game/startup/account/AccountGameData.h"
#include "home/news/NewsEventSystem.h"
#include "institute/research/ResearchInstituteData.h"

namespace sprout {
namespace {

bool Contains(const std::vector<int>& ids, int id) {
  return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

void PlayerNewsData::AddNews(int id) {
  if (HasReadOrInBox(id)) return;
  _unReadNewsIDs.push_back(id);
}

bool PlayerNewsData::HasReadOrInBox(int id) const {
  return Contains(_newsIDs, id) || Contains(_unReadNewsIDs, id);
}

int PlayerNewsData::operator[](int index) const {
  if (index < 0 || index >= Length()) return -1;
  const auto read = int(_newsIDs.size());
  // Indexes run on from the read list into the unread one: with 3 read, index 4 is the unread item
  // at 1.
  return index < read ? _newsIDs[size_t(index)] : _unReadNewsIDs[size_t(index - read)];
}

void PlayerNewsData::ReadNews(int id) {
  if (!Contains(_unReadNewsIDs, id)) return;
  std::erase(_unReadNewsIDs, id);
  _newsIDs.push_back(id);
  // Reading the last unread item sets the due round anew, counted from the rounds played now, and
  // replaces the one set when the item arrived.
  if (_unReadNewsIDs.empty()) {
    const int played = Account::Instance()->AccountGameData->ResearchInstituteData->TotalPlayedRounds;
    NextEventRound =
        played + RandomUtils::RandomInt(NewsEventSystem::MinRoundsBetween, NewsEventSystem::MaxRoundsBetween + 1);
  }
  Account::Instance()->Save(SaveData::Game);
}

std::vector<int> PlayerNewsData::GetAllNews() const {
  std::vector<int> all = _newsIDs;
  all.insert(all.end(), _unReadNewsIDs.begin(), _unReadNewsIDs.end());
  return all;
}

}  // namespace sprout
