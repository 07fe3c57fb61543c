#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/flow/Task.h"
#include "engine/render/Material.h"
#include "engine/text/Label.h"
#include "engine/ui/graphics/Image.h"
#include "game/startup/audio/AudioTrack.h"
#include "home/heat/HeatEngineManager.h"
#include "home/panels/ShareRewardButton.h"
#include "plants/model/PlantBaseData.h"
#include "plants/model/PlantGrades.h"
#include "ui/motion/ObjectShake.h"
#include "ui/view/SW_AbstractModule.h"
#include "ui/widgets/buttons/QButton.h"
#include "ui/widgets/texts/RichTextTyper.h"
#include "ui/widgets/texts/TextNumber.h"

namespace sprout {

class JudgeScoreConfig;
struct UserCultivateData;

// The assessment of a finished run: the plant, its stats, its rewards and its seal. Everything the run earns is
// saved in one step before the first wait, so a quit at any frame pays it exactly once; the rest is presentation.
// Then an ad bonus, a share for a reward and the close button.
class EvaluationResultPanel : public SW_AbstractModule {
 public:
  static constexpr float EvaluationEnterDuration = 0.45f;
  static constexpr float EvaluationEnterWait = 0.32f;
  static constexpr float LowRankEnterDuration = 0.28f;
  static constexpr float LowRankEnterWait = 0.16f;
  static constexpr float LowRankStepDelay = 0.04f;
  static constexpr float LowRankRewardStaggerDelay = 0.05f;
  static constexpr float LowRankRewardNumberDuration = 0.18f;
  static constexpr float LowRankScoreNumberDuration = 0.2f;
  static constexpr float LowRankCloseDelay = 0.2f;

  static constexpr int ProfitJumpMinValue = 1000;
  static constexpr int ProfitJumpMaxValue = 60000;
  static constexpr float ProfitJumpDefaultDuration = 0.35f;
  static constexpr float ProfitJumpMinDuration = 0.5f;
  static constexpr float ProfitJumpMaxDuration = 2.5f;
  static constexpr float ProfitShakePulseInterval = 0.08f;
  static constexpr float ProfitShakeScaleMin = 0.18f;
  static constexpr float ProfitShakeScaleMax = 0.32f;
  static constexpr float ProfitFinalShakeDurationMin = 0.48f;
  static constexpr float ProfitFinalShakeDurationMax = 0.65f;
  static constexpr float ProfitFinalShakeScaleMin = 0.65f;
  static constexpr float ProfitFinalShakeScaleMax = 1.25f;
  static constexpr float ProfitFontMinSize = 45;
  static constexpr float ProfitFontMaxSize = 90;
  static constexpr float ProfitJumpAudioVolume = 1.35f;

  bool IsOpenViewRequestValid(int openVersion) const;
  void InvalidateOpenViewRequest() { ++_openViewVersion; }

  // The idle robot's hooks.
  bool CanAfkClose() const;
  void ExecuteAfkClose();
  Ref<Node> GetAfkCloseTarget() const { return _afkCloseTarget; }

  void OnAdClick();
  bool CanClickAdButton() const { return _canClaimAdReward && !_hasUsedAdThisOpen && !_isHandlingAd; }
  void RefreshAdButtonState();
  static int GetAdBonusPercent();
  static float GetAdBonusRate();
  // The strategy cost that the run spent.
  int ResolveCultivateCost() const;
  void OnShareLinkRequest();

  static void ApplySealFx(Material& material, EQualityLevel quality, Color lowRankColor);
  static SeAudio GetEvaluationResultAudio(EQualityLevel quality);
  static bool IsLowRankFastResult(EQualityLevel quality) { return quality < EQualityLevel::B; }

  static float ResolveProfitAbsIntensity01(int profit);
  static float ResolveProfitFontSize(int profit);
  static float ResolveProfitJumpDuration(int profit);
  Color ResolveProfitColor(int profit) const;
  static std::string FormatProfitText(int value);

  // What this opening pays; read by tests and the idle robot's log.
  int BaseGoldReward() const { return _baseGoldReward; }
  int BaseFanReward() const { return _baseFanReward; }

 protected:
  void OnOpenView(const SW_ViewData& data) override;
  void OnCloseView() override;
  void OnInitView() override;
  void OnDestroyView() override;

 private:
  Task<> OpenViewAsync();
  // Once the offer is made it shows the heat as it stands.
  void OnHeatChanged();
  void ShowAdOffer();
  void EnterAnimation(float duration);
  void PropImageUI(EQualityLevel quality);
  void ApplySealFx(EQualityLevel quality);
  std::string UpdateContent(const std::string& name, const std::string& content);
  void UpdateScore(const PlantBaseData& stats, float duration);
  void HistoryLevel(EQualityLevel quality, int gold);
  void RecordExpoCandidate(const std::string& finalName);
  void Achievement(EQualityLevel quality);
  // Everything the run earns, in one step: what a quit leaves is either all of it or none.
  void SettleRun(EQualityLevel quality, int gold, const std::string& finalName);
  void ShowExperience(int exp, float duration);
  void ShowMoney(int gold, float duration);
  void ShowFans(int fans, float duration);
  Task<> LowRankRewardReveal(int exp, int fans, int gold, int profit, int openVersion);
  Task<> RevealAfter(float delay, int openVersion, int piece, int amount);
  void PayAndStamp(EQualityLevel quality, int gold);
  void SendHeatFlyIns();
  // Releases every hold this opening still has on the top bar.
  void ReleaseGoldHold();
  void HoldOverflow(int gold, int rp);
  void ReleaseOverflowHold();
  // The run's heat and star are in the engine's record from the opening; the gauge shows them only as they land.
  void HoldGauge(HeatEngineManager::RecordRise rise);
  void ReleaseGaugeHold();
  void ReleaseToasts();

  void ConfigureProfitTextNumber();
  void ResetProfitNumber();
  void ApplyProfitTextStyle(int profit);
  Task<> PlayProfitRewardAsync(int profit, int openVersion, float forcedDuration);
  Task<> PlayProfitShakeAsync(int profit, float duration, int openVersion);
  void PlayProfitFinalShake(int profit);
  void PlayProfitJumpAudio(float duration);
  void StopProfitJumpAudio(float fadeOutSeconds);

  Ref<Button> CloseBtn;
  Ref<QButton> AdBtn;
  Ref<ShareRewardButton> ShareRewardBtn;
  Ref<Label> Name;
  Ref<Label> AdTips;
  Ref<RichTextTyper> Content;
  Ref<Label> ELevel;
  Ref<TextNumber> Times;
  Ref<TextNumber> Appearance;
  Ref<TextNumber> Taste;
  Ref<TextNumber> Quality;
  Ref<TextNumber> Storage;
  Ref<TextNumber> Nutrition;
  Ref<TextNumber> Money;
  Ref<TextNumber> Exp;
  Ref<TextNumber> Fan;
  Ref<TextNumber> ProfitText;
  Ref<Node> Bg;
  Ref<Node> PropImage;
  Ref<Node> SealImage;
  Ref<Node> ConnectTitle;
  Ref<Node> InfoBg;
  Ref<Node> RewardBg;
  Ref<Node> Evaluate;
  Ref<Node> FanObject;
  Ref<Node> ProfitObject;
  Ref<ObjectShake> Shake;
  Color ProfitPositiveColor{0.03f, 1, 0, 1};
  Color ProfitNeutralColor{1, 1, 1, 1};
  Color ProfitNegativeColor{1, 0.12f, 0.08f, 1};
  Color SealFxLowRankColor{0.28f, 0.28f, 0.28f, 1};
  Ref<Node> _afkCloseTarget;

  // Kept for the whole opening: the account drops its record once the run is paid.
  std::shared_ptr<UserCultivateData> userCultivateData;
  std::shared_ptr<const JudgeScoreConfig> judgeScoreConfig;
  Ref<Image> _sealImage;
  std::shared_ptr<Material> _sealRuntimeMaterial;
  int _openViewVersion = 0;
  int _baseGoldReward = 0;
  int _baseFanReward = 0;
  bool _hasUsedAdThisOpen = false;
  bool _isHandlingAd = false;
  bool _canClaimAdReward = false;
  // The gold paid at opening that the top bar still holds back, until the fly-in is sent.
  int _heldGold = 0;
  // The heat engine's overflow, paid at opening and held until the heat flies to the gauge.
  int _heldOverflowGold = 0;
  int _heldOverflowRp = 0;
  // The heat and stars written at opening that the gauge keeps back until their fly-ins are sent, which give them back
  // as they land.
  HeatEngineManager::RecordRise _heldOnGauge;
  // The achievement toasts wait for the stamp.
  bool _holdsToasts = false;
  // What the heat engine decided and wrote at opening, for the gauge's fly-ins.
  std::optional<HeatEngineManager::CultivationResult> _heatResult;
  AudioTrackHandle _profitJumpAudioTrack;

  FIELDS_DERIVED(EvaluationResultPanel, SW_AbstractModule, (CloseBtn, Required), (AdBtn, Required),
                 (ShareRewardBtn, Required), (Name, Required), (AdTips, Required), (Content, Required),
                 (ELevel, Required), (Times, Required), (Appearance, Required), (Taste, Required), (Quality, Required),
                 (Storage, Required), (Nutrition, Required), (Money, Required), (Exp, Required), (Fan, Required),
                 (ProfitText, Required), (Bg, Required), (PropImage, Required), (SealImage, Required),
                 (ConnectTitle, Required), (InfoBg, Required), (RewardBg, Required), (Evaluate, Required),
                 (FanObject, Required), (ProfitObject, Required), Shake, ProfitPositiveColor, ProfitNeutralColor,
                 ProfitNegativeColor, SealFxLowRankColor, _afkCloseTarget)
};

}  // namespace sprout
