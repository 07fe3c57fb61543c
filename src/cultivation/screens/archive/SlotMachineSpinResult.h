#pragma once

namespace sprout {

// The part of a hybrid that a reel supplies.
enum class SlotHybridPart { Root = 0, Leaf = 1, FlowerFruit = 2 };

// What one spin of the seed draw decided, before the reels show it. A lost spin keeps every crop at -1.
struct SlotMachineSpinResult {
  bool IsWin = false;
  // A won hybrid whose three crops are not all the same.
  bool IsHybrid = false;
  int RootCropId = -1;
  int LeafCropId = -1;
  int FlowerFruitCropId = -1;

  // The crop that the run grows.
  int MainCropId() const { return RootCropId; }
  // The crop whose icon the screen drops: the flowers' and fruit's when there is one.
  int IconCropId() const { return FlowerFruitCropId >= 0 ? FlowerFruitCropId : RootCropId; }
};

}  // namespace sprout
