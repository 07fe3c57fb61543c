#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/tween/BasilTweenOptions.h"

namespace sprout {

class BasilTween;

// Ticks the tweens of one TweenType, each kind of tick in the order in which its tweens were made.
class BasilDriveComponent : public Component {
 public:
  // Scales the time of every tick.
  float TimeOffset = 1;

  // Leaves every list empty, killing whatever was in it.
  void Init();
  void AddDriveAction(std::shared_ptr<BasilTween> tween, UpdaterTypeEnum updater);
  void RemoveDriveAction(const BasilTween& tween, UpdaterTypeEnum updater);
  // Tweens report here when they start and stop running, so that a list at rest is not walked.
  void AddCount(UpdaterTypeEnum updater) { ++ListOf(updater).RunningCount; }
  void RemoveCount(UpdaterTypeEnum updater) { --ListOf(updater).RunningCount; }
  int RunningCount(UpdaterTypeEnum updater) { return ListOf(updater).RunningCount; }

 private:
  static constexpr size_t SmallestSweep = 64;

  struct DriveList {
    // A removed tween leaves a null until the next sweep, so that no other moves during a tick.
    std::vector<std::shared_ptr<BasilTween>> Tweens;
    // Keeps those removed during a tick alive until it is over.
    std::vector<std::shared_ptr<BasilTween>> Removed;
    int RunningCount = 0;
    // A list that is never ticked is swept whenever it has doubled.
    size_t SweepAtSize = SmallestSweep;
    bool IsBusy = false;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { Init(); }
  void Update() override { Tick(_updateDrive); }
  void FixedUpdate() override { Tick(_fixedUpdateDrive); }
  void TickAfterUpdates() { Tick(_enumeratorDrive); }

  DriveList& ListOf(UpdaterTypeEnum updater);
  void Tick(DriveList& list);
  void Sweep(DriveList& list);

  DriveList _updateDrive;
  DriveList _fixedUpdateDrive;
  DriveList _enumeratorDrive;
};

// The one driver object, which outlives every scene and has a child with a drive component for each TweenType in use.
class BasilDriveComponentSinge : public Component {
 public:
  // Made on first use and never again: dead once its node has been destroyed.
  static Ref<BasilDriveComponentSinge> Instance();

  Ref<BasilDriveComponent> operator[](TweenType type);

 private:
  std::map<TweenType, Ref<BasilDriveComponent>> _DriveComponents;
};

}  // namespace sprout
