/*
 * Advances tweens frame by frame. Each drive component keeps three lists, ticked from Update, from
 * FixedUpdate and from the frame loop's Animation stage. Ticking and sweeping both mark a list as
 * busy, because callbacks may add or remove tweens meanwhile: additions go to the end, while
 * removals leave a null and move the tween to Removed. The singleton hands out one component per
 * TweenType, made on demand under its own node.
 */
#include "ui/tween/BasilDriveComponent.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Singletons.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneTree.h"
#include "ui/tween/BasilTween.h"

namespace sprout {
namespace {

struct DriverRecord {
  bool mIsInit = false;
  Ref<BasilDriveComponentSinge> Instance;
};

// Removed, or at rest with nobody left who could start it again.
bool IsLitter(const std::shared_ptr<BasilTween>& tween) {
  return !tween || (tween->IsPause() && tween.use_count() == 1);
}

}  // namespace

void BasilDriveComponent::Init() {
  for (DriveList* list : {&_updateDrive, &_fixedUpdateDrive, &_enumeratorDrive}) {
    // Killing works from a copy, newest first, so changes to the list meanwhile do not disturb the
    // walk.
    const std::vector<std::shared_ptr<BasilTween>> tweens = list->Tweens;
    for (auto tween = tweens.rbegin(); tween != tweens.rend(); ++tween) {
      if (*tween) (*tween)->Kill();
    }
  }
}

void BasilDriveComponent::AddDriveAction(std::shared_ptr<BasilTween> tween, UpdaterTypeEnum updater) {
  DriveList& list = ListOf(updater);
  // A busy list simply grows past its limit, since a sweep would shift entries under the running
  // loop.
  if (list.Tweens.size() >= list.SweepAtSize && !list.IsBusy) Sweep(list);
  list.Tweens.push_back(std::move(tween));
}

void BasilDriveComponent::RemoveDriveAction(const BasilTween& tween, UpdaterTypeEnum updater) {
  DriveList& list = ListOf(updater);
  const auto entry = std::ranges::find(list.Tweens, &tween, &std::shared_ptr<BasilTween>::get);
  if (entry == list.Tweens.end()) return;
  std::shared_ptr<BasilTween> removed = std::move(*entry);
  if (list.IsBusy) list.Removed.push_back(std::move(removed));
}

void BasilDriveComponent::OnEnable() {
  FrameLoop::Get().On(FrameStage::Animation).Add(this, &BasilDriveComponent::TickAfterUpdates);
  TickAfterUpdates();
}

void BasilDriveComponent::OnDisable() {
  FrameLoop::Get().On(FrameStage::Animation).RemoveOwnedBy(this);
}

BasilDriveComponent::DriveList& BasilDriveComponent::ListOf(UpdaterTypeEnum updater) {
  if (updater == UpdaterTypeEnum::Update) return _updateDrive;
  return updater == UpdaterTypeEnum::FixedUpdate ? _fixedUpdateDrive : _enumeratorDrive;
}

void BasilDriveComponent::Tick(DriveList& list) {
  // The second test also turns away a tick that a callback causes from within a tick.
  if (list.RunningCount == 0 || list.IsBusy) return;
  const float deltaTime = Time::Delta() * TimeOffset;
  bool hasLitter = false;
  list.IsBusy = true;
  // By index, because callbacks add tweens, which then run in this same tick.
  for (size_t index = 0; index < list.Tweens.size(); ++index) {
    // The plain pointer stays valid through the calls below: a tween removed by its own callback
    // is held in Removed.
    BasilTween* tween = list.Tweens[index].get();
    if (tween && !tween->IsPause()) {
      tween->UpdateTweenControl();
      tween->OnLastControl(deltaTime);
    }
    // Reads the entry again, because the callbacks may have emptied it or made the vector
    // reallocate.
    hasLitter = hasLitter || IsLitter(list.Tweens[index]);
  }
  list.IsBusy = false;
  if (hasLitter || !list.Removed.empty()) Sweep(list);
}

void BasilDriveComponent::Sweep(DriveList& list) {
  // Freeing a tween frees its callbacks, which may run any code: the list stays whole until that is over.
  list.IsBusy = true;
  for (size_t index = 0; index < list.Tweens.size(); ++index) {
    // The slot is nulled before the tween is freed, so code run by its destruction never meets a
    // dying entry.
    if (IsLitter(list.Tweens[index])) std::exchange(list.Tweens[index], nullptr).reset();
  }
  while (!list.Removed.empty()) {
    // Taken out before it is freed, as that may add further tweens to Removed; the loop runs until
    // none are left.
    const std::shared_ptr<BasilTween> last = std::move(list.Removed.back());
    list.Removed.pop_back();
  }
  std::erase(list.Tweens, nullptr);
  // With 50 entries left the next sweep is due at 100, with 10 left at 64.
  list.SweepAtSize = std::max(SmallestSweep, 2 * list.Tweens.size());
  list.IsBusy = false;
}

Ref<BasilDriveComponentSinge> BasilDriveComponentSinge::Instance() {
  auto& record = Singletons::Get<DriverRecord>();
  if (std::exchange(record.mIsInit, true)) return record.Instance;
  // Runs before the new driver is created, which would otherwise be found and destroyed too.
  for (const auto& stray : SceneTree::Get().FindComponents<BasilDriveComponentSinge>(Search::IncludeInactive)) {
    stray->Destroy();
  }
  const Ref<Node> node = Node::Create("[ BasilAnimationDrive ]");
  node->KeepAcrossScenes();
  record.Instance = node->AddComponent<BasilDriveComponentSinge>();
  (*record.Instance)[TweenType::Ui];
  return record.Instance;
}

Ref<BasilDriveComponent> BasilDriveComponentSinge::operator[](TweenType type) {
  Ref<BasilDriveComponent>& drive = _DriveComponents[type];
  if (!drive.IsAssigned()) {
    drive = Node::Create("Drive_" + EnumName(type), GetNode())->AddComponent<BasilDriveComponent>();
    drive->Init();
  }
  return drive;
}

}  // namespace sprout
