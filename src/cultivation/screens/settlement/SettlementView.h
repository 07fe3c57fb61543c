#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cultivation/engine/config/PlantV3ConfigData.h"
#include "cultivation/engine/records/PlantV3Card.h"
#include "cultivation/engine/records/PlantV3RunData.h"
#include "cultivation/engine/records/ProtocolResult.h"
#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/flow/Task.h"
#include "engine/motion/Curve.h"
#include "engine/scene/Component.h"
#include "engine/text/Label.h"
#include "framework/loop/TimeHandler.h"
#include "game/startup/audio/AudioTrack.h"

namespace sprout {

class BasilAnimBase;
class Button;
class CardEntity;
class CardMotionTarget;
class Material;
class ObjectShake;
class SampleHorizontalLayout;
class TextNumber;
class V3CardAnimHelper;

// Three colours of the final score's pearl effect, at one point of the score's range.
struct FinalScorePearlColorGroup {
  Color pearlWhite{244 / 255.0f, 251 / 255.0f, 1, 1};
  Color softBlue{143 / 255.0f, 214 / 255.0f, 1, 1};
  Color softPink{1, 158 / 255.0f, 226 / 255.0f, 1};

  Color PearlWhite() const { return pearlWhite; }
  Color SoftBlue() const { return softBlue; }
  Color SoftPink() const { return softPink; }
  // Channel by channel, with t held to 0..1.
  static FinalScorePearlColorGroup Lerp(const FinalScorePearlColorGroup& a, const FinalScorePearlColorGroup& b,
                                        float t);

  FIELDS(FinalScorePearlColorGroup, pearlWhite, softBlue, softPink)
};

// The settlement of a run on the run screen: the settlement card row and the cards' resolution into the plant, the
// summary groups with the final score, and the two ways out, to the assessment and into the collection room. It reads
// the run and never changes it; its outputs are animations, sounds, events and its two clicks.
class SettlementView : public Component {
 public:
  using ConfigGetter = std::function<const PlantV3ConfigData*()>;
  // Called for each settlement card with the card, the points it really adds (appliedPoints) and the screen point
  // above it.
  using CardResolveCallback = std::function<void(const PlantV3Card&, int, Vec2)>;
  using CardResolveGate = std::function<Task<>(PlantV3Card, int, Vec2)>;

  struct CardSkillTextPayload {
    std::string Text;
    float Scale = 1;
  };

  static constexpr float CardSkillTextStackOffsetY = 60;
  static constexpr float AbbreviatedSummaryScoreThreshold = 200;
  static constexpr float FinalScoreDurationMin = 0.35f;
  static constexpr float FinalScoreDurationMax = 3.5f;
  static constexpr float FinalScoreCountingAudioFadeOutSeconds = 0.08f;
  static constexpr float SettlementJumpTextAudioVolume = 1.62f;
  static constexpr float FinalScoreRevealAudioVolume = 1.55f;
  static constexpr float CardResolveIntervalSeconds = 0.125f;
  static constexpr std::string_view RuntimeMaterialSuffix = " (FinalScore Runtime)";
  static constexpr std::string_view EffectIntensityProperty = "_EffectIntensity";
  static constexpr std::string_view PearlWhiteProperty = "_PearlWhite";
  static constexpr std::string_view SoftBlueProperty = "_SoftBlue";
  static constexpr std::string_view SoftPinkProperty = "_SoftPink";
  static constexpr std::string_view MultiplierFormat = "0.##";

  Signal<> OnAssessmentClicked;
  Signal<> OnCollectionClicked;

  // ---- Cards and actions ----
  void Init(std::shared_ptr<V3CardAnimHelper> cardHelper, ConfigGetter configGetter);
  void SetActive(bool active);
  void SetActionInteractable(bool interactable);
  void SetCollectionInteractable(bool interactable);
  void SetCollectionActive(bool active);
  // The getter's configuration with its defaults, or a default one.
  PlantV3ConfigData GetConfig() const;

  // The run is in Settlement or Submit and its protocol has finished.
  static bool ShouldShowSettlementCards(const PlantV3RunData* runData);
  // The award cards when there are some, else the revealed ones; null for no result.
  static const std::vector<PlantV3Card>* GetSettlementCards(const ProtocolResult* protocolResult);
  Task<> EnsureCardsReadyAsync(std::shared_ptr<PlantV3RunData> runData, bool animate);
  bool HasCardsReady() const;
  // Moves the cards that the settlement keeps from the protocol's rows onto the settlement row, and lets the others
  // fall. False, with no kept card moved, when the kept cards do not match the settlement's or canContinue says stop.
  Task<bool> TryTransferProtocolCardsAsync(std::shared_ptr<ProtocolResult> protocolResult,
                                           std::vector<Ref<CardMotionTarget>> sourceTargets, float dismissAnimDuration,
                                           std::function<bool()> canContinue,
                                           std::function<Task<>()> onCardsRearranging, bool resetTransferredCardScale);
  Task<> PlayCardResolveFlowAsync(std::shared_ptr<PlantV3RunData> runData, CardResolveCallback onCardResolveStart,
                                  CardResolveGate onCardResolveGate);
  Vec2 GetSourceScreenPosition(int index) const;
  Ref<Node> GetAfkAssessmentTarget() const;
  void ResetCards();
  void ResetViewState();

  // ---- Summary and final score ----
  Task<> ShowFinalSummaryAsync(std::shared_ptr<PlantV3RunData> runData, bool deferFinalScore);
  // A lost protocol, or a score under 200.
  static bool ShouldUseAbbreviatedSummary(const PlantV3RunData* runData);
  static bool IsFailedSettlement(const PlantV3RunData* runData);
  static float GetFinalScoreDisplayValue(const PlantV3RunData& runData);
  static float GetSettlementTotalMultiplier(const PlantV3RunData* runData);
  float GetFinalScorePresentation01(float score) const;
  float GetFinalScoreNumberAnimDuration(float score) const;
  float GetFinalScoreFontSize(float score) const;
  FinalScorePearlColorGroup GetFinalScoreColorGroup(float presentation01) const;
  Task<> PlayFinalScoreSummaryAsync(std::shared_ptr<PlantV3RunData> runData, float duration,
                                    bool playCompletionFeedback);
  void PlayFinalScoreRevealFeedback(float finalScore);
  Vec2 GetFinalScoreSourceScreenPosition() const;
  void DispatchFinalScoreRewards(const PlantV3RunData* runData) const;
  void DispatchFinalScoreSkillTexts(const PlantV3RunData* runData) const;
  void RestoreFinalSummaryImmediate(std::shared_ptr<PlantV3RunData> runData);
  void ResetSummaryState();
  Ref<Label> GetFinalScoreText();
  Ref<Label> GetFinalScoreText() const;
  bool HasFinalSummaryShown() const { return _hasFinalSummaryShown; }
  Ref<Node> TotalRoot() const { return totalRoot; }
  // The final score's material copy, and the score it shows. The finalScoreText is the label of its number.
  const std::shared_ptr<Material>& FinalScoreRuntimeMaterial() const { return _finalScoreRuntimeMaterial; }
  float FinalScoreMaterialValue() const { return _finalScoreMaterialValue; }
  bool IsFinalScoreCounting() const { return bool(_finalScoreCountingAudioTrack); }

  // Settings, which the layout may change.
  float finalScorePresentationStartScore = 600;
  float finalScorePresentationMaxScore = 10000;
  float finalScoreMinFontSize = 120;
  float finalScoreMaxFontSize = 240;
  FinalScorePearlColorGroup finalScoreColorGroup1;
  FinalScorePearlColorGroup finalScoreColorGroup2;
  FinalScorePearlColorGroup finalScoreColorGroup3;
  FinalScorePearlColorGroup finalScoreColorGroup4;
  float finalScoreShakeScoreCap = 650;
  float finalScoreShakeDurationMin = 0.05f;
  float finalScoreShakeDurationMax = 0.16f;
  float finalScoreShakeScaleMin = 0.04f;
  float finalScoreShakeScaleMax = 0.36f;
  float summaryNumberContinuousShakeScale = 0.08f;
  float finalScoreRevealShakeDuration = 0.2f;
  float finalScoreRevealShakeScale = 0.75f;
  float summaryGroupStaggerDelay = 0.1f;
  float summaryNumberAnimDuration = 0.5f;
  Curve finalScoreNumberDurationCurve{{{0, 0, 0, 0}, {0.35f, 0.16f, 0, 0}, {0.7f, 0.55f, 0, 0}, {1, 1, 0, 0}}};
  float settlementDealAnimTime = 0.35f;
  float settlementDealInterval = 0.1f;

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  enum class SummaryGroup { Stats, Multipliers, FinalScore };

  void BindButtons();
  void UnbindButtons();
  void OnClick_Assessment();
  void OnClick_Collection();
  void ApplyDealTiming();
  void LayoutActionRoot();
  bool IsCurrentSummary(int version) const;

  // Card side.
  Task<> ResolveOneCardAsync(Ref<CardEntity> entity, int points, std::vector<CardSkillTextPayload> texts);
  void DispatchCardRewards(const PlantV3RunData& runData, const PlantV3Card& card, Vec2 screenPosition) const;
  static std::vector<CardSkillTextPayload> CollectCardSkillTexts(const PlantV3RunData& runData, int cardId,
                                                                 const PlantV3SettlementCardResolveEntry* entry);
  static void DispatchCardSkillTexts(const std::vector<CardSkillTextPayload>& texts, Vec2 centre);
  Task<> DismissAllSourceCardsAsync(std::vector<Ref<CardMotionTarget>> sources, std::string status,
                                    float dismissDuration);

  // Summary side.
  Task<> PlayGroupEntranceAsync(int version);
  Task<> PlayAbbreviatedSummaryAsync(std::shared_ptr<PlantV3RunData> runData, int version);
  Task<> PlayNumberFlowAsync(std::shared_ptr<PlantV3RunData> runData, bool animateFinalScore, int version);
  Task<> PlayEntranceAsync(Ref<Node> root, Ref<BasilAnimBase> anim, int index, int version);
  Task<> PlayCombinedEntranceAsync(SummaryGroup group, std::shared_ptr<PlantV3RunData> runData, int version);
  Task<> StaggerAsync(int version);
  void ReleaseEntranceWaits();
  void ZeroNumbers();
  void ApplyStats(const PlantV3RunData& runData, float duration);
  void ApplyMultipliers(const PlantV3RunData& runData, float duration);
  void ApplyFinalScore(const PlantV3RunData& runData, float duration, Callback<> onComplete,
                       bool playCompletionFeedback);
  void ResetFinalScore();
  void StartJumpTextAudio(float duration);
  void PlayContinuousShake(float duration);
  void PlayRevealShake(float score);
  void StopCountingAudio(float fadeOut);
  static void SetNumber(const Ref<TextNumber>& text, float value, float duration, Callback<> onComplete = {});
  static void SetMultiplierNumber(const Ref<TextNumber>& text, float value, float duration);
  static void SetDecimalNumber(const Ref<TextNumber>& text, float value, float duration);

  // The final score's material.
  void PrepareFinalScoreMaterial();
  void ApplyFinalScoreMaterial(float score);
  void AnimateFinalScoreMaterial(float target, float duration);
  void ReleaseFinalScoreMaterial();

  Ref<Button> settlementButton;
  Ref<Button> collectionButton;
  Ref<CardMotionTarget> settlementCardTarget;
  Ref<Node> summaryRoot;
  Ref<Node> multiplierRoot;
  Ref<Node> totalRoot;
  Ref<Node> actionRoot;
  Ref<SampleHorizontalLayout> actionRootLayout;
  Ref<BasilAnimBase> summaryRootAnim;
  Ref<BasilAnimBase> multiplierRootAnim;
  Ref<BasilAnimBase> totalRootAnim;
  Ref<BasilAnimBase> actionRootAnim;
  Ref<TextNumber> rootValueText;
  Ref<TextNumber> leafValueText;
  Ref<TextNumber> fruitValueText;
  Ref<TextNumber> totalValueText;
  Ref<TextNumber> finalScoreValueText;
  Ref<Node> finalScoreFxAnchor;
  Ref<TextNumber> growthMultiplierValueText;
  Ref<TextNumber> protocolMultiplierValueText;
  Ref<TextNumber> traitMultiplierValueText;
  Ref<TextNumber> totalMultiplierValueText;
  Ref<ObjectShake> Shake;

  std::array<Vec3, 4> _cardWorldCorners{};
  std::shared_ptr<V3CardAnimHelper> _cardHelper;
  ConfigGetter _configGetter;
  Ref<Label> _finalScoreText;
  std::shared_ptr<Material> _finalScoreSourceMaterial;
  std::shared_ptr<Material> _finalScoreRuntimeMaterial;
  AudioTrackHandle _finalScoreCountingAudioTrack;
  std::shared_ptr<TimeHandler> _finalScoreMaterialAnimHandler;
  float _finalScoreMaterialValue = 0;
  int _settlementCardsVersion = 0;
  bool _hasSettlementCardsShown = false;
  bool _hasFinalSummaryShown = false;
  bool _buttonsBound = false;
  // Bumped by every summary reset; a summary flow that wakes into a newer one leaves.
  int _summaryVersion = 0;
  // The waits on the three group entrances, released when the summary is reset or hidden.
  std::array<CompletionSource<>, 3> _entranceWaits;

  FIELDS_DERIVED(SettlementView, Component, settlementButton, collectionButton, settlementCardTarget, summaryRoot,
                 multiplierRoot, totalRoot, actionRoot, actionRootLayout, summaryRootAnim, multiplierRootAnim,
                 totalRootAnim, actionRootAnim, rootValueText, leafValueText, fruitValueText, totalValueText,
                 finalScoreValueText, finalScoreFxAnchor, finalScorePresentationStartScore,
                 finalScorePresentationMaxScore, finalScoreMinFontSize, finalScoreMaxFontSize, finalScoreColorGroup1,
                 finalScoreColorGroup2, finalScoreColorGroup3, finalScoreColorGroup4, growthMultiplierValueText,
                 protocolMultiplierValueText, traitMultiplierValueText, totalMultiplierValueText, Shake,
                 finalScoreShakeScoreCap, finalScoreShakeDurationMin, finalScoreShakeDurationMax,
                 finalScoreShakeScaleMin, finalScoreShakeScaleMax, summaryNumberContinuousShakeScale,
                 finalScoreRevealShakeDuration, finalScoreRevealShakeScale, summaryGroupStaggerDelay,
                 summaryNumberAnimDuration, finalScoreNumberDurationCurve, settlementDealAnimTime,
                 settlementDealInterval)
};

}  // namespace sprout
