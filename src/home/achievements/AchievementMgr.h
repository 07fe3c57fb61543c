#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "framework/singletons/MgrBase.h"
#include "home/achievements/AchievementCode.h"

namespace sprout {

struct AchievementData;
struct RofAchievementRow;

// One row of the achievement list. An achievement once earned stays complete, whatever its counter does later.
struct AchievementItemData {
  explicit AchievementItemData(const RofAchievementRow& row);

  const RofAchievementRow* Row = nullptr;
  int CurCount = 0;
  bool IsComplete = false;
  bool IsHide = false;
  // A hidden one shows only once earned.
  bool IsShow = true;
};

// Counts what the player does, and awards the achievements. Counters live in the game document; the completions that
// still wait for their toast do not outlive the run.
class AchievementMgr : public MgrBase<AchievementMgr> {
 public:
  void Push(AchievementCode code, int64_t count);
  // Sets the counter, where Push adds to it. A lower value replaces a higher one.
  void UpdateCode(AchievementCode code, int64_t value);
  int64_t GetAchieveCount(AchievementCode code);
  static AchievementData& GetAchievementData();
  // Records every row whose counter has reached its target, and opens the toast while any wait for it.
  void CheckAchieve();
  // What the list shows: the earned hidden ones, the earned others, then the others still to earn, each in table order.
  static std::vector<AchievementItemData> BuildShownList();

  // Completed and not yet toasted, oldest first.
  std::deque<const RofAchievementRow*> CurAchievementCompletes;
  // While held, completions are recorded and saved at once, but their toast waits for the release; a screen that
  // counts everything up front holds it until its presentation gets there.
  void HoldToasts() { _toastsHeld = true; }
  bool AreToastsHeld() const { return _toastsHeld; }
  // With `show` false the waiting toasts stay queued, for the next one to be shown.
  void ReleaseToasts(bool show = true);

 protected:
  void OnCreateMge() override;

 private:
  bool _toastsHeld = false;
};

}  // namespace sprout
