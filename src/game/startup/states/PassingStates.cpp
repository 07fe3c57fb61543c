/*
 * These states do their work within OnEnter: two of them then open the next state, and the last
 * quits.
 */
#include "game/startup/states/PassingStates.h"

#include "engine/host/Application.h"
#include "framework/saves/SaveManager.h"
#include "framework/settings/GameGlobalConfig.h"
#include "game/startup/boot/BeginStaticPanel.h"
#include "story/quests/QuestSystemAdapter.h"
#include "ui/effects/screen/CameraEffectUtils.h"
#include "ui/view/UIManager.h"

namespace sprout {

void StateGameBegin::OnEnter(const StateArgs&) {
  CameraEffectUtils::Instance()->SetGameCamBlur(0, 0, {}, BlurEffectType::Blur | BlurEffectType::Gray);
  BeginStaticPanel::Create();
  Log::Info("准备开始");
  // StateCheckAsset reads the first argument as a std::string.
  stateMachineRunner->OpenState(GameState::GameAssetCheck, {GameGlobalConfig::Instance()->AssetRemotePath});
}

void StateGamePrepare::OnEnter(const StateArgs&) {
  UIManager::Instance()->PerLoadView();
  Log::Info("进入 GamePrepare 状态，初始化任务系统");
  // Comes before the home opens, because StateHome refreshes the quests.
  QuestSystemAdapter::Init();
  stateMachineRunner->OpenState(GameState::GameHome);
}

void StateExit::OnEnter(const StateArgs&) {
  // Guarded, so that a release that fails does not keep the game from quitting.
  Guarded("releasing the saves", [] { SaveManager::Instance()->Release(); });
  Application::Get().Quit();
}

}  // namespace sprout
