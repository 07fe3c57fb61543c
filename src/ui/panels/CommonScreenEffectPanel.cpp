/*
 * Turns pointer presses into pooled particle bursts, and plays the screen flash on an event. While
 * the view is open, DoUpdate runs as an updater, converts a press to a position in the view's
 * rectangle and hands it to CreateEffect. A timer returns the emitter to the pool.
 */
#include "ui/panels/CommonScreenEffectPanel.h"

#include "engine/input/Input.h"
#include "framework/loop/GameUpdateMgr.h"
#include "ui/cameras/CameraGroup.h"
#include "ui/view/helpers/UIKit.h"

namespace sprout {
namespace {

// The flash's resting pose: the end of its pass, where it has faded out again.
constexpr float FlickerRestTime = 1;

}  // namespace

void CommonScreenEffectPanel::OnInitView() {
  _pool.InitPool(_particlePrefab, ViewRectTransform(), ViewRectTransform());
  _camera = CameraGroup::GetCamera(CameraType::Ui);
  BindUIEvent(GameEventCode::OnScreenFlicker, &CommonScreenEffectPanel::OnScreenFlicker);
}

void CommonScreenEffectPanel::OnOpenView(const SW_ViewData&) {
  // OnCloseView and OnDestroyView pass the same object and method, which is how the updater is
  // found again.
  GameUpdateMgr::Instance()->AddUpdater({this, &CommonScreenEffectPanel::DoUpdate});
  _particleGameSuccess->Stop();
  _particleGameField->Stop();
  _screenFlickerAnim->StopAnim();
  // Stopping alone need not leave the flash invisible, so it is also moved to its faded-out end.
  _screenFlickerAnim->SetPlayTime(FlickerRestTime);
}

void CommonScreenEffectPanel::OnCloseView() {
  GameUpdateMgr::Instance()->RemoveUpdater({this, &CommonScreenEffectPanel::DoUpdate});
}

void CommonScreenEffectPanel::OnDestroyView() {
  // Repeated here for a view that is destroyed without having been closed.
  GameUpdateMgr::Instance()->RemoveUpdater({this, &CommonScreenEffectPanel::DoUpdate});
  _pool.ReleasePool();
}

void CommonScreenEffectPanel::DoUpdate() {
  const Input& input = Input::Get();
  if (!input.WasPointerPressed()) return;
  CreateEffect(UIKit::ScreenPosToRectLocalPos(input.PointerPosition(), *ViewRectTransform(), _camera));
}

void CommonScreenEffectPanel::CreateEffect(Vec2 localPos) {
  const Ref<ParticleEmitter> particle = _pool.Create();
  particle->GetNode().SetAnchoredPosition(localPos);
  // A pooled emitter may have played before, so it is restarted at its new place.
  particle->Restart();
  // The lambda holds its own reference to this emitter, so overlapping bursts are returned
  // separately.
  GameUpdateMgr::Instance()->CreateTimer(this, ParticleLifeSeconds,
                                         {this, [this, particle] { _pool.Destroy(particle); }});
}

void CommonScreenEffectPanel::OnScreenFlicker(const EventArg& event) {
  // The loop count is set before the start, so that it applies to this run.
  _screenFlickerAnim->BasilAnimation().TweenOptions->LoopCount = event.GetNumber<int>(0);
  _screenFlickerAnim->StartAnim();
}

}  // namespace sprout
