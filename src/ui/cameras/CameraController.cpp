/*
 * Switches between virtual cameras by priority and shakes the selected one through its noise
 * component. CameraController binds three events on the bus, keeps the selected CameraNode in
 * _curCamera and sends shakes to it, while each node runs a shake as a chain of timed phases. Init
 * must run before the events have an effect, and OnDestroy removes the same bindings.
 */
#include "ui/cameras/CameraController.h"

#include "engine/assets/Packages.h"
#include "ui/view/events/EventManager.h"

namespace sprout {
namespace {

constexpr std::string_view NoiseProfileName = "Config/Shake";
constexpr float NoiseFrequencyGain = 0.85f;
constexpr int SelectedPriority = 20;
constexpr int UnselectedPriority = 10;

}  // namespace

void CameraNode::OnInit() {
  _virtualCamera = GetComponent<sprout::VirtualCamera>();
  _noise = GetNode().GetOrAddComponent<CameraNoise>();
  _noise->Profile = LoadResource<NoiseProfile>(NoiseProfileName);
  // Zero amplitude keeps the camera still until a shake. The frequency can stay set, since shakes
  // change the amplitude alone.
  _noise->AmplitudeGain = 0;
  _noise->FrequencyGain = NoiseFrequencyGain;
}

void CameraNode::OnChangeState(bool isOn) {
  _virtualCamera->Priority = isOn ? SelectedPriority : UnselectedPriority;
  ChooseEntity::OnChangeState(isOn);
}

// SetShake(0.2, 1, 0.5, 2) raises the amplitude to 2 over 0.2, holds it for 1 and lowers it to 0
// over 0.5. Each phase starts the next from its end callback, on the same timer slot.
void CameraNode::SetShake(float inTime, float time, float outTime, float scale) {
  _timeHandler.Start(inTime, {this, [=, this] { SustainShake(time, outTime, scale); }},
                     {this, [this, scale](float progress) { UpdateShake(scale * progress); }});
}

void CameraNode::SustainShake(float time, float outTime, float scale) {
  UpdateShake(scale);
  _timeHandler.Start(time, {this, [=, this] { DecayShake(outTime, scale); }});
}

void CameraNode::DecayShake(float outTime, float scale) {
  // The end callback sets exactly 0, so no noise is left if the last progress step falls short of
  // 1.
  _timeHandler.Start(outTime, {this, [this] { UpdateShake(0); }},
                     {this, [this, scale](float progress) { UpdateShake((1 - progress) * scale); }});
}

void CameraNode::UpdateShake(float scale) {
  _noise->AmplitudeGain = scale;
}

void CameraController::Init() {
  RefreshChoose();
  // Set after the refresh, so a choice made during it does not reach this handler; the direct call
  // below makes up for that.
  OnSelect = {this, &CameraController::OnSelectCamera};
  // With IsAutoFirstSelect the refresh has chosen one already.
  OnSelectCamera(CurChoose());
  SW_UIEventManager& bus = *EventManager::Instance();
  bus.BindEvent(NextEvent, {this, &CameraController::CameraNext});
  bus.BindEvent(ShakeEvent, {this, &CameraController::CameraShake});
  bus.BindEvent(ChangeTypeEvent, {this, &CameraController::CameraChangeType});
}

void CameraController::OnDestroy() {
  if (!EventManager::HasInstance()) return;
  SW_UIEventManager& bus = *EventManager::Instance();
  bus.UnBindEvent(NextEvent, {this, &CameraController::CameraNext});
  bus.UnBindEvent(ShakeEvent, {this, &CameraController::CameraShake});
  bus.UnBindEvent(ChangeTypeEvent, {this, &CameraController::CameraChangeType});
}

void CameraController::RefreshChoose() {
  _gameCameras.clear();
  _obCameras.clear();
  const std::vector<Ref<CameraNode>> cameras = GetNode().GetComponentsInChildren<CameraNode>();
  RefreshChoose(cameras);
  for (const Ref<CameraNode>& camera : cameras) {
    (camera->CameraType == switcher::CameraType::Game ? _gameCameras : _obCameras).push_back(camera);
  }
}

void CameraController::CameraNext(const EventArg&) {
  const int next = _curCamera ? _curCamera->ChooseIndex + 1 : 0;
  ActiveChoose(next < std::ssize(_gameCameras) ? next : 0);
}

void CameraController::CameraShake(const EventArg& eventArg) {
  // With no camera selected the shake is dropped, not kept for the next one.
  if (!_curCamera) return;
  _curCamera->SetShake(eventArg.GetNumber<float>(0), eventArg.GetNumber<float>(1), eventArg.GetNumber<float>(2),
                       eventArg.GetNumber<float>(3));
}

void CameraController::CameraChangeType(const EventArg& eventArg) {
  ActiveChoose(eventArg.GetNumber<int>(0));
}

}  // namespace sprout
