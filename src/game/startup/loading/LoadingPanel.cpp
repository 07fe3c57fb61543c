/*
 * Wipes a curtain shut when the view opens and wipes it away when the view closes. Each way calls
 * Await on the view connector and ends in Continue, on opening only after the hold. The picture
 * chosen at opening stays in _curtain, so both wipes move the same one.
 */
#include "game/startup/loading/LoadingPanel.h"

#include "game/startup/audio/AudioManagerExpend.h"

namespace sprout {

void LoadingPanel::OnOpenView(const SW_ViewData& msgData) {
  AudioManagerExpend::PlaySoundEffect(SeAudio::Loading_Whoosh01);
  const bool isSecond = msgData.MsgCount() > 0 && msgData.GetNumber<int>(0) != 1;
  _firstImage->GetNode().SetActive(!isSecond);
  _secondImage->GetNode().SetActive(isSecond);
  _curtain = isSecond ? _secondImage : _firstImage;

  ViewConnector->Await();
  _tip->SetActive(false);
  Wipe(1, 0, {this, &LoadingPanel::OnCurtainClosed});
}

void LoadingPanel::OnCurtainClosed() {
  _tip->SetActive(true);
  _hold.Start(_delay, {this, &LoadingPanel::Continue});
}

void LoadingPanel::OnCloseView() {
  AudioManagerExpend::PlaySoundEffect(SeAudio::Loading_Whoosh02);
  _tip->SetActive(false);
  ViewConnector->Await();
  Wipe(0, 1, {this, &LoadingPanel::Continue});
}

void LoadingPanel::SetSlider(float value) {
  if (_curtain) _curtain->OwnShaderValues().SetFloat("_Slider", value);
}

void LoadingPanel::Wipe(float from, float to, Callback<> onComplete) {
  // Kills the earlier hold and tween, so that neither calls Continue or moves the slider during
  // the new wipe.
  StopWipe();
  SetSlider(from);
  _tween = BasilTween::Create({this, &LoadingPanel::SetSlider}, from, to, _tweenOptions);
  _tween->SetOnComplete(std::move(onComplete)).Start();
}

void LoadingPanel::StopWipe() {
  _hold.Kill();
  if (_tween) _tween->Kill();
}

}  // namespace sprout
