#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/AssetHandle.h"
#include "engine/core/Object.h"
#include "engine/flow/Task.h"

namespace sprout {

// Work on a package that takes more than a frame. It never throws: a failure is a status and a text.
class PackageOperation : public Object {
 public:
  LoadStatus Status() const { return _status; }
  bool Succeeded() const { return _status == LoadStatus::Succeeded; }
  // From 0 to 1.
  float Progress() const { return _progress; }
  const std::string& Error() const { return _error; }
  // What an operation that asks something has found out.
  const std::string& Answer() const { return _answer; }
  Task<> Completion() const { return _completion.GetTask(); }

  // For whoever does the work. The first outcome holds.
  void SetProgress(float progress) { _progress = progress; }
  void Succeed(std::string answer = {});
  void Fail(std::string error);

 protected:
  // These are called only on an operation that was given to PackageSystem::Schedule.
  virtual void OnStart() {}
  virtual void OnUpdate() {}

 private:
  friend class PackageSystem;

  LoadStatus _status = LoadStatus::Processing;
  float _progress = 0;
  std::string _error;
  std::string _answer;
  CompletionSource<> _completion;
};

}  // namespace sprout
