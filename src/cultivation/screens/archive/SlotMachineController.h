#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "cultivation/screens/archive/RewardSpawner.h"
#include "cultivation/screens/archive/SlotMachineSpinResult.h"
#include "cultivation/screens/archive/SlotReel.h"
#include "framework/random/WeightRandomPool.h"
#include "game/startup/audio/AudioTrack.h"
#include "plants/model/SlotRewardConfig.h"
#include "ui/widgets/buttons/QButton.h"

namespace sprout {

// The seed draw's slot machine. A spin is decided at once, win or loss, with a pity rule that guarantees a win after a
// run of losses; the reels then only act it out.
class SlotMachineController : public Component {
 public:
  std::vector<Ref<SlotReel>> reels;
  // The chance of a win outside pity.
  float winningProbability = 0.5f;
  // The losses in a row after which the next spin wins are drawn from these, both included.
  int pityMin = 6;
  int pityMax = 10;
  // Set by the screen before Init.
  Ref<QButton> spinButton;
  Ref<sprout::RewardSpawner> rewardSpawner;
  // Seconds between reel starts and between reel stops, and at full speed.
  float delayBetweenReels = 0.2f;
  float spinDuration = 2;

  Signal<SlotMachineSpinResult> OnSpinEnd;
  Signal<> OnSpinStart;
  Signal<SlotMachineSpinResult> OnSpinDataReady;
  // Runs as the lever is pulled.
  Callback<> onAnimationComplete;

  // Once, when the screen has handed over its spin button: reads the rewards and binds the button.
  void Init();
  // Decides and plays one spin; ignored while one is playing.
  void OnSpinClicked();

  bool IsProcessRunning() const { return _isProcessRunning; }
  int CurrentLossCount() const { return _currentLossCount; }
  int CurrentRandomThreshold() const { return _currentRandomThreshold; }
  const std::shared_ptr<SlotRewardConfig>& RewardConfig() const { return rewardConfigTable; }

  // The decisions, open for tests.
  void InitializeWeightPool();
  int GetWeightedRewardIndex();
  int GetWeightedRewardIndex(SlotHybridPart part);
  static bool CanUseRewardForHybridPart(const SlotRewardItem& item, SlotHybridPart part);
  void BuildWinningResult(std::vector<int>& finalResults, SlotMachineSpinResult& result);
  std::vector<int> GenerateLosingResults();
  float ResolveHybridProbability() const;
  void GenerateNewPityThreshold();

 protected:
  void OnDestroy() override;

 private:
  Routine ProcessSpinAnimation(std::vector<int> targetResults, std::function<void()> onSpinFinished, int resultCropId);
  int CropOf(int rewardIndex) const;
  // The distinct rewards that the main pool can give.
  int DrawableRewardCount() const;

  std::vector<std::shared_ptr<Sprite>> _symbolSprites;
  int _currentLossCount = 0;
  int _currentRandomThreshold = 0;
  bool _isProcessRunning = false;
  std::optional<WeightRandomPool> _weightPool;
  std::shared_ptr<SlotRewardConfig> rewardConfigTable;
  std::vector<int> _poolIndexToRewardIndex;
  AudioTrackHandle _reelSound;

  FIELDS_DERIVED(SlotMachineController, Component, reels, winningProbability, pityMin, pityMax, rewardSpawner,
                 delayBetweenReels, spinDuration)
};

}  // namespace sprout
