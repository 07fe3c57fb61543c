#pragma once

#include "engine/rig/VirtualCamera.h"
#include "framework/loop/TimerSlot.h"
#include "ui/widgets/choosers/ChooseController.h"

namespace sprout {

class EventArg;

namespace switcher {

// Whether a virtual camera only observes, or is one of those that CameraNext goes round.
enum class CameraType { OB, Game };
ENUM_NAMES(CameraType, OB, Game)

}  // namespace switcher

// The virtual camera on its node, as an entry of a CameraController.
class CameraNode : public ChooseEntity {
 public:
  switcher::CameraType CameraType = switcher::CameraType::OB;

  // Empty until a controller has taken the entry.
  Ref<sprout::VirtualCamera> VirtualCamera() const { return _virtualCamera; }
  // The noise rises to `scale`, stays there for `time` and dies away.
  void SetShake(float inTime, float time, float outTime, float scale);
  void UpdateShake(float scale);

  void OnInit() override;
  void OnChangeState(bool isOn) override;

 private:
  void SustainShake(float time, float outTime, float scale);
  void DecayShake(float outTime, float scale);

  Ref<sprout::VirtualCamera> _virtualCamera;
  Ref<CameraNoise> _noise;
  TimerSlot _timeHandler;

  FIELDS_DERIVED(CameraNode, ChooseEntity, CameraType)
};

// Switches between the cameras at and below its node, and shakes them, as the event bus says. It needs an Init.
class CameraController : public ChooseController {
 public:
  // No values.
  static constexpr int NextEvent = 0;
  // The values of CameraNode::SetShake.
  static constexpr int ShakeEvent = 1;
  // The index of an entry.
  static constexpr int ChangeTypeEvent = 2;

  void Init();
  using ChooseController::RefreshChoose;
  void RefreshChoose() override;
  void OnSelectCamera(Ref<ChooseEntity> entry) { _curCamera = entry.As<CameraNode>(); }

  void CameraNext(const EventArg& eventArg);
  void CameraShake(const EventArg& eventArg);
  void CameraChangeType(const EventArg& eventArg);

 protected:
  void OnDestroy() override;

 private:
  std::vector<Ref<CameraNode>> _gameCameras;
  std::vector<Ref<CameraNode>> _obCameras;
  Ref<CameraNode> _curCamera;
};

}  // namespace sprout
