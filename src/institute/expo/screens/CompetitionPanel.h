#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/flow/Routine.h"
#include "engine/flow/Task.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "framework/http/WebImgLoader.h"
#include "institute/expo/CompetitionCeremony.h"
#include "ui/motion/ObjectShake.h"
#include "ui/scroll/view/QCommonScrollView.h"
#include "ui/tween/BasilAnim.h"
#include "ui/view/SW_AbstractModule.h"
#include "ui/widgets/radar/RadarChartGraphic.h"

namespace sprout {

class StoryCommonData;

// The award ceremony of the star expo. When the player's entry won something, every award is announced in turn: a
// shuffle of opponents' names lands on the winner, whose plant flies in beside a congratulation and the five stats;
// otherwise one story and the list of every award's winner. Either way the expo is settled (CompetitionCeremony) and
// the result screen opens above this one, which it closes. Every routine stops when the screen closes.
class CompetitionPanel : public SW_AbstractModule {
 public:
  static constexpr int CeremonyFacePoolLimit = 10;
  static constexpr int QualifiedStoryId = 14300;
  static constexpr int UnqualifiedStoryId = 14301;
  static constexpr int AwardOpeningStoryId = 14001;
  static constexpr int AwardEndStoryId = 14002;
  static constexpr const char* FirstExpoStoryTable = "Story_First_Expo";
  static constexpr const char* FallbackOpponentName = "XX玩家";
  static constexpr const char* SelfFallbackName = "玩家";
  static constexpr int ShuffleRepickLimit = 5;

  // The faces of the ceremony: each once, never the player's, at most the limit, shuffled; one fallback face when none
  // is left.
  static std::vector<RankingFaceData> BuildCeremonyFacePool(const std::vector<RankingFaceData>& loadedPool);
  // The opponents and the player's own face, each once, with a fallback face when fewer than two remain.
  static std::vector<RankingFaceData> BuildSlotShuffleFacePool(const std::vector<RankingFaceData>& opponentFacePool);
  static void ShuffleFacePool(std::vector<RankingFaceData>& pool);
  static RankingFaceData CreateSelfFaceData();
  static RankingFaceData CreateFallbackFaceData();
  // True for a missing face.
  static bool IsSelfFace(const RankingFaceData* face);
  static std::string GetFaceKey(const RankingFaceData* face);
  static std::string GetFaceDisplayName(const RankingFaceData* face);
  static bool IsRemoteAvatarUrl(const std::string& url);
  static bool ShouldPlayFirstExpoStory(const ResearchInstituteData& data, int edition);
  static bool ShouldPlayFirstExpoRankStory(const ResearchInstituteData& data, EResearchRank rank, int edition);
  // The interval between two names of the shuffle after `elapsed` of `duration` seconds.
  static float ShuffleInterval(float elapsed, float duration, float fastInterval, float slowInterval, float power);

  // A face of the shuffle pool that differs from the last one shown, unless five draws in a row keep hitting it.
  RankingFaceData GetRandomSlotShuffleFace(const std::string& lastFaceKey) const;
  void SetSlotShuffleFacePool(std::vector<RankingFaceData> pool) { _slotShuffleFacePool = std::move(pool); }

  const CompetitionCeremony& Ceremony() const { return _ceremony; }

  // Tuning, which the layout may override.
  float RadarAnimDuration = 0.75f;
  float ShuffDuration = 1.8f;
  float ShuffleFastInterval = 0.02f;
  float ShuffleSlowInterval = 0.45f;
  float ShuffleSlowdownPower = 2.6f;
  float ShuffleWinnerSettleDelay = 0.35f;

 protected:
  void OnInitView() override;
  void OnOpenView(const SW_ViewData& data) override;
  void OnCloseView() override;

 private:
  Routine StartCompetitionFlow();
  Routine PlayQualifiedCompetitionFlow(std::vector<ExpoAwardEvaluationResult> awardsToPresent);
  Routine PlayUnqualifiedCompetitionFlow(std::vector<ExpoAwardEvaluationResult> awardsToPresent);
  Routine PrepareRankingFacePool();
  Routine WaitRankingFacePoolReady();
  Routine ProcessSingleAward(ExpoAwardEvaluationResult awardResult);
  Routine PlayAwardPresentation(ExpoAwardItem award, ExpoEntry winner);
  Routine ShuffleLabNameAnimation(ExpoEntry winner);
  Routine WaitForContinueButton();
  Routine PlayBasilAnim(Ref<BasilAnimBase> anim);
  Routine PlayStoryAndContinue(int storyId, std::shared_ptr<StoryCommonData> commonData);
  Routine PlayStoryAndContinue(std::string storyTable, std::shared_ptr<StoryCommonData> commonData);
  Routine PlayFirstExpoStoryIfNeeded();
  Routine PlayResultStoryBeforeOpenPanel();
  // Plays a story and calls `onFinished` when it has ended, or failed: a story that fails is logged and the ceremony
  // goes on.
  Task<> PlayStoryAndMarkFinishedAsync(int storyId, std::shared_ptr<StoryCommonData> commonData, Callback<> onFinished);
  Task<> PlayStoryAndMarkFinishedAsync(std::string storyTable, std::shared_ptr<StoryCommonData> commonData,
                                       Callback<> onFinished);
  Routine WaitStoryFinished(std::shared_ptr<bool> finished);

  void PrepareCompetitionData();
  void FinalizeHoldingToasts();
  void PreloadCeremonyAvatars();
  void PreloadAvatar(const std::string& url);
  void RefreshCeremonyAvatar(Ref<Image> image, const std::shared_ptr<Sprite>& defaultSprite, const std::string& url);
  void ResetCeremonyAvatars();
  void SetSummaryActive(bool active);
  void SetSlotFrameActive(bool active);
  void RefreshRadarChart(Ref<RadarChartGraphic> chart, const PlantBaseData& stats, bool animated);
  void SetRadarValue(Ref<RadarChartGraphic> chart, int index, float value, bool animated);
  void ResetWinnerRadarChart();
  void RefreshWinnerRadar(const PlantBaseData& stats);
  void RefreshExpoTypeImage(const ExpoTypeDisplayDefine& display);
  void RefreshExpoTitle(const ExpoTypeDisplayDefine& display);
  static void PlayAwardSound(const ExpoAwardItem& award);
  void HideCompetitionDisplayObjects();
  void OpenCompetitionResultPanel();
  void CancelAvatarLoaders();

  Ref<Label> LabName;
  Ref<Label> AwardName;
  Ref<Label> Summary;
  Ref<Label> TitleName;
  Ref<Image> ExpoTypeImage;
  Ref<Image> ExpoTypeTitleImage;
  Ref<Image> ExpoTypeContentImage;
  Ref<Node> PlantPoint;
  Ref<Button> ActiveBtn;
  Ref<BasilAnimScale> PlantScale;
  Ref<BasilAnimAnchoredPos> PlantPointAnim;
  Ref<BasilAnimBase> RadarBGAnim;
  Ref<ObjectShake> Shake;
  Ref<Node> FinalAwardListRoot;
  Ref<QCommonScrollView> FinalAwardScrollView;
  Ref<Image> SlotAvatarImage;
  Ref<Image> SummaryAvatarImage;
  Ref<Node> RadarBGRoot;
  Ref<RadarChartGraphic> WinnerRadarChart;

  std::shared_ptr<const StarExpoConfig> _config;
  CompetitionCeremony _ceremony;
  std::set<std::string> _usedLabNames;
  std::map<std::string, std::shared_ptr<Sprite>> _avatarSpriteCache;
  std::set<std::string> _avatarUrlsLoading;
  std::vector<std::shared_ptr<WebImgLoader>> _avatarLoaders;
  std::vector<RankingFaceData> _rankingFacePool;
  std::vector<RankingFaceData> _slotShuffleFacePool;
  std::shared_ptr<Sprite> _defaultSlotAvatarSprite;
  std::shared_ptr<Sprite> _defaultSummaryAvatarSprite;
  RoutineHandle _rankingFacePoolRoutine;
  bool _rankingFacePoolReady = false;
  bool _holdsToasts = false;

  FIELDS_DERIVED(CompetitionPanel, SW_AbstractModule, (LabName, Required), (AwardName, Required), (Summary, Required),
                 (TitleName, Required), (ExpoTypeImage, Required), (ExpoTypeTitleImage, Required),
                 (ExpoTypeContentImage, Required), (PlantPoint, Required), (ActiveBtn, Required),
                 (PlantScale, Required), (PlantPointAnim, Required), (RadarBGAnim, Required), (Shake, Required),
                 (FinalAwardListRoot, Required), (FinalAwardScrollView, Required), (SlotAvatarImage, Required),
                 (SummaryAvatarImage, Required), (RadarBGRoot, Required), (WinnerRadarChart, Required),
                 RadarAnimDuration, ShuffDuration, ShuffleFastInterval, ShuffleSlowInterval, ShuffleSlowdownPower,
                 ShuffleWinnerSettleDelay)
};

}  // namespace sprout
