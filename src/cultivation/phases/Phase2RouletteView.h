#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "cultivation/engine/chips/PlantV3ProtocolChipDefinition.h"
#include "cultivation/engine/records/PhaseResults.h"
#include "cultivation/engine/records/PlantV3RunData.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Callback.h"
#include "engine/flow/Task.h"
#include "engine/render/Material.h"
#include "engine/system/Random.h"
#include "engine/text/Label.h"
#include "engine/ui/graphics/AlphaGroup.h"
#include "engine/ui/graphics/Image.h"
#include "game/startup/audio/AudioTrack.h"
#include "ui/motion/ObjectShake.h"
#include "ui/widgets/buttons/QButton.h"

namespace sprout {

class CardMotionTarget;
class PlantV3AnimBridge;
class PlantV3Host;
class V3CardAnimHelper;

// The growth roulette's slot machine on the run screen: a lever and three reels of three rows (top, the hit line,
// bottom). Reel 0 shows the growth multiplier, reel 1 the extra option, reel 2 the protocol chip with its icon. Idle,
// it shows random symbols; a spin presents a result that the run already holds, and changes nothing.
class Phase2RouletteView : public Component {
 public:
  // One symbol. Two are the same when all three parts are.
  struct ReelEntry {
    std::string Text;
    std::string IconPath;
    PlantV3ProtocolChipRarity Rarity = PlantV3ProtocolChipRarity::Normal;

    bool operator==(const ReelEntry&) const = default;
  };

  struct ReelRows {
    ReelEntry Top;
    ReelEntry Hit;
    ReelEntry Bottom;
  };

  // The rows of a spin: enter (above the top, off the window), top, hit, bottom, and exit (below).
  enum Row { Enter, Top, Hit, Bottom, RowCount };

  static constexpr float Phase2MachineAnimDuration = 0.35f;
  static constexpr float Phase2MachineHideScale = 0.92f;
  static constexpr float Phase2ReelSideAlpha = 0.4f;
  static constexpr float Phase2ReelSideScale = 0.92f;
  static constexpr int ChipReelIndex = 2;
  static constexpr int ReelCount = 3;
  static constexpr std::array<const char*, ReelCount> Phase2ReelLabels{"基础倍率", "额外属性", "协议芯片"};

  static constexpr float Phase2ReelFastDurationRatio = 0.375f;
  static constexpr float Phase2ReelFirstStopSlowRatio = 0.64f;
  static constexpr float Phase2ReelSecondStopSlowRatio = 0.82f;
  static constexpr float Phase2ReelFastShiftSeconds = 0.055f;
  static constexpr float Phase2ReelSlowShiftSeconds = 0.28f;
  static constexpr float Phase2ReelLockScaleOutSeconds = 0.08f;
  static constexpr float Phase2ReelLockScaleBackSeconds = 0.08f;
  static constexpr float Phase2ReelMinSpinDurationSeconds = 0.6f;
  static constexpr float LeverUiShakeDuration = 0.16f;
  static constexpr float LeverUiShakeScale = 0.7f;
  static constexpr float RouletteContinuousShakePulseDuration = 0.12f;
  static constexpr float RouletteContinuousShakeInterval = 0.14f;
  static constexpr float RouletteContinuousShakeScale = 0.08f;
  static constexpr float ReelResultShakeDuration = 0.12f;
  static constexpr float ReelResultShakeScale = 0.36f;
  static constexpr const char* YaoganAnimatorTrigger = "IsOn";

  // How one reel spins before it stops at `stopTime`: the count of spinning shifts, the time they may take (what is
  // left before the final shift and the lock), and the final shift's length.
  struct ReelPlan {
    int SpinShiftCount = 0;
    float SpinSeconds = 0;
    float FinalShiftSeconds = 0;
  };

  // Binds the lever, prepares the machine and takes the lever's pose. The bridge is not needed.
  void Init(std::shared_ptr<V3CardAnimHelper> cardHelper, const PlantV3AnimBridge* animBridge);
  // A new host brings new idle symbols.
  void ShowMachine(bool immediate, std::shared_ptr<const PlantV3Host> host);
  void HideMachine(bool immediate);
  // Shows or hides the machine after the run screen has reloaded a run.
  void RestoreForRecovery(const PlantV3RunData* runData);
  void SetInteractable(bool interactable);
  // "消耗{0}金币", or "启动轮盘" when it is free.
  void SetButtonCostText(int cost);
  void ClearCards();
  // For the idle robot's cursor.
  Ref<Node> GetAfkPhase2Target() const;
  // The lever drops away, the reels spin and stop one after the other on the result, and its extra cards are dealt and
  // counted onto the plant. Ends when the last card has left.
  Task<> PlayPhase2FlowAsync(std::shared_ptr<const Phase2RouletteResult> result,
                             std::shared_ptr<const PlantV3Host> host);

  // While the run waits for its roulette.
  static bool ShouldShowMachine(const PlantV3RunData* runData);

  // The symbols. Each draws from `random`, and works without a host or configuration.
  static ReelEntry PickSymbol(int reelIndex, const PlantV3Host* host, RandomStream& random);
  // Picks again while the pick is one of `excluded`, at most eight more times.
  static ReelEntry GetDifferentDisplayForReel(int reelIndex, const PlantV3Host* host, RandomStream& random,
                                              const std::vector<ReelEntry>& excluded);
  static ReelRows BuildRandomRows(int reelIndex, const PlantV3Host* host, RandomStream& random);
  static ReelRows BuildFinalRows(int reelIndex, const ReelEntry& finalHit, const PlantV3Host* host,
                                 RandomStream& random);
  // What each reel stops on for that result.
  static std::array<ReelEntry, ReelCount> BuildFinalHitValues(const Phase2RouletteResult& result);
  // The seed of the symbols that pass by in a spin of that result; equal results give equal seeds.
  static int32_t BuildSymbolSeed(const Phase2RouletteResult& result);
  // The colour of a reel's value; `done` wins over `spinning`.
  static Color ValueColor(int reelIndex, const std::string& shownText, bool spinning, bool done);

  // A spin of `spinSeconds` (read as at least 0.6 s).
  static float EffectiveSpinDuration(float spinSeconds);
  static float ShiftLengthAt(float elapsed, float fastSeconds, float spinSeconds);
  static std::array<float, ReelCount> ReelStopTimes(float spinSeconds);
  static ReelPlan PlanReel(float stopTime, float fastSeconds, float spinSeconds);

  bool IsMachineShown() const;
  bool IsIdleDisplayShown() const { return _idleDisplayShown; }
  // What the reel's rows show now; empty rows for a reel that the machine lacks.
  ReelRows GetReelRows(int reelIndex) const;
  // The label of that row of the reel, which moves between the rows as the reel turns.
  Ref<Label> GetRowText(int reelIndex, Row row) const;
  Ref<Image> GetRowIcon(int reelIndex, Row row) const;

  // The lever was pulled.
  Signal<> OnPhase2Clicked;

  Ref<QButton> phase2Button;
  Ref<Node> machineRoot;
  Ref<ObjectShake> feedbackRootShake;
  Ref<CardMotionTarget> extraCardTarget;
  Ref<Node> phase2DealStartAnchor;
  Vec2 phase2DealStartCardOffset{0};
  std::vector<Ref<Node>> reelRoots;
  std::vector<Ref<Label>> reelLabelTexts;
  std::vector<Ref<Label>> reelTopValueTexts;
  std::vector<Ref<Label>> reelHitValueTexts;
  std::vector<Ref<Label>> reelBottomValueTexts;
  Ref<Image> chipReelEnterIcon;
  Ref<Image> chipReelTopIcon;
  Ref<Image> chipReelHitIcon;
  Ref<Image> chipReelBottomIcon;
  std::shared_ptr<Material> chipReelMaterialTemplate;
  Vec2 chipReelIconOffset{0, 24};
  Vec2 chipReelTextOffset{0, -44};
  Ref<ClipPlayer> yaoganAnimator;
  float rouletteSpinDurationSeconds = 1.5f;

 protected:
  void OnDestroy() override;

 private:
  struct RuntimeReel {
    Ref<Node> Root;
    Ref<Label> Title;
    // By Row: which label and icon stand in each row now.
    std::array<Ref<Label>, RowCount> Texts;
    std::array<Ref<Image>, RowCount> Icons;
    ReelRows Entries;
    // Enter, top, hit, bottom and exit.
    std::array<Vec2, RowCount + 1> Positions{};
    Vec3 BaseScale{1};
  };

  void OnLeverClicked() { OnPhase2Clicked.Emit(); }
  void Prepare();
  void EnsureWidgets();
  void EnsureIdleDisplay();
  void DropIdleDisplay() { _idleDisplayShown = false; }
  void ApplyMachineImmediate(bool show);
  Task<> AnimateMachineAsync(bool show);
  void CaptureButtonPose();
  void RestoreButtonPose();
  void StopSpinSound();
  bool TextSitsInIcon(const Ref<Label>& text, const Ref<Image>& icon) const;

  void SetReelImmediate(RuntimeReel& reel, int reelIndex, const ReelRows& rows, bool spinning, bool done);
  void SetReelEntry(const Ref<Label>& text, const Ref<Image>& icon, const ReelEntry& entry, Color color, bool isHit,
                    Vec2 rowPosition);
  void PlaceMoving(const Ref<Label>& text, const Ref<Image>& icon, Vec2 position, Color color, float scale);
  void HideEnterSlot(RuntimeReel& reel);

  Task<> PlayRollAsync(int spin, std::shared_ptr<const Phase2RouletteResult> result,
                       std::shared_ptr<const PlantV3Host> host);
  Task<> SpinReelAsync(int spin, int reelIndex, float stopTime, float fastSeconds, float spinSeconds,
                       ReelEntry finalHit, ReelRows finalRows, std::shared_ptr<const PlantV3Host> host,
                       std::shared_ptr<RandomStream> random);
  Task<> ShiftRowAsync(int spin, int reelIndex, ReelEntry entering, Color hitColor, float seconds);
  bool IsStale(int spin) const { return IsDestroyed() || spin != _spinVersion; }
  Task<> RunContinuousShakeAsync(float seconds);
  Task<> RunLockShakeAsync();
  Task<> PulseMachineAsync();
  Task<> DropLeverAsync();
  void ShakeMachine(float duration, float scale);

  std::shared_ptr<V3CardAnimHelper> _cardHelper;
  std::shared_ptr<const PlantV3Host> _idleHost;
  AudioTrackHandle _spinSound;
  Ref<AlphaGroup> _machineGroup;
  Vec2 _machineVisiblePosition{0};
  Vec2 _machineHiddenPosition{0};
  Vec3 _machineVisibleScale{1};
  bool _prepared = false;
  bool _widgetsReady = false;
  bool _idleDisplayShown = false;
  bool _buttonPoseTaken = false;
  bool _lockShakeRunning = false;
  bool _bound = false;
  int _continuousShakeVersion = 0;
  // Raised by each show or hide, and by each restore of the lever, so that an older animation leaves them be.
  int _machineAnimVersion = 0;
  int _leverVersion = 0;
  // Raised by each spin, by hiding the machine and by a restore: a spin of an older one stops turning the reels.
  int _spinVersion = 0;
  Vec2 _buttonPosition{0};
  Vec3 _buttonEuler{0};
  Vec3 _buttonScale{1};
  std::vector<RuntimeReel> _reels;
  std::vector<std::shared_ptr<Material>> _chipMaterials;

  FIELDS_DERIVED(Phase2RouletteView, Component, (phase2Button, Required), (machineRoot, Required), feedbackRootShake,
                 extraCardTarget, phase2DealStartAnchor, phase2DealStartCardOffset, reelRoots, reelLabelTexts,
                 reelTopValueTexts, reelHitValueTexts, reelBottomValueTexts, chipReelEnterIcon, chipReelTopIcon,
                 chipReelHitIcon, chipReelBottomIcon, chipReelMaterialTemplate, chipReelIconOffset, chipReelTextOffset,
                 yaoganAnimator, rouletteSpinDurationSeconds)
};

}  // namespace sprout
