#pragma once

#include <functional>
#include <map>

#include "engine/core/Log.h"

namespace sprout {

// Brings a document up to a version, one step at a time.
template <class T>
class SaveMigrator {
 public:
  explicit SaveMigrator(int targetVersion) : _targetVersion(targetVersion) {}

  int TargetVersion() const { return _targetVersion; }

  SaveMigrator& Step(int fromVersion, std::function<void(T&)> migration) {
    _steps[fromVersion] = std::move(migration);
    return *this;
  }

  // `saveVersion` is the document's own field. Answers whether it was below the target.
  bool Migrate(T& data, int& saveVersion) const {
    if (saveVersion >= _targetVersion) return false;
    for (; saveVersion < _targetVersion; ++saveVersion) {
      if (const auto step = _steps.find(saveVersion); step != _steps.end()) {
        step->second(data);
      } else {
        Log::Warning("[SaveMigrator] 缺少迁移步骤 v{0} → v{1}，已跳过", saveVersion, saveVersion + 1);
      }
    }
    return true;
  }

 private:
  int _targetVersion;
  std::map<int, std::function<void(T&)>> _steps;
};

}  // namespace sprout
