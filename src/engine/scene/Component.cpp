/*
 * Drives a component through its life. Changes to its own flag, its node's activity or its dying
 * state lead to SyncWithNode, which compares the wanted state with the recorded one and calls the
 * hooks for the difference. Destruction retires the component first and unlinks it afterwards.
 */
#include "engine/scene/Component.h"

#include "engine/scene/SceneTree.h"

namespace sprout {

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  SyncWithNode();
}

void Component::Destroy() {
  SceneTree::Get()._doomed.push_back(this);
}

void Component::DestroyNow() {
  if (_dying) return;
  Retire();
  // A hook run by Retire may have destroyed the whole node, and this component with it; Bury would
  // then use a null _node.
  if (IsDestroyed()) return;
  Bury();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (_dying || !_node || !_node->IsActiveInHierarchy()) {
    Log::Warning("[{}] A routine cannot start on an inactive node", _type->Name);
    return {};
  }
  std::erase_if(_routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
  // Listed before it starts, and copied, because the routine's first stretch may stop all routines
  // or start others.
  const RoutineHandle handle = _routines.emplace_back(routine.Handle());
  std::move(routine).Start();
  return handle;
}

void Component::StopAllRoutines() {
  for (const RoutineHandle& handle : std::exchange(_routines, {})) {
    handle.Stop();
  }
}

void Component::SyncWithNode() {
  // Asked anew after each hook, which may have changed anything.
  const auto isActive = [this] { return !_dying && _node && _node->IsActiveInHierarchy(); };
  if (isActive() && !_awake) {
    _awake = true;
    CallHook(&Component::Awake);
  }
  if (!isActive()) StopAllRoutines();

  const bool shouldRun = isActive() && _enabled;
  if (shouldRun == _running) return;
  // Recorded before the hook, so that a hook which calls SetEnabled compares against the new
  // state.
  _running = shouldRun;
  ++SceneTree::Get()._structureVersion;
  if (shouldRun) SceneTree::Get().Enlist(*this);
  CallHook(shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

void Component::CallHook(void (Component::*hook)()) {
  Guarded(_type->Name, [&] { (this->*hook)(); });
}

void Component::Retire() {
  // SyncWithNode takes a dying component for inactive, which is what brings out OnDisable before
  // OnDestroy.
  if (std::exchange(_dying, true)) return;
  SyncWithNode();
  if (_awake) CallHook(&Component::OnDestroy);
}

void Component::Bury() {
  SceneTree::Get()._graveyard.push_back(shared_from_this());
  std::erase_if(_node->_components, [this](const auto& component) { return component.get() == this; });
  _node = nullptr;
  MarkDestroyed();
}

}  // namespace sprout
