#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cultivation/screens/strategy/playback/PlantAnimHudAttrSlot.h"
#include "engine/core/Math.h"
#include "engine/flow/Cancellation.h"
#include "engine/flow/Task.h"
#include "framework/pools/MiniGameObjectPool.h"
#include "plants/appearance/PlantAnimController.h"
#include "plants/model/PlantBaseData.h"
#include "ui/motion/FlyingParticleItem.h"
#include "ui/view/SW_AbstractModule.h"

namespace sprout {

class AlphaGroup;
class Button;
class Camera;
class GameSlider;
class Image;
class Label;
class ObjectShake;
class ParticleEmitter;
class PlantAnimPlaybackController;
class PlantAnimTextConfig;
class ShareRewardButton;
class SkillAnim;
struct PlantAnimVisualEvent;
struct ShowTextHudMsg;
struct UserCultivateData;

// Plays the result of one strategy stage over the home's greenhouse: the five stats as they were, the strategy's
// changes flying into them batch by batch, the skills that fired, and then the plant's flash into its next stage, the
// grade's burst, the evolution and, after the last stage, the submit screen. The stage is committed, and the skills'
// gold and points paid, before anything moves, so that leaving early loses nothing.
class PlantAnimHudPanel : public SW_AbstractModule {
 public:
  // The index order of the plant's stats.
  using PlantAttrType = sprout::PlantAttrType;

  // The pictures of the five stats inside floating texts, by stat index.
  static constexpr std::array<std::string_view, 5> AttrSpriteNames = {"mg", "ms", "zl", "cc", "yy"};
  static constexpr int FruitProtoShift = 14;
  static constexpr int FruitProtoMask = 3;
  static constexpr float EvolutionInfoDelaySeconds = 0.25f;
  static constexpr float EvolutionShareDelaySeconds = 0.4f;
  static constexpr std::string_view ContinuePromptText = "点击继续";
  static constexpr std::string_view SkillStartedText = "我已启动！(>_<)";
  static constexpr float StageSettleSeconds = 0.55f;
  static constexpr float ProgressSeconds = 0.15f;

  // One skill that fired, as the stage recorded it: "GOLD|120|GREEN|3|名字".
  struct SkillTip {
    std::string Kind = "TEXT";
    int Amount = 0;
    int Level = 0;
    bool IsComplete = false;

    static SkillTip Parse(std::string_view tip);
    int Gold() const { return Kind == "GOLD" && Amount > 0 ? Amount : 0; }
    int Points() const { return Kind == "RP" && Amount >= 1 ? Amount : 0; }
  };

  // The particles that fly into the slots.
  Ref<FlyingParticleItem> PositiveParticlePrefab;
  Ref<FlyingParticleItem> NegativeParticlePrefab;
  Ref<PlantAnimHudAttrSlot> AppearanceSlot;
  Ref<PlantAnimHudAttrSlot> StorageSlot;
  Ref<PlantAnimHudAttrSlot> FlavorSlot;
  Ref<PlantAnimHudAttrSlot> NutritionSlot;
  Ref<PlantAnimHudAttrSlot> QualitySlot;
  Ref<ObjectShake> GlobalShake;
  float ValueStep = 25;
  float ParticleValueStep = 15;
  int MinParticles = 2;
  int MaxParticles = 45;
  float PunchDuration = 0.18f;
  float PunchAddPosMin = 0.08f;
  float PunchAddPosMax = 0.25f;
  float PunchSubNegMin = 0.04f;
  float PunchSubNegMax = 0.12f;
  float ShakeDurationMin = 0.08f;
  float ShakeDurationMax = 0.2f;
  float ShakeScaleMin = 0.25f;
  float ShakeScaleMax = 1;
  float PostTextYOffset = 24;
  std::shared_ptr<PlantAnimTextConfig> TextConfig;
  // Where texts appear around the plant, in the panel's own space: x, y, width and height.
  Rect PlantTextRect{{-120, -80}, {120, 80}};
  float PlantTextCenterGap = 20;
  // The room that one line takes about its point, with the longest line in it, and how long it stays: a line is
  // never placed over one still shown, nor partly off the screen.
  Vec2 PlantTextSize{400, 160};
  float PlantTextSeconds = 1.2f;
  Ref<Button> SkipButton;
  float SkipShowDelay = 5;
  Ref<GameSlider> slider;
  float PlaybackBatchIntervalSeconds = 0.12f;
  float PlaybackParticleDelaySeconds = 0.1f;
  float MaxPlaybackDurationSeconds = 9;
  int NoiseDisabledBelowProtocolLevel = 2;
  float SkillTipIntervalSeconds = 0.45f;
  float SkillTipBubbleSpacing = 20;
  float SkillTipBubbleHalfWidth = 80;
  float SkillTipBubbleOffsetY = 16;
  Ref<ParticleEmitter> RatingBurstFxA;
  Ref<ParticleEmitter> RatingBurstFxS;
  Ref<Node> RatingFxRoot;
  float RatingFxContinueFactor = 0.7f;
  Ref<SkillAnim> Skill1;
  Ref<SkillAnim> Skill2;
  Ref<SkillAnim> Skill3;
  Ref<SkillAnim> Skill4;
  Ref<Image> LightBg;
  Ref<Node> EvolutionInfoRoot;
  Ref<Label> EvolutionTitleText;
  Ref<Label> EvolutionDescText;
  Ref<ShareRewardButton> EvolutionShareBtn;

  // The record being played; the account's.
  UserCultivateData* CultivateData = nullptr;

  // Called by the playback and the fly-ins.
  void SetProgress01(float progress);
  void SendShowText(const ShowTextHudMsg& message);
  // Ends when every particle of the spray has landed and the slot's number has moved.
  Task<> PlayAttrDeltaAsync(int attrType, int delta, Vec2 startScreenPos);
  Vec2 GetAlternatingTextScreenPos();
  // Whether the last point given found room for its line; on a side full of lines it did not, and no line is shown
  // there, though its change still flies from it.
  bool LastTextFoundRoom() const { return _lastTextFoundRoom; }
  // Where the point of a line may fall on one side so that its room lies on the screen, in the panel's space.
  Rect TextPointsOnSide(bool rightSide) const;
  Vec2 GetRandomPlantScreenPos();
  Vec2 GetPlantCenterScreenPos() const;
  void HandleVisualEvent(const PlantAnimVisualEvent& visualEvent);

  float CalcIntensity01(float delta) const;
  int CalcParticleCount(float delta) const;
  void PlayGlobalShake(float intensity01);

  // The end's presentations.
  Task<> PlayRatingBurstAsync();
  void PlaySingleRatingBurst(const Ref<ParticleEmitter>& fx);
  static float GetRatingFxDuration(const Ref<ParticleEmitter>& fx);
  void ResetRatingFxState();
  static void ResetSingleRatingFxState(const Ref<ParticleEmitter>& fx);
  Task<> PrewarmRatingFxAsync(Ref<ParticleEmitter> fx);
  bool HasEvolutionResult() const;
  bool ShowEvolutionPlant(bool& isFullEvolution);
  void HideEvolutionPlant();
  bool IsFullyEvolved(std::string_view strategyName) const;
  // 1 for green, 2 for blue, 3 for red, 0 for any other name.
  static int GetProtocolCode(std::string_view strategyName);
  void ShowEvolutionTip(bool isFullEvolution);
  void ShowEvolutionShareButton();
  void HideEvolutionShareButton();
  void OnEvolutionShareLinkRequest();
  void CacheSkipButtonLabel();
  void ShowEvolutionContinueHint(bool isShow);
  Task<> WaitForEvolutionContinueAsync();
  bool HasEvolutionContinueInput() const;
  static bool TryGetPointerDownPosition(Vec2& screenPos);
  bool IsPointerOverEvolutionShareButton(Vec2 screenPos) const;

  AnimState CurrentAnimState() const { return _currentAnimState; }
  int GrantedSkillRewardsCount() const { return _grantedSkillRewardsCount; }
  // 10 for no strategy or one without a configuration.
  static int GetCurrentStrategyMaxLevel(std::string_view strategyName);
  // An introduction flow that forces the final submit takes over from the submit screen.
  static bool ShouldDeferInitStoryFinalSubmitPanelOpen();
  // How long the flow waits for a burst of that main duration.
  static float RatingBurstWaitSeconds(float duration, float continueFactor);

 protected:
  void OnOpenView(const SW_ViewData& msgData) override;
  void OnCloseView() override;
  void OnInitView() override;
  void OnDestroyView() override;

 private:
  friend class PlantAnimPlaybackController;

  void CacheSlots();
  void InitPools();
  void InitSlotTweensOnce();
  void KillSlotTweens();
  static Task<> PrewarmFlyingPoolAsync(MiniGameObjectPool<FlyingParticleItem>* pool, Ref<Node> hideParent);
  Ref<FlyingParticleItem> SpawnEffect(MiniGameObjectPool<FlyingParticleItem>& pool, Vec2 screenPos);

  Task<> OpenAsync();
  void ShowSkill();
  void UpdateLightBgColor(std::string_view strategyName);
  Task<> PrewarmUiParticlesIfNeededAsync();
  Task<> OnAnimStart();
  Task<> ShowSkipButtonLaterAsync(CancellationToken token);
  Task<> WatchSkipAsync(int run);
  Task<> PlayerSkillPhaseAsync(std::vector<std::string> tips, PlantBaseData postBase, CancellationToken token);
  void SetInitialState(const PlantBaseData& data);
  void ForceCompleteAllDeltas(const PlantBaseData& data);
  bool TryGetSkillTipScreenPos(int level, bool playAnim, Vec2& screenPos);
  Ref<SkillAnim> GetSkillAnimByLevel(int level) const;
  void ProcessSingleSkillTip(const std::string& tip, bool skipping);
  void PayTipsAtCommit(const std::vector<std::string>& tips);
  // Lets the top bar's counters go for the tips of the run that the skill phase has not reached.
  void ReleaseUnreachedTips();
  Task<> OnAnimEnd();
  bool ShouldOpenCultivateLoading(int stage) const;
  void OnSkipClicked();
  void SetSkipButtonShown(bool shown);

  AnimState _currentAnimState = AnimState::OnStart;
  Ref<Camera> _uiCamera;
  Ref<Node> _panelRect;
  std::array<Ref<PlantAnimHudAttrSlot>, 5> _slots;
  bool _skipRequested = false;
  std::unique_ptr<CancellationSource> _animCts;
  MiniGameObjectPool<FlyingParticleItem> _positivePool;
  MiniGameObjectPool<FlyingParticleItem> _negativePool;
  int _grantedSkillRewardsCount = 0;
  bool _hasPrewarmedUiParticle = false;
  bool _flipSide = false;
  // The lines still on the screen, in the panel's space, and when each goes.
  struct PlacedText {
    Rect Room;
    float Until = 0;
  };
  std::vector<PlacedText> _placedTexts;
  bool _lastTextFoundRoom = true;
  Ref<Label> _skipButtonLabel;
  std::string _defaultSkipButtonText;
  Ref<AlphaGroup> _skipButtonCanvasGroup;
  std::shared_ptr<UserCultivateData> _record;
  std::shared_ptr<PlantAnimPlaybackController> _playback;
  // The tips of the run, paid at the commit; those from _grantedSkillRewardsCount on still hold the counters back.
  std::vector<std::string> _runTips;
  // The screen has closed, or gone: what is left of the run only settles the numbers and the record.
  bool _closed = false;
  int _run = 0;

  FIELDS_DERIVED(PlantAnimHudPanel, SW_AbstractModule, GlobalShake, ValueStep, ParticleValueStep, MinParticles,
                 MaxParticles, PunchDuration, PunchAddPosMin, PunchAddPosMax, PunchSubNegMin, PunchSubNegMax,
                 ShakeDurationMin, ShakeDurationMax, ShakeScaleMin, ShakeScaleMax, PostTextYOffset, PlantTextRect,
                 PlantTextCenterGap, PlantTextSize, PlantTextSeconds, SkipButton, SkipShowDelay, slider,
                 PlaybackBatchIntervalSeconds, PlaybackParticleDelaySeconds, MaxPlaybackDurationSeconds,
                 NoiseDisabledBelowProtocolLevel, SkillTipIntervalSeconds, SkillTipBubbleSpacing,
                 SkillTipBubbleHalfWidth, SkillTipBubbleOffsetY, RatingBurstFxA, RatingBurstFxS, RatingFxRoot,
                 RatingFxContinueFactor, LightBg, EvolutionInfoRoot, EvolutionTitleText, EvolutionDescText,
                 EvolutionShareBtn, PositiveParticlePrefab, NegativeParticlePrefab, Skill1, Skill2, Skill3, Skill4,
                 AppearanceSlot, StorageSlot, FlavorSlot, NutritionSlot, QualitySlot, TextConfig)
};

}  // namespace sprout
