#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/graphics/SizeSource.h"

namespace sprout {

// Overrides the size that a node asks of its group or fitter, or takes the node out of its group. A negative value
// leaves the word to the node's other components.
class LayoutItem : public Component, public SizeSource {
 public:
  bool IsIgnored() const { return _ignore; }
  void SetIgnored(bool ignore);
  void SetMinSize(Vec2 size);
  void SetPreferredSize(Vec2 size);
  // Its share of the room that is left over, against those of its siblings.
  void SetFlexible(Vec2 shares);

  SizeWish WishedWidth() override { return {_minWidth, _preferredWidth, _flexibleWidth}; }
  SizeWish WishedHeight(float) override { return {_minHeight, _preferredHeight, _flexibleHeight}; }
  int SizePriority() const override { return 2; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Change(float& width, float& height, Vec2 value);

  bool _ignore = false;
  float _minWidth = -1;
  float _minHeight = -1;
  float _preferredWidth = -1;
  float _preferredHeight = -1;
  float _flexibleWidth = -1;
  float _flexibleHeight = -1;

  FIELDS_DERIVED(LayoutItem, Component, _ignore, _minWidth, _minHeight, _preferredWidth, _preferredHeight,
                 _flexibleWidth, _flexibleHeight)
};

}  // namespace sprout
