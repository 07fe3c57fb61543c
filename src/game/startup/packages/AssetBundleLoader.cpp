/*
 * Schedules the asset check and the adapter that draws it as two operations of the package system.
 * AssetOperation starts the stage machine, and at Done it makes itself the content's current
 * operation, so that its timer fills the adapter's last bar.
 */
#include "game/startup/packages/AssetBundleLoader.h"

#include "engine/assets/updates/PackageSystem.h"
#include "framework/loop/GameUpdateMgr.h"
#include "framework/loop/TimeHandler.h"
#include "game/startup/packages/AssetLoadDrawAdapter.h"

namespace sprout {
namespace {

constexpr float ShortestCheckSeconds = 0.8f;

}  // namespace

void AssetOperation::OnStart() {
  _machine.ChangeState(AssetUpdateState::Init);
  if (_timeHandler) _timeHandler->Kill();
  _timeHandler = GameUpdateMgr::Instance()->CreateTimer(_content->MinDelay);
}

void AssetOperation::OnUpdate() {
  if (_machine.Current() != AssetUpdateState::Done) return;
  _content->currentOperation = std::static_pointer_cast<PackageOperation>(shared_from_this());
  SetProgress(_timeHandler && !_timeHandler->IsDone() ? _timeHandler->CurProgress() : 1);
}

void AssetBundleLoader::StartLoad(std::shared_ptr<AssetLoadDrawAdapter> adapter) {
  // An operation that has not succeeded blocks another start.
  if (_assetOperation && !_assetOperation->Succeeded()) return;
  _assetOperation = std::make_shared<AssetOperation>(*content);
  _adapter = std::move(adapter);
  // Init sets MinDelay and the content's callbacks, so it must come before the operation is
  // scheduled: OnStart reads the delay and enters the first stage.
  _adapter->Init(*this, *content, ShortestCheckSeconds);
  PackageSystem::Get().Schedule(_assetOperation);
}

void AssetBundleLoader::ChangeState(AssetUpdateState state) {
  if (state == AssetUpdateState::None || !_assetOperation) return;
  _assetOperation->Machine().StopCurrent();
  _assetOperation->Machine().ChangeState(state);
}

}  // namespace sprout
