/*
 * Runs the asset check as a routine on GameManager. OnEnter turns the settings and the address
 * into fields, CheckAssets copies them into the loader's content and starts it, and OnComplete
 * sets the default package and opens GameInit.
 */
#include "game/startup/states/StateCheckAsset.h"

#include "engine/assets/Packages.h"
#include "engine/assets/updates/PackageSystem.h"
#include "engine/flow/Waits.h"
#include "engine/net/Url.h"
#include "framework/settings/GameGlobalConfig.h"
#include "game/startup/GameManager.h"
#include "game/startup/boot/BeginStaticPanel.h"
#include "game/startup/packages/AssetLoadDrawAdapter.h"

namespace sprout {
namespace {

constexpr float SettleSeconds = 0.1f;

}  // namespace

void StateCheckAsset::OnEnter(const StateArgs& args) {
  Log::Info("开始资源检查！");
  const std::shared_ptr<GameGlobalConfig> settings = GameGlobalConfig::Instance();
  // The argument must hold a std::string exactly; any_cast throws std::bad_any_cast even for a
  // const char*.
  const auto address = std::any_cast<std::string>(args.at(0));
  remotePath = settings->IsCheckNetAsset && Url::IsWebAddress(address) ? std::optional(address) : std::nullopt;
  sMandatory = settings->IsMandatory;
  // Depends on the setting alone: with the check on and an address that is no web address, the
  // mode is Host while remotePath is empty.
  ePlayMode = settings->IsCheckNetAsset ? AssetPlayMode::Host : AssetPlayMode::Offline;
  GameManager::Instance()->StartRoutine(CheckAssets());
}

Routine StateCheckAsset::CheckAssets() {
  PackageSystem::Get();
  co_await Delay(SettleSeconds);

  const auto content = std::make_shared<AssetBundleLoader::Content>(nullptr, remotePath, GameManager::Instance());
  content->IsStrictModeUpdate = sMandatory;
  content->PlayMode = ePlayMode;
  content->ClientVersion = std::to_string(GameGlobalConfig::Instance()->ClientBuildID);
  // Held in a field because the routine ends right after StartLoad.
  _loader = std::make_shared<AssetBundleLoader>(content);

  const auto adapter =
      std::make_shared<AssetLoadDrawAdapter>(&BeginStaticPanel::ShowMessage, &BeginStaticPanel::ShowMessageBox);
  // The content got a null completion callback, so control comes back through the adapter's.
  adapter->OnCompleteCallBack = {this, &StateCheckAsset::OnComplete};
  _loader->StartLoad(adapter);
}

void StateCheckAsset::OnComplete() {
  Packages::Get().SetDefault(std::string(DefaultPackageName));
  Log::Info("资源检查结束");
  stateMachineRunner->OpenState(GameState::GameInit, {true});
}

}  // namespace sprout
