#pragma once

#include "engine/core/Callback.h"
#include "engine/motion/Curve.h"
#include "engine/ui/graphics/AlphaGroup.h"
#include "engine/ui/graphics/Image.h"

namespace sprout {

// The doors of the boot screen: an inner and an outer pair that slide up and down out of sight, in unscaled time.
class BeginStaticDoorController : public Component {
 public:
  // Both stop an opening that is under way, whose callback is dropped.
  void ResetClosedState();
  void PlayOpen(Callback<> onComplete);

 protected:
  void OnEnable() override { ResetClosedState(); }
  void OnDisable() override { _opening.Stop(); }
  void OnRectResized() override;

 private:
  // A panel as the layout has it, closed.
  struct DoorNodeState {
    Ref<Node> Rect;
    Vec2 AnchoredPosition{0};
    float Height = 0;
  };

  // The places of a panel on this screen.
  struct DoorNodeLayout {
    float ClosedY = 0;
    float KickY = 0;
    float OpenY = 0;
  };

  enum class Side { Bottom = -1, Top = 1 };

  static DoorNodeState Cache(Ref<Node> panel, Ref<Image> image);

  void Initialize();
  Routine Open(Callback<> onComplete);
  void ApplyState(float kick, float main, float outer);
  // Closes the panel in order to measure it.
  DoorNodeLayout BuildLayout(const DoorNodeState& door, Side side, float kickOffset, float overshoot) const;

  // By default its own node.
  Ref<Node> _viewportRect;
  Ref<Node> _outerTop;
  Ref<Image> _outerTopImage;
  Ref<Node> _outerBottom;
  Ref<Image> _outerBottomImage;
  Ref<Node> _doorTop;
  Ref<Image> _doorTopImage;
  Ref<Node> _doorBottom;
  Ref<Image> _doorBottomImage;
  Ref<AlphaGroup> _backgroundCanvasGroup;
  // The share of the kick that already fades the background.
  float _backgroundKickBlend = 0.2f;
  Curve _backgroundFadeCurve = Curve::EaseInOut();
  // On a taller screen every panel grows by the difference.
  float _designHeight = 2160;
  float _kickDuration = 0.12f;
  float _mainDoorDuration = 1.05f;
  float _outerDoorDelay = 0.08f;
  float _outerDoorDuration = 1.3f;
  float _topKickOffset = 32;
  float _bottomKickOffset = 32;
  float _topDoorOvershoot = 48;
  float _bottomDoorOvershoot = 48;
  float _topOuterOvershoot = 16;
  float _bottomOuterOvershoot = 16;
  Curve _kickCurve = Curve::EaseInOut();
  Curve _mainDoorCurve = Curve::EaseInOut();
  Curve _outerDoorCurve = Curve::EaseInOut();

  DoorNodeState _outerTopState;
  DoorNodeState _outerBottomState;
  DoorNodeState _doorTopState;
  DoorNodeState _doorBottomState;
  RoutineHandle _opening;
  bool _isInitialized = false;

  FIELDS_DERIVED(BeginStaticDoorController, Component, _viewportRect, _outerTop, _outerTopImage, _outerBottom,
                 _outerBottomImage, _doorTop, _doorTopImage, _doorBottom, _doorBottomImage, _backgroundCanvasGroup,
                 _backgroundKickBlend, _backgroundFadeCurve, _designHeight, _kickDuration, _mainDoorDuration,
                 _outerDoorDelay, _outerDoorDuration, _topKickOffset, _bottomKickOffset, _topDoorOvershoot,
                 _bottomDoorOvershoot, _topOuterOvershoot, _bottomOuterOvershoot, _kickCurve, _mainDoorCurve,
                 _outerDoorCurve)
};

}  // namespace sprout
