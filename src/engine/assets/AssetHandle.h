#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/flow/Task.h"

namespace sprout {

enum class LoadStatus { None, Processing, Succeeded, Failed };

// The outcome of one load. It keeps the asset loaded until it and all its copies are released or gone.
class AssetHandle {
 public:
  AssetHandle() = default;

  // None for an empty or released handle.
  LoadStatus Status() const { return _state ? _state->Status : LoadStatus::None; }
  std::string LastError() const { return _state ? _state->Error : std::string(); }
  // The full asset path; for a load that found nothing, the location asked for.
  std::string Path() const { return _state ? _state->Path : std::string(); }
  // Null unless the load has succeeded and the asset is a T.
  template <class T = Asset>
  std::shared_ptr<T> Get() const {
    return _state ? std::dynamic_pointer_cast<T>(_state->Loaded) : nullptr;
  }
  // Ends when the load has succeeded or failed; never throws.
  Task<> Completion() const { return _state ? _state->Completion : Task<>(); }
  void Release() { _state.reset(); }

 private:
  friend class Package;

  struct State {
    LoadStatus Status = LoadStatus::Processing;
    std::string Path;
    std::string Error;
    std::shared_ptr<Asset> Loaded;
    Task<> Completion;
  };

  std::shared_ptr<State> _state;
};

}  // namespace sprout
