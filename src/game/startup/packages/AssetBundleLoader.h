#pragma once

#include <memory>

#include "game/startup/packages/AssetStages.h"

namespace sprout {

class AssetLoadDrawAdapter;
class TimeHandler;

// Runs the stages, and then counts out the rest of the least time that the check takes. It never ends.
class AssetOperation : public PackageOperation {
 public:
  explicit AssetOperation(AssetUpdateContent& content) : _content(content), _machine(content) {}

  AssetStageMachine& Machine() { return _machine; }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  Ref<AssetUpdateContent> _content;
  AssetStageMachine _machine;
  std::shared_ptr<TimeHandler> _timeHandler;
};

// Prepares the asset package before anything is loaded from it. It owns the whole check, and runs once.
class AssetBundleLoader : public Object {
 public:
  using Content = AssetUpdateContent;
  using ErrorCode = AssetErrorCode;

  explicit AssetBundleLoader(std::shared_ptr<Content> content) : content(std::move(content)) {}

  void StartLoad(std::shared_ptr<AssetLoadDrawAdapter> adapter);
  // Stops the running stage and enters this one. None does nothing; what is no stage throws std::invalid_argument.
  void ChangeState(AssetUpdateState state);

  const std::shared_ptr<Content> content;

 private:
  std::shared_ptr<AssetOperation> _assetOperation;
  std::shared_ptr<AssetLoadDrawAdapter> _adapter;
};

}  // namespace sprout
