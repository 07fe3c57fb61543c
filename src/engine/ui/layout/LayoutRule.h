#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/graphics/SizeSource.h"

namespace sprout {

// Says that what the node's size sources wish for has changed. The layout follows later in this frame.
void MarkLayoutDirty(const Node& node);

// Lays out the node, everything below it and the groups that it is a member of, at once, active or not.
void RebuildLayoutNow(Node& node);

// What the node's enabled size sources ask for between them. No value is negative, and Preferred is at least Min.
SizeWish WishedWidthOf(const Node& node);
SizeWish WishedHeightOf(const Node& node, float width);

// The base of the components that place or size nodes. In each frame's Layout stage, those whose inputs have changed
// are applied again, outer ones first.
class LayoutRule : public Component {
 public:
  void MarkDirty() { _isDirty = true; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

  template <class T>
  void Change(T& member, const T& value) {
    if (member == value) return;
    member = value;
    MarkDirty();
  }

 private:
  friend class LayoutPass;

  // Whether a size that it depends on differs from what NoteInputs saw.
  virtual bool HaveInputsChanged() const = 0;
  virtual void NoteInputs() = 0;

  bool _isDirty = true;
  bool _isListed = false;
};

// A rule that sizes its own node. Where the node's group controls a side, the group holds.
class SizeFitter : public LayoutRule {
 public:
  virtual float FittedWidth() const = 0;
  virtual float FittedHeight(float width) const = 0;

 private:
  bool HaveInputsChanged() const override;
  void NoteInputs() override;

  Vec2 _seenSize{0};
  Vec2 _seenParentSize{0};
};

// The size that the node has when no group controls it: its fitter's, or else its present one.
float OwnWidthOf(const Node& node);
float OwnHeightOf(const Node& node, float width);

}  // namespace sprout
