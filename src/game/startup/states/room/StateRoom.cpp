/*
 * Brings up the room: an ad, the assets and the pools are loaded, autosave begins, and the game
 * scene is loaded unless it is already active. Both ways meet in OnActived, which joins the room
 * and starts play through the callback given to CloseLoading. OnExit ends the autosave, saves the
 * account and gives the pools and assets back.
 */
#include "game/startup/states/room/StateRoom.h"

#include "engine/core/NumberText.h"
#include "framework/pools/GamePoolManager.h"
#include "game/startup/GameManager.h"
#include "game/startup/account/Account.h"
#include "game/startup/assets/AssetManager.h"
#include "game/startup/states/room/RoomManager.h"
#include "platform/ads/ADManager.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIManagerExtend.h"

namespace sprout {
namespace {

constexpr std::string_view RoomAssetFolder = "Assets/GameRes/AutoSource/";

}  // namespace

void StateRoom::OnEnter(const StateArgs&) {
  ADManager::Instance()->LoadAD(AD_Type::AwardVideo);
  AssetManager::Instance()->LoadAssets<Asset>(RoomAssetFolder);
  GamePoolManager::Instance()->LoadPoolObjects("UI/", RoomGroup);
  GamePoolManager::Instance()->LoadPoolObjects("Object/", RoomGroup);
  GameManager::Instance()->StartAutoSave();
  if (SceneLoader::IsActiveScene(SceneName::GameScene)) return OnActived();
  Log::Info("进入Home，开始加载场景：{}", EnumName(SceneName::GameScene));
  _loader = std::make_shared<SceneLoader>(SceneName::GameScene, false);
  _loader->BeginLoad({this, &StateRoom::OnLoading}, &OnActived);
}

void StateRoom::OnExit() {
  // The pooled objects go first, before the assets they may be using are unloaded.
  GamePoolManager::Instance()->KillForGroup(RoomGroup);
  GameManager::Instance()->EndAutoSave();
  Account::Instance()->Save();
  AssetManager::Instance()->UnLoadAssets(RoomAssetFolder, /*isLocal=*/false);
  if (_loader) _loader->Kill();
}

void StateRoom::OnLoading(float progress) {
  Log::Info("加载进度: {}", NumberToText(progress));
  // The loader was made with false, and it is this call that activates the scene.
  if (progress >= SceneLoader::ReadyProgress) _loader->Active();
}

void StateRoom::OnActived() {
  RoomManager::Instance()->JoinGame();
  UIManagerExtend::CloseLoading(*UIManager::Instance(), [] {
    // The player may have left by the time this runs, and Instance is empty outside GameRoom.
    if (const Ref<RoomManager> room = RoomManager::Instance()) room->SetGameState(RoomManager::GameState::StartGame);
  });
}

}  // namespace sprout
