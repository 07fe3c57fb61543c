#include "cultivation/screens/archive/SlotMachineController.h"

#include <algorithm>
#include <set>

#include "engine/flow/Waits.h"
#include "game/startup/account/Account.h"
#include "game/startup/assets/GameConstConfig.h"
#include "game/startup/audio/AudioManagerExpend.h"
#include "institute/research/ResearchInstituteMgr.h"

namespace sprout {
namespace {

constexpr float LeverSeconds = 0.15f;

bool IsUnlocked(int cropId) {
  const auto& game = Account::Instance()->AccountGameData;
  return game && std::ranges::find(game->UnlockSeedList, cropId) != game->UnlockSeedList.end();
}

}  // namespace

void SlotMachineController::Init() {
  const std::shared_ptr<GameConstConfig> constants = GameConstConfig::Instance();
  rewardConfigTable = constants ? constants->SlotRewardConfig : nullptr;
  if (!rewardConfigTable) rewardConfigTable = std::make_shared<SlotRewardConfig>();
  _symbolSprites.clear();
  for (const SlotRewardItem& item : rewardConfigTable->RewardList)
    _symbolSprites.push_back(item.Icon);
  InitializeWeightPool();
  GenerateNewPityThreshold();
  for (const Ref<SlotReel>& reel : reels) {
    if (reel) reel->Initialize(_symbolSprites);
  }
  if (spinButton) {
    spinButton->GetNode().SetActive(true);
    spinButton->SetInteractable(true);
    spinButton->Clicked.Add(this, &SlotMachineController::OnSpinClicked);
  }
}

void SlotMachineController::OnDestroy() {
  _reelSound.Kill(0);
  if (spinButton) spinButton->Clicked.RemoveOwnedBy(this);
}

void SlotMachineController::InitializeWeightPool() {
  _weightPool.emplace();
  _poolIndexToRewardIndex.clear();
  const auto& rewards = rewardConfigTable->RewardList;
  for (int index = 0; index < int(rewards.size()); ++index) {
    if (!IsUnlocked(rewards[index].CropId)) continue;
    _weightPool->PutNode(int(_poolIndexToRewardIndex.size()), rewards[index].Weight);
    _poolIndexToRewardIndex.push_back(index);
  }
  if (!_poolIndexToRewardIndex.empty()) return;
  Log::Warning("[SlotMachine] 没有已解锁的植物，使用全量奖池");
  for (int index = 0; index < int(rewards.size()); ++index) {
    _weightPool->PutNode(index, rewards[index].Weight);
    _poolIndexToRewardIndex.push_back(index);
  }
}

int SlotMachineController::GetWeightedRewardIndex() {
  if (!_weightPool) InitializeWeightPool();
  if (_poolIndexToRewardIndex.empty()) return 0;
  const std::optional<int> drawn = _weightPool->RandomNode();
  const int poolId = drawn.value_or(0);
  if (poolId < 0 || poolId >= int(_poolIndexToRewardIndex.size())) return _poolIndexToRewardIndex.front();
  return _poolIndexToRewardIndex[poolId];
}

int SlotMachineController::GetWeightedRewardIndex(SlotHybridPart part) {
  const auto& rewards = rewardConfigTable->RewardList;
  WeightRandomPool pool;
  std::vector<int> candidates;
  for (int index = 0; index < int(rewards.size()); ++index) {
    const SlotRewardItem& item = rewards[index];
    if (!IsUnlocked(item.CropId) || !CanUseRewardForHybridPart(item, part) || item.Weight <= 0) continue;
    pool.PutNode(int(candidates.size()), item.Weight);
    candidates.push_back(index);
  }
  if (candidates.empty()) return GetWeightedRewardIndex();
  const int poolId = pool.RandomNode().value_or(0);
  return candidates[std::clamp(poolId, 0, int(candidates.size()) - 1)];
}

bool SlotMachineController::CanUseRewardForHybridPart(const SlotRewardItem& item, SlotHybridPart part) {
  switch (part) {
    case SlotHybridPart::Root:
      return item.CanUseAsHybridRoot;
    case SlotHybridPart::Leaf:
      return item.CanUseAsHybridLeaf;
    case SlotHybridPart::FlowerFruit:
      return item.CanUseAsHybridFlowerFruit;
  }
  return true;
}

int SlotMachineController::CropOf(int rewardIndex) const {
  const auto& rewards = rewardConfigTable->RewardList;
  return rewardIndex >= 0 && rewardIndex < int(rewards.size()) ? rewards[rewardIndex].CropId : -1;
}

float SlotMachineController::ResolveHybridProbability() const {
  return std::clamp(ResearchInstituteMgr::Instance()->GetHybridTriggerProbability01(), 0.0f, 1.0f);
}

void SlotMachineController::BuildWinningResult(std::vector<int>& finalResults, SlotMachineSpinResult& result) {
  const float roll = Random::Range(0.0f, 1.0f);
  const float chance = ResolveHybridProbability();
  if (roll <= chance && finalResults.size() > 2) {
    finalResults[0] = GetWeightedRewardIndex(SlotHybridPart::Root);
    finalResults[1] = GetWeightedRewardIndex(SlotHybridPart::Leaf);
    finalResults[2] = GetWeightedRewardIndex(SlotHybridPart::FlowerFruit);
    for (size_t reel = 3; reel < finalResults.size(); ++reel)
      finalResults[reel] = finalResults[2];
    result.RootCropId = CropOf(finalResults[0]);
    result.LeafCropId = CropOf(finalResults[1]);
    result.FlowerFruitCropId = CropOf(finalResults[2]);
    result.IsHybrid = !(result.RootCropId == result.LeafCropId && result.LeafCropId == result.FlowerFruitCropId);
    return;
  }
  const int reward = GetWeightedRewardIndex();
  std::ranges::fill(finalResults, reward);
  result.RootCropId = result.LeafCropId = result.FlowerFruitCropId = CropOf(reward);
  result.IsHybrid = false;
}

int SlotMachineController::DrawableRewardCount() const {
  const auto& rewards = rewardConfigTable->RewardList;
  std::set<int> drawable;
  for (const int index : _poolIndexToRewardIndex) {
    if (rewards[index].Weight > 0) drawable.insert(index);
  }
  return int(drawable.size());
}

std::vector<int> SlotMachineController::GenerateLosingResults() {
  std::vector<int> results(reels.size());
  for (int& result : results)
    result = GetWeightedRewardIndex();
  const int rewardCount = int(rewardConfigTable->RewardList.size());
  if (results.size() <= 2 || rewardCount <= 1) return results;
  const auto allSame = [&] { return results[0] == results[1] && results[1] == results[2]; };
  if (DrawableRewardCount() >= 2) {
    while (allSame())
      results[2] = GetWeightedRewardIndex();
    return results;
  }
  // A new player owns one seed, so the pool cannot break the row; the third reel shows another of the machine's
  // symbols instead.
  if (allSame()) {
    const int other = Random::Range(0, rewardCount - 1);
    results[2] = other >= results[0] ? other + 1 : other;
  }
  return results;
}

void SlotMachineController::GenerateNewPityThreshold() {
  if (pityMax < pityMin) pityMax = pityMin;
  _currentRandomThreshold = Random::Range(pityMin, pityMax + 1);
  _currentLossCount = 0;
}

void SlotMachineController::OnSpinClicked() {
  if (_isProcessRunning) return;
  bool isWin = true;
  if (_currentLossCount < _currentRandomThreshold) {
    isWin = Random::Range(0.0f, 1.0f) <= winningProbability;
  } else {
    Log::Info("[系统] 触发保底（已输 {0} 次，本次必中）", _currentLossCount);
  }
  SlotMachineSpinResult result;
  result.IsWin = isWin;
  std::vector<int> reelResults(reels.size(), 0);
  if (isWin) {
    BuildWinningResult(reelResults, result);
    GenerateNewPityThreshold();
  } else {
    ++_currentLossCount;
    reelResults = GenerateLosingResults();
  }
  OnSpinStart.Emit();
  OnSpinDataReady.Emit(result);
  StartRoutine(ProcessSpinAnimation(reelResults, [this, result] { OnSpinEnd.Emit(result); }, result.RootCropId));
}

Routine SlotMachineController::ProcessSpinAnimation(std::vector<int> targetResults,
                                                    std::function<void()> onSpinFinished, int resultCropId) {
  _isProcessRunning = true;
  if (spinButton) spinButton->SetInteractable(false);
  AudioManagerExpend::PlaySoundEffect(SeAudio::Gameplay_Slot_Lever, 1);
  if (onAnimationComplete) onAnimationComplete();
  co_await Delay(LeverSeconds);
  _reelSound = AudioManagerExpend::PlaySoundEffect(SeAudio::Gameplay_Slot_Start_01, 1, 0, /*loop=*/true);
  for (const Ref<SlotReel>& reel : reels) {
    if (reel) reel->StartSpin();
    co_await Delay(delayBetweenReels);
  }
  co_await Delay(spinDuration);
  for (size_t index = 0; index < reels.size(); ++index) {
    if (reels[index]) reels[index]->StopSpin(index < targetResults.size() ? targetResults[index] : -1);
    co_await Delay(delayBetweenReels);
  }
  co_await WaitUntil([this] {
    return std::ranges::none_of(reels, [](const Ref<SlotReel>& reel) { return reel && reel->IsActive(); });
  });
  _isProcessRunning = false;
  if (resultCropId < 0 && spinButton) spinButton->SetText("再抽一次");
  _reelSound.Kill(0);
  onSpinFinished();
}

}  // namespace sprout
