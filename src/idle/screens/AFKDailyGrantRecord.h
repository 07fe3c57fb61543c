#pragma once

#include <string>
#include <string_view>

#include "engine/system/DateTime.h"

namespace sprout {

// What the player has taken today of the robot's time grants: the gold grant (once a day) and the number of ad grants,
// whose ladder restarts each day. Both idle screens go through this one record, kept in the preferences of the local
// user, so an ad watched on one screen counts on the other and a taken grant stays taken after a restart.
//
// What a grant pays and gives is in the game document, a file of its own. That document is written first, and the
// record that marks the grant taken after it: a game ended between the two writes has had the grant and may take it
// again that day, and never holds the mark without what it stands for.
class AFKDailyGrantRecord {
 public:
  static constexpr std::string_view KeyPrefix = "AFKMainPanel.";
  static constexpr std::string_view DailyGrantDateKeySuffix = "DailyGrantDate";
  static constexpr std::string_view DailyDirectClaimKeySuffix = "DirectGrantClaimed";
  static constexpr std::string_view DailyAdCountKeySuffix = "AdGrantCount";
  static constexpr std::string_view DayKeyFormat = "yyyy-MM-dd";

  // "AFKMainPanel." + the local user id + "." + suffix.
  static std::string GetDailyGrantStorageKey(std::string_view suffix);
  // The trusted local time; before that clock has started, the game manager's stamp, and failing that the device's.
  static DateTime CurrentLocalTime();
  // Today as "yyyy-MM-dd", by CurrentLocalTime.
  static std::string GetCurrentDayKey();

  // Reads the stored record; one whose day has turned (HasDayTurned) is replaced at once by a fresh one of today. One
  // kept for tomorrow, by a clock that has since been set back, stays as it is.
  void EnsureDailyGrantState();
  // Writes the three values and flushes the preferences.
  void SaveDailyGrantState();

  bool HasClaimedDirectTimeToday() const { return _hasClaimedDirectTimeToday; }
  int AdGrantCountToday() const { return _adGrantCountToday; }
  const std::string& DailyGrantDateKey() const { return _dailyGrantDateKey; }
  bool IsLoaded() const { return _isDailyGrantStateLoaded; }

  // Call them once the grant has been paid and given. Each writes the game document, then re-reads the record, so
  // that the change is made to what is stored now, and writes it. A game document that could not be written keeps
  // what the grant paid and gave for its next write, and the grant stays unmarked.
  void MarkDirectGrantClaimed();
  // The number of ad grants taken before this one.
  int TakeAdGrant();

  // What a watched ad gave.
  struct AdGrant {
    float Seconds = 0;
    // The budget was filled up to midnight, rather than lengthened.
    bool IsUnlimited = false;
  };
  // The step of the ladder that a screen offered as its ad was asked for, and the day of the record it belongs to.
  struct AdOffer {
    std::string Day;
    int Step = 0;
  };
  // Reads the record afresh and gives the step that the next ad would take.
  AdOffer OfferNextAd();
  // Gives the robot the time of the offered step. Asked for on the record's day, it counts on the record as the
  // day's next step. An ad that ends after the record has turned to another day still pays the step it offered (the
  // last one fills the budget only up to the end of its own day) and counts for that day, so the new day's ladder
  // stays whole.
  AdGrant GrantNextAdTime(const AdOffer& offer);

 private:
  bool _hasClaimedDirectTimeToday = false;
  int _adGrantCountToday = 0;
  std::string _dailyGrantDateKey;
  bool _isDailyGrantStateLoaded = false;
};

}  // namespace sprout
