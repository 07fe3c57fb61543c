#pragma once

#include <string>

#include "engine/text/Label.h"
#include "engine/ui/graphics/Image.h"
#include "idle/screens/AFKDailyGrantRecord.h"
#include "ui/view/SW_AbstractModule.h"
#include "ui/widgets/buttons/QButton.h"

namespace sprout {

// The robot's own screen: its time and level, the daily grants of time (gold once, ads on a ladder), the upgrade, and
// the button that starts or resumes idle play. It holds no budget: every grant goes through the robot manager.
class AFKMainPanel : public SW_AbstractModule {
 public:
  // "{0}分钟" of the whole minutes, rounded up.
  static std::string FormatDurationMinutes(float seconds);
  static std::string FormatDuration(float seconds);
  static std::string FormatGoldCost(int64_t cost);
  static std::string GetAdGrantRewardText(float seconds, bool isUnlimited);
  // The notice of a watched ad: what it gave, or, for the unlimited step of a day that ended while the ad played,
  // that there was nothing left of it.
  static std::string GetAdGrantNotice(const AFKDailyGrantRecord::AdGrant& grant);
  static std::string BuildInfoText();
  // "无限" or the minutes of the next ad grant, at that many grants taken today.
  static std::string GetAdGrantDisplayText(int adGrantCountToday);
  static std::string GetPrimaryButtonText();
  // The seconds that the next ad grants, at that many grants taken today.
  static float GetNextAdGrantSeconds(int adGrantCountToday);
  static std::string BuildRobotTimeText();

  void RefreshView();
  void OnPrimaryButtonClick();
  void OnGetTimeClick();
  void OnAdGetTimeClick();
  void OnUpgradeRobotClick();

  const AFKDailyGrantRecord& DailyGrant() const { return _dailyGrant; }

 protected:
  void OnInitView() override;
  void OnOpenView(const SW_ViewData& data) override;
  void OnCloseView() override;
  void OnDestroyView() override;

 private:
  void EnsureDailyGrantState() { _dailyGrant.EnsureDailyGrantState(); }
  void OnAdAnswered(const AFKDailyGrantRecord::AdOffer& offer, bool success);

  Ref<Label> _contentText;
  Ref<Label> _timeText;
  Ref<QButton> _startBtn;
  Ref<QButton> _getTimeBtn;
  Ref<QButton> _adGetTimeBtn;
  Ref<Button> _quitBtn;
  Ref<QButton> _upgradeRobotBtn;
  Ref<Label> _robotLevelText;
  Ref<Image> _timeProgressImage;

  bool _isGrantingAdTime = false;
  AFKDailyGrantRecord _dailyGrant;

  FIELDS_DERIVED(AFKMainPanel, SW_AbstractModule, (_contentText, Required), (_timeText, Required),
                 (_startBtn, Required), (_getTimeBtn, Required), (_adGetTimeBtn, Required), (_quitBtn, Required),
                 _upgradeRobotBtn, (_robotLevelText, Required), (_timeProgressImage, Required))
};

}  // namespace sprout
