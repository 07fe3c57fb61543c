/*
 * Carries a cutscene node from entry to completion: entry picks a trigger by type, a timer or the
 * trigger waits, and CompleteNode moves the player on. The animation node plays its clip first and
 * checks the trigger only after that wait.
 */
#include "story/cutscene/CGNode.h"

#include "engine/core/Log.h"
#include "engine/flow/Waits.h"
#include "story/cutscene/CGPlayer.h"
#include "story/cutscene/CGTriggers.h"

namespace sprout {

void CGNode::OnNodeEnter(Ref<CGPlayer> player) {
  _player = player;
  switch (triggerType) {
    case TriggerType::Custom:
      _activeTrigger = customTrigger;
      break;
    case TriggerType::Default:
      _activeTrigger = player ? player->defaultTrigger : Ref<BaseCGTrigger>();
      break;
    case TriggerType::Auto:
      _activeTrigger = nullptr;
      break;
  }
  OnInit();
}

void CGNode::OnInit() {
  CheckTrigger();
}

void CGNode::CheckTrigger() {
  if (triggerType == TriggerType::Auto) {
    if (duration > 0) _delayedComplete.Start(duration, {this, &CGNode::CompleteNode});
    return;
  }
  if (!_activeTrigger) {
    Log::Error("触发器不能为空!!!! 或将类型设置为Auto、Default触发器类型");
    return;
  }
  _activeTrigger->OnNodeEnter(this);
}

void CGNode::CompleteNode() {
  if (_isCompleted) return;
  // Set before NextNode, so a call that comes back here moves the player only once.
  _isCompleted = true;
  _delayedComplete.Kill();
  if (_player) _player->NextNode();
}

void CGNode::OnNodeExit() {
  _delayedComplete.Kill();
  // Cleared before the call, so a nested exit finds no trigger.
  if (const Ref<BaseCGTrigger> trigger = std::exchange(_activeTrigger, nullptr)) trigger->OnNodeExit(this);
}

void CGNode_Animation::OnInit() {
  if (playOnStart && animationComponent) PlayAnimation();
}

void CGNode_Animation::PlayAnimation() {
  if (!animationComponent) return;
  animationComponent->Play(animationName);
  // A replay drops the earlier wait, which would otherwise reach CheckTrigger too.
  _waiting.Stop();
  _waiting = StartRoutine(WaitAnimation());
}

void CGNode_Animation::OnNodeExit() {
  _waiting.Stop();
  CGNode::OnNodeExit();
}

Routine CGNode_Animation::WaitAnimation() {
  const std::optional<float> length =
      animationComponent ? animationComponent->ClipSeconds(animationName) : std::nullopt;
  // A clip without a known length adds no wait of its own, and only duration is waited.
  if (length) co_await Delay(*length);
  co_await Delay(duration);
  CheckTrigger();
}

}  // namespace sprout
