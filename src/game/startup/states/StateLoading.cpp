/*
 * Holds back the opening of a target state until a timer or a loader is done. Either path stores
 * the target first and ends in OpenTarget.
 */
#include "game/startup/states/StateLoading.h"

#include "engine/core/NumberText.h"
#include "framework/loop/GameUpdateMgr.h"

namespace sprout {
namespace {

constexpr float ActivationDelaySeconds = 2.5f;

}  // namespace

void StateLoading::OnEnter(const StateArgs& args) {
  if (const auto* target = std::any_cast<GameState>(&args.at(0))) {
    _targetState = *target;
    _targetParams.clear();
    GameUpdateMgr::Instance()->CreateTimer(std::any_cast<float>(args.at(1)), {this, &StateLoading::OpenTarget});
    return;
  }
  const auto* loader = std::any_cast<std::shared_ptr<ILoader>>(&args[0]);
  if (!loader || !*loader) throw std::invalid_argument("GameLoading needs a state or a loader");
  _loader = *loader;
  _targetState = std::any_cast<GameState>(args.at(1));
  // The at(1) above has thrown if there are fewer than two arguments, so begin() + 2 is in range;
  // {loader, GameHome, x} leaves {x}.
  _targetParams.assign(args.begin() + 2, args.end());
  _isActivationDue = false;
  _loader->BeginLoad({this, &StateLoading::OnLoading}, {this, &StateLoading::OpenTarget});
}

void StateLoading::OnLoading(float progress) {
  Log::Info("加载中: {}", NumberToText(progress));
  // The exchange is reached only by a ready progress, so repeated ready reports start a single
  // timer.
  if (progress < SceneLoader::ReadyProgress || std::exchange(_isActivationDue, true)) return;
  GameUpdateMgr::Instance()->CreateTimer(ActivationDelaySeconds, [loader = _loader] { loader->Active(); });
}

void StateLoading::OpenTarget() {
  stateMachineRunner->OpenState(_targetState, std::exchange(_targetParams, {}));
}

}  // namespace sprout
