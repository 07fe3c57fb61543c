#pragma once

#include "engine/ui/controls/Control.h"
#include "engine/ui/controls/Track.h"

namespace sprout {

// A handle that covers a share of its track and can be dragged along it.
class Scrollbar : public Control, public DragHandler {
 public:
  Signal<float> Changed;

  // From 0 to 1.
  float Value() const { return _value; }
  void SetValue(float value);
  void SetValueSilently(float value);
  // How much of the track the handle covers.
  float Share() const { return _share; }
  void SetShare(float share);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  float DragThreshold() const override { return 0; }

 protected:
  void OnEnable() override;

 private:
  float HandleStart() const { return _value * (1 - _share); }

  float _value = 0;
  float _share = 0.2f;
  TrackDirection _direction = TrackDirection::Down;
  Ref<Node> _handle;
  // Where the pointer holds the handle, as a share of the track from the handle's start.
  float _grip = 0;

  FIELDS_DERIVED(Scrollbar, Control, _value, _share, _direction, (_handle, Required))
};

}  // namespace sprout
