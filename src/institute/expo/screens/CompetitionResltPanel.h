#pragma once

#include <string>

#include "engine/flow/Task.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "institute/expo/ExpoRecords.h"
#include "institute/expo/ExpoRewardResolver.h"
#include "institute/expo/StarExpoConfig.h"
#include "institute/research/FanDemographics.h"
#include "ui/tween/BasilAnim.h"
#include "ui/view/SW_AbstractModule.h"
#include "ui/widgets/texts/TextNumber.h"

namespace sprout {

// The outcome of the expo just settled: the award line with its gold and research points, or the consolation, then
// each fan group's change and the total, then the rank bar running from the fans before the expo to those after it.
// It sends the player's score to the boards as it opens. Its close button leaves both expo screens for the home.
class CompetitionResltPanel : public SW_AbstractModule {
 public:
  static constexpr const char* DefaultConsolationText =
      "虽然本届未能入围，但你的代表作已经留下了参展记录，下届继续冲线。";
  // The bar's span above the last rank's threshold.
  static constexpr int LastRankSpan = 99999;

  static ExpoResultPanelDisplayData BuildDisplayData(const StarExpoConfig& config, const ExpoHistoryRecord& record);
  static std::string BuildAwardNameText(const ExpoHistoryRecord& record);
  // The highest rank reached by walking up from the first.
  static int GetRankIndexByFans(const StarExpoConfig& config, int fans);
  // The fans before an expo: those now, less what the record gained, group by group.
  static FanDemographics PreviousFans(const FanDemographics& current, const ExpoHistoryRecord& record);

  bool IsOpenViewRequestValid(int openVersion) const;
  void InvalidateOpenViewRequest() { ++_openViewVersion; }

  // Tuning, which the layout may override.
  float EnterDuration = 0.75f;
  float RewardNumberDuration = 0.35f;
  float RewardStageDelay = 0.45f;
  float FanStageDelay = 0.6f;
  float ProgressDuration = 1.5f;
  Color ColorBuff{0.4f, 0.9f, 0.4f, 1};
  Color ColorDebuff{1, 0.4f, 0.4f, 1};

 protected:
  void OnInitView() override;
  void OnOpenView(const SW_ViewData& data) override;
  void OnCloseView() override;
  void OnDestroyView() override;

 private:
  Task<> OpenViewAsync(int openVersion);
  Task<> PlayResultAnimationFlow(int openVersion);
  Task<> PlayCurrencyRewardAnimation(int openVersion);
  Task<> PlayFanRewardAnimation(int openVersion);
  Task<> AnimateRankProgressBar(int startFans, int endFans, int openVersion);
  static Task<> SyncRankingAfterCompetitionAsync();

  void PrepareData();
  void SetInitialState();
  void RefreshExpoResultSummary();
  static void SetupRewardNumber(Ref<TextNumber> number);
  void UpdateRankUIStatic(int rankIdx, int fans);
  void ProcessFanChangeText(Ref<Label> label, Ref<BasilAnimBase> anim, int changeValue);
  static void SetRootActive(Ref<Node> root, bool active);
  static void SetText(Ref<Label> label, const std::string& text);
  // The total line, with its ground shown only while it says something.
  void SetTotalLine(const std::string& text);
  void OnClickClose();

  Ref<TextNumber> WangWangFan;
  Ref<TextNumber> MiaoMiaoFan;
  Ref<TextNumber> JiuJiuFan;
  Ref<TextNumber> XiuXiuFan;
  Ref<Label> AddWangWang;
  Ref<Label> AddMiaoMiao;
  Ref<Label> AddJiuJiu;
  Ref<Label> AddXiuXiu;
  Ref<Label> TotalFan;
  Ref<Label> RankInfo;
  Ref<Image> Progress;
  Ref<Image> CurrentRank;
  Ref<Button> CloseButton;
  Ref<Node> AwardInfoRoot;
  Ref<Label> AwardNameText;
  Ref<Node> RewardInfoRoot;
  Ref<TextNumber> GoldRewardText;
  Ref<TextNumber> RpRewardText;
  Ref<Node> ConsolationRoot;
  Ref<Label> ConsolationText;

  Ref<BasilAnimBase> WangWangAnim;
  Ref<BasilAnimBase> MiaoMiaoAnim;
  Ref<BasilAnimBase> JiuJiuAnim;
  Ref<BasilAnimBase> XiuXiuAnim;

  std::shared_ptr<const StarExpoConfig> _config;
  std::shared_ptr<ExpoHistoryRecord> _latestRecord;
  FanDemographics _currentFans;
  int _currentTotalFans = 0;
  FanDemographics _prevFans;
  int _prevTotalFans = 0;
  ExpoResultPanelDisplayData _displayData;
  int _openViewVersion = 0;

  FIELDS_DERIVED(CompetitionResltPanel, SW_AbstractModule, (WangWangFan, Required), (MiaoMiaoFan, Required),
                 (JiuJiuFan, Required), (XiuXiuFan, Required), (AddWangWang, Required), (AddMiaoMiao, Required),
                 (AddJiuJiu, Required), (AddXiuXiu, Required), (TotalFan, Required), (RankInfo, Required),
                 (Progress, Required), CurrentRank, (CloseButton, Required), (AwardInfoRoot, Required),
                 (AwardNameText, Required), (RewardInfoRoot, Required), (GoldRewardText, Required),
                 (RpRewardText, Required), (ConsolationRoot, Required), (ConsolationText, Required), EnterDuration,
                 RewardNumberDuration, RewardStageDelay, FanStageDelay, ProgressDuration, ColorBuff, ColorDebuff)
};

}  // namespace sprout
