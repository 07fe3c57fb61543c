#pragma once

#include "engine/text/Label.h"
#include "engine/ui/graphics/Image.h"
#include "framework/http/WebImgLoader.h"
#include "home/panels/ChartAnimationController.h"
#include "ui/tween/BasilAnimator.h"
#include "ui/tween/BasilTween.h"
#include "ui/view/SW_AbstractModule.h"

namespace sprout {

class ResearchInstituteMgr;

// The player's profile: name, number, the days the institute has run, its level and experience, the rank with its
// fans, and the days until the next star expo.
class UserPanel : public SW_AbstractModule {
 public:
  void ShowData();
  void UpdateRankDisplay();
  void RefreshExpoInfo();
  void UpDateProgress();

  // The star number of the highest rank, from its fans.
  static int StarNumberOf(int prestige, int minFans);
  // What the profile says of the days the institute has run.
  static std::string DayText(int createTotalDays);
  static std::string ExpoText(const std::string& expoName, int daysToExpo);

 protected:
  void OnInitView() override;
  void OnOpenView(const SW_ViewData& msgData) override;
  void OnCloseView() override;

 private:
  void OnEntered();
  std::shared_ptr<BasilTween> FillTween(Ref<Image> fill, float target);

  Ref<Image> Avatar;
  Ref<Label> Name;
  Ref<Label> ID;
  Ref<Label> Day;
  Ref<Label> Level;
  Ref<Label> RankInfo;
  Ref<Label> LevelInfo;
  Ref<Label> ExpoInfo;
  Ref<Image> ExpoTypeImage;
  Ref<Image> FanProgress;
  Ref<Image> ExpProgress;
  Ref<Image> RankIcon;
  Ref<Node> Star;
  Ref<Label> StarNumber;
  Ref<Button> QuitBtn;
  Ref<BasilAnimator> Amin;
  Ref<ChartAnimationController> ChartAnimController;
  float progressTime = 0.8f;

  std::shared_ptr<BasilTween> _fanTween;
  std::shared_ptr<BasilTween> _expTween;
  std::shared_ptr<WebImgLoader> imgLoader;

  FIELDS_DERIVED(UserPanel, SW_AbstractModule, (Avatar, Required), (Name, Required), (ID, Required), (Day, Required),
                 (Level, Required), (RankInfo, Required), (LevelInfo, Required), (ExpoInfo, Required),
                 (ExpoTypeImage, Required), (FanProgress, Required), (ExpProgress, Required), (RankIcon, Required),
                 (Star, Required), (StarNumber, Required), (QuitBtn, Required), (Amin, Required), progressTime,
                 ChartAnimController)
};

}  // namespace sprout
