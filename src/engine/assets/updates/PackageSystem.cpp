/*
 * Keeps one updater for each name and steps the scheduled operations in the frame loop's Update
 * stage. Each pass first sweeps out the operations that have ended or are gone, then updates the
 * rest.
 */
#include "engine/assets/updates/PackageSystem.h"

#include "engine/assets/Packages.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Singletons.h"

namespace sprout {

PackageSystem& PackageSystem::Get() {
  return Singletons::Get<PackageSystem>();
}

PackageSystem::PackageSystem() {
  FrameLoop::Get().On(FrameStage::Update).Add(this, &PackageSystem::Update);
}

std::shared_ptr<PackageUpdater> PackageSystem::Find(const std::string& name) const {
  const auto found = _updaters.find(name);
  return found == _updaters.end() ? nullptr : found->second;
}

// An updater already under this name is replaced, and lives on only while others hold it.
std::shared_ptr<PackageUpdater> PackageSystem::Create(const std::string& name) {
  return _updaters[name] = std::make_shared<PackageUpdater>(name);
}

void PackageSystem::Remove(const std::string& name) {
  _updaters.erase(name);
  Packages::Get().Remove(name);
}

void PackageSystem::Schedule(Ref<PackageOperation> operation) {
  _scheduled.push_back(operation);
  operation->OnStart();
}

void PackageSystem::Update() {
  std::erase_if(_scheduled,
                [](const auto& operation) { return !operation || operation->Status() != LoadStatus::Processing; });
  // An update may schedule another operation and so make the vector grow. The index and the copied
  // reference stay valid then, where an iterator would not.
  for (size_t index = 0; index < _scheduled.size(); ++index) {
    const Ref<PackageOperation> operation = _scheduled[index];
    if (operation) Guarded("a package operation", [&] { operation->OnUpdate(); });
  }
}

}  // namespace sprout
