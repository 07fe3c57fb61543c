/*
 * Plays a panel's arrival and departure as two tweens, one on the group's alpha and one on the
 * window's scale. Opening and closing both go through Play, which replaces any pair under way.
 * Where the connector has to wait, Await is paired with a Continue that the fade calls on
 * completion.
 */
#include "ui/view/helpers/PanelMotion.h"

namespace sprout {
namespace {

constexpr float AwayScale = 0.82f;

}  // namespace

void PanelMotion::OnInitView() {
  _group = GetNode().GetOrAddComponent<AlphaGroup>();
  _group->SetAlpha(0);
  // ShowScale multiplies this, so a window resting at 2 starts its arrival at 1.64.
  if (_window) _restScale = _window->LocalScale();
}

void PanelMotion::OnOpenView(const SW_ViewData&) {
  _group->SetInteractable(true);
  Play(_arriveSeconds, 1, AwayScale, 1, BasilEaseMethod::OutBack);
  if (!_holdsOpen || !_fade->IsPlaying()) return;
  ViewConnector->Await();
  _fade->SetOnComplete({ViewConnector.Get(), &SW_ModuleConnector::Continue});
}

void PanelMotion::OnCloseView() {
  // A panel that is still open is only being opened again, and does not leave.
  if (ViewConnector->IsOpen()) return;
  _group->SetInteractable(false);
  Play(_leaveSeconds, 0, 1, AwayScale, BasilEaseMethod::InQuad);
  // With no fade left playing nothing would call Continue, so Await must not be reached.
  if (!_fade->IsPlaying()) return;
  ViewConnector->Await();
  _fade->SetOnComplete({ViewConnector.Get(), &SW_ModuleConnector::Continue});
}

void PanelMotion::Settle() {
  // The fade's end may run Continue, so the pop is finished first.
  if (_pop && _pop->IsPlaying()) _pop->End();
  if (_fade && _fade->IsPlaying()) _fade->End();
}

void PanelMotion::Stop() {
  if (_fade) _fade->Kill();
  if (_pop) _pop->Kill();
}

void PanelMotion::Play(float seconds, float toAlpha, float fromScale, float toScale, BasilEaseMethod popEase) {
  Stop();
  _pop = BasilTween::Create({this, &PanelMotion::ShowScale}, fromScale, toScale,
                            BasilTweenOptions::Create(TweenType::Ui, seconds, popEase));
  // Fading from the current alpha lets a close during the arrival go on without a jump.
  _fade = BasilTween::Create({_group.Get(), &AlphaGroup::SetAlpha}, _group->Alpha(), toAlpha,
                             BasilTweenOptions::Create(TweenType::Ui, seconds, BasilEaseMethod::OutQuad));
  _pop->Start(0);
  _fade->Start(0);
}

void PanelMotion::ShowScale(float scale) {
  if (_window) _window->SetLocalScale(_restScale * scale);
}

}  // namespace sprout
