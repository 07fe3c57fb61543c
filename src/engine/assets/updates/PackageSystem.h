#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/updates/PackageUpdater.h"

namespace sprout {

// Owns the updaters of the packages by name, and gives a caller's own operations their frames.
class PackageSystem : public Object {
 public:
  static PackageSystem& Get();

  PackageSystem();

  // Null when there is none.
  std::shared_ptr<PackageUpdater> Find(const std::string& name) const;
  std::shared_ptr<PackageUpdater> Create(const std::string& name);
  // Also takes the package from the Packages.
  void Remove(const std::string& name);

  // Starts it now, and updates it in every frame until it ends or its owner drops it.
  void Schedule(Ref<PackageOperation> operation);

 private:
  void Update();

  std::map<std::string, std::shared_ptr<PackageUpdater>> _updaters;
  std::vector<Ref<PackageOperation>> _scheduled;
};

}  // namespace sprout
