#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cultivation/engine/records/PlantV3Card.h"
#include "cultivation/engine/records/PlantV3Data.h"
#include "engine/assets/AssetHandle.h"
#include "engine/flow/Task.h"
#include "framework/pools/MiniGameObjectPool.h"
#include "ui/view/AudioIds.h"

namespace sprout {

class AlphaGroup;
class Camera;
class CardEntity;
class CardMotionTarget;
class FlyingParticleItem;
class Label;
class PlantV3AnimBridge;

// Presents the run's cards. It makes every card object it shows, each with its own copy of its card, deals them from an
// anchor into a row, turns them over, wobbles them by their points, flies their value to the plant as particles and
// lets them fall away. It decides nothing: every card comes from the run.
//
// One helper serves one screen; make it with std::make_shared, since its flows keep it alive. Flows are not
// cancelled: a screen that closes clears its cards, and flows still running on them end early. Flips, wobbles, falls
// and the frame tweens run on real time, pauses and the deal on game time.
class V3CardAnimHelper : public Object {
 public:
  static constexpr std::string_view CardResourcePath = "Assets/GameRes/GamePool/UI/PlantV3Card";
  static constexpr float PhaseRevealClickDelaySeconds = 0.12f;
  static constexpr float CardResolveTriggerIntervalSeconds = 0.125f;
  static constexpr float CardGainHudTopOffsetY = 60;
  static constexpr float CardGainHudRandomOffsetX = 18;
  static constexpr float CardGainHudRandomOffsetY = 8;
  static constexpr std::string_view CardDismissStatusText = "卡退场中...";
  static constexpr int PlantGrowthStrongDeltaThreshold = 8;
  static constexpr std::string_view V3ButtonChoiceAudioPath = "GamePlay/V3Button_Choice_01";
  static constexpr std::string_view V3ButtonEqualAudioPath = "GamePlay/V3Button_Equal_01";
  static constexpr std::string_view V3ButtonEndFlipCashoutAudioPath = "GamePlay/V3Button_EndFlipCashout_01";
  static constexpr std::array<std::string_view, 3> BeanBatchArriveAudioPaths = {
      "GamePlay/BeanBatch_Arrive_01", "GamePlay/BeanBatch_Arrive_02", "GamePlay/BeanBatch_Arrive_03"};
  // Of the pause after a deal that waits for no tap.
  static constexpr float ResolvePauseSeconds = 0.08f;

  // From a share of the time to a share of the way; the result may leave 0..1.
  using EaseFunc = float (*)(float);
  // The plant's stats after a card; nothing when there are no snapshots.
  using SnapshotApply = Callback<std::optional<PlantV3Data>>;
  // A card starts to count: its points, and the screen point where its gain is shown.
  using CardResolveStart = Callback<const PlantV3Card&, int, Vec2>;

  V3CardAnimHelper();
  ~V3CardAnimHelper() override;

  // Lifecycle.
  void Init(Ref<Camera> uiCamera, Ref<Node> panelRect, Ref<FlyingParticleItem> positiveParticleTemplate,
            Ref<FlyingParticleItem> negativeParticleTemplate, Ref<Node> particleRoot, Ref<Node> dealStartAnchor,
            Vec2 dealStartCardOffset, std::shared_ptr<PlantV3AnimBridge> animBridge, bool enableParticleDebugLog,
            float particleVisualScale);
  // Particles fly to the middle of this rectangle instead of to the plant; an empty one sends them to the plant again.
  void SetParticleTargetOverride(Ref<Node> rect) { _particleTargetOverride = rect; }
  void Dispose();
  // Destroys every card object this helper made.
  void ClearAllCards();
  // Recalls every particle effect still flying. Flows waiting for them are abandoned.
  void ClearPools();
  // Destroys the row's card objects and forgets them.
  void ClearCardsFromTarget(Ref<CardMotionTarget> target);

  // Cards. A spawned card is a child of the row, but not yet in its list: WaitForCardLayoutAsync adds it. With
  // forceFaceUp the copies lie face up or face down whatever the cards say.
  Task<std::vector<Ref<CardEntity>>> SpawnCardsAsync(Ref<CardMotionTarget> target, std::vector<PlantV3Card> cards,
                                                     std::optional<bool> forceFaceUp = {});
  // Puts the cards at their deal starts, unturned, unscaled and Sync.
  void PrepareDealCards(Ref<CardMotionTarget> target, const std::vector<Ref<CardEntity>>& cards);
  // Plays the deal sound and lays the row out with the cards; ends when the row says they have all arrived.
  Task<> WaitForCardLayoutAsync(Ref<CardMotionTarget> target, std::vector<Ref<CardEntity>> cards, SeAudio dealAudio);
  Task<std::vector<Ref<CardEntity>>> AppendCardsWithDealAnimationAsync(Ref<CardMotionTarget> target,
                                                                       std::vector<PlantV3Card> cards,
                                                                       std::optional<bool> forceFaceUp = {});
  // Turns the card face up, whichever way it lies: 0.24 s.
  Task<> FlipCardAsync(Ref<CardEntity> entity);
  // Rocks the card about its centre, harder and slower the more points it has.
  Task<> PlayCardWobbleAsync(Ref<CardEntity> entity, int points);
  Task<> RevealCardAtAsync(Ref<CardMotionTarget> target, int cardIndex);
  // Turns over, left to right and one at a time, the cards that were closed in previousStates and are open now.
  Task<> RevealNewCardsByStateAsync(Ref<CardMotionTarget> target, std::vector<bool> previousStates,
                                    std::vector<PlantV3Card> currentCards);
  // Wobbles the row's open cards one after another.
  Task<> PlayOpenedCardsIntroAsync(Ref<CardMotionTarget> target);
  Task<> PlayVisibleCardWobbleAsync(Ref<CardMotionTarget> target, int cardIndex);
  // Which of the cards lie face up; taken before a rule acts, to reveal afterwards only what it opened.
  static std::vector<bool> CaptureFaceUpStates(const std::vector<PlantV3Card>& cards);

  // Frame tweens on real time. Without an ease they are linear.
  Task<> AnimateRectStateAsync(Ref<Node> target, Ref<AlphaGroup> alphaGroup, Vec2 fromPosition, Vec2 toPosition,
                               Vec3 fromScale, Vec3 toScale, float fromAlpha, float toAlpha, float duration,
                               EaseFunc easeFunc = nullptr);
  Task<> AnimateScaleAsync(Ref<Node> target, Vec3 fromScale, Vec3 toScale, float duration, EaseFunc easeFunc = nullptr);
  Task<> AnimateCardYRotationAsync(Ref<Node> target, float fromY, float toY, float duration,
                                   EaseFunc easeFunc = nullptr);
  Task<> AnimateCardZRotationAsync(Ref<Node> target, float fromZ, float toZ, float duration,
                                   EaseFunc easeFunc = nullptr);
  // Both set the x angle to 0.
  static void SetCardYRotation(Node& rect, float y);
  static void SetCardZRotation(Node& rect, float z);
  static float EaseInCubic(float t);
  static float EaseOutCubic(float t);
  static float EaseInOutSine(float t);
  static float EaseOutBack(float t);
  static float EaseInBack(float t);

  // Screen positions. The camera is empty for an element on the overlay.
  Ref<Camera> GetReferenceCamera(Ref<Node> rect) const;
  Vec2 GetCardCenterScreenPosition(Ref<CardEntity> entity) const;
  // Above the middle of the card's top edge, a little to one side at random: where its gain is written.
  Vec2 GetCardTopHudScreenPosition(Ref<CardEntity> entity) const;

  // Sounds.
  static void PlaySoundWithDefaultVolume(std::string_view audioPath);
  static void PlayChoiceButtonAudio();
  static void PlayEqualButtonAudio();
  static void PlayEndFlipCashoutButtonAudio();
  static void PlayBeanBatchArriveAudio();
  // Louder from a change of 8 on; nothing for 0.
  static void PlayPlantGrowthDeltaAudio(int delta);

  // Resolve flows: deal cards that the rules have already counted, wait for a tap or a moment, then turn them over
  // 0.125 s apart, each showing its stats and flying its value to the plant as it lands face up.
  Task<> PlayResolvedCardsFlowAsync(Ref<CardMotionTarget> target, std::vector<PlantV3Card> cards,
                                    std::vector<PlantV3Data> snapshots, bool waitForRevealClick,
                                    std::string readyStatus, std::string resolvingStatus, Ref<Label> statusText,
                                    SnapshotApply onSnapshotApply, CardResolveStart onCardResolveStart,
                                    bool playDismissOnFinish, std::string dismissingStatus);
  // The same, dealt from another anchor.
  Task<> PlayResolvedCardsFlowAsync(Ref<CardMotionTarget> target, std::vector<PlantV3Card> cards,
                                    std::vector<PlantV3Data> snapshots, bool waitForRevealClick,
                                    std::string readyStatus, std::string resolvingStatus, Ref<Label> statusText,
                                    SnapshotApply onSnapshotApply, Ref<Node> dealStartAnchor, Vec2 dealStartCardOffset,
                                    CardResolveStart onCardResolveStart, bool playDismissOnFinish,
                                    std::string dismissingStatus);
  Task<> ResolveCardsStaggeredAsync(std::vector<Ref<CardEntity>> cardEntities, std::vector<PlantV3Data> snapshots,
                                    Ref<Label> statusText, SnapshotApply onSnapshotApply,
                                    CardResolveStart onCardResolveStart);
  Task<> PlayCardFullSequenceAsync(Ref<CardEntity> entity, std::shared_ptr<PlantV3Card> cardData,
                                   std::optional<PlantV3Data> snapshot, Ref<Label> statusText,
                                   SnapshotApply onSnapshotApply, CardResolveStart onCardResolveStart);
  // The last snapshot for an index beyond the list; nothing for no snapshots.
  static std::optional<PlantV3Data> GetSnapshotAt(const std::vector<PlantV3Data>& snapshots, int index);
  static bool HasRemainingActiveCard(const std::vector<Ref<CardEntity>>& cardEntities, int startIndex);
  // Ignores the tap that started the phase: waits 0.12 s, then for a new tap, then one frame more.
  Task<> WaitForPhaseRevealClickAsync();
  static bool IsPhaseRevealClickTriggered();

  // Particles. A flight that cannot be shown ends at once, so that nobody waits for it.
  Task<> PlayParticlesToPlantAsync(Ref<CardEntity> entity, int delta, Vec2 startScreenPosition,
                                   bool notifyPlantProgress);
  Task<> PlayValueParticlesToPlantAsync(int delta, Vec2 startScreenPosition,
                                        std::optional<int> particleCountOverride = {}, std::string debugSource = {},
                                        bool notifyPlantProgress = true);
  Task<> PlayValueParticlesToScreenPositionAsync(int delta, Vec2 startScreenPosition, Vec2 targetScreenPosition,
                                                 std::optional<int> particleCountOverride = {},
                                                 std::string debugSource = {}, bool notifyPlantProgress = true);
  // Where particles fly by default: the override, else the plant, else the middle of the screen.
  Vec2 GetPhaseParticleTargetScreenPosition() const;

  // Dismissal: the cards fall off the screen at once and are destroyed at the end of their fall.
  Task<> PlayCardsFreeFallDismissAsync(Ref<CardMotionTarget> target, Ref<Label> statusText,
                                       std::string dismissingStatus, std::optional<float> maxDurationOverride = {});
  // Some cards of a row. Relaying out, the others close up while these fall.
  Task<> PlayCardsFreeFallDismissAsync(Ref<CardMotionTarget> target, std::vector<Ref<CardEntity>> cardEntities,
                                       Ref<Label> statusText, std::string dismissingStatus, bool relayoutRemaining,
                                       std::optional<float> maxDurationOverride = {});
  Task<> PlayDetachedCardsFreeFallDismissAsync(std::vector<Ref<CardEntity>> cardEntities, Ref<Label> statusText,
                                               std::string dismissingStatus,
                                               std::optional<float> maxDurationOverride = {});
  // Moves cards that exist already into a row; ends when the row has laid them out.
  Task<> AddExistingCardsToTargetAsync(Ref<CardMotionTarget> target, std::vector<Ref<CardEntity>> cardEntities,
                                       bool resetCardScale);
  static void ResetCardScales(const std::vector<Ref<CardEntity>>& cards);

  const std::vector<Ref<CardEntity>>& RuntimeCards() const { return _runtimeCards; }
  Ref<Node> DealStartAnchor() const { return _dealStartAnchor; }
  Vec2 DealStartCardOffset() const { return _dealStartCardOffset; }
  float ParticleVisualScale() const { return _particleVisualScale; }

 private:
  Task<> PlayValueParticlesCoreAsync(int delta, Vec2 startScreenPosition, std::optional<Vec2> targetScreenPosition,
                                     std::optional<int> particleCountOverride, std::string debugSource,
                                     bool notifyPlantProgress);
  Task<> PlayCardSwingAsync(Ref<Node> card, float fromZ, float toZ, float duration, EaseFunc easeFunc);
  void EnsureCardResource();
  Vec3 DealStartLocalPosition(const CardMotionTarget& target, int index) const;
  Ref<FlyingParticleItem> SpawnEffect(MiniGameObjectPool<FlyingParticleItem>& pool, Ref<Node> parent,
                                      Vec2 screenPosition);
  Ref<Node> ResolveParticleRect() const;
  void LogParticleDebug(std::string_view debugSource, Vec2 startScreen, Vec2 startLocal, Vec2 targetScreen,
                        Vec2 targetLocal, Ref<Node> particleRoot, Ref<Camera> camera) const;
  void ForgetRuntimeCard(const Ref<CardEntity>& card);

  Ref<Camera> _uiCamera;
  Ref<Node> _panelRect;
  std::shared_ptr<PlantV3AnimBridge> _animBridge;
  AssetHandle _cardResource;
  std::vector<Ref<CardEntity>> _runtimeCards;
  std::array<Vec3, 4> _cardWorldCorners{};
  std::optional<MiniGameObjectPool<FlyingParticleItem>> _positivePool;
  std::optional<MiniGameObjectPool<FlyingParticleItem>> _negativePool;
  Ref<Node> _particleRoot;
  Ref<Node> _particleTargetOverride;
  Ref<Node> _dealStartAnchor;
  Vec2 _dealStartCardOffset{0};
  float _particleVisualScale = 1;
  bool _enableParticleDebugLog = false;
};

}  // namespace sprout
