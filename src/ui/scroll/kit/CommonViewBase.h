#pragma once

#include "ui/scroll/kit/ScrollCellLogic.h"
#include "ui/scroll/slots/SlotList.h"

namespace sprout {

// Where in the viewport an item is brought.
enum class Alignment { Upper, Middle, Lower };
ENUM_NAMES(Alignment, Upper, Middle, Lower)

// What CommonScrollView and CommonGridView share: one selected index, which outlasts new items, and a click callback.
class CommonViewBase : public SlotRectList {
 public:
  static float GetAlignment(Alignment alignment);

  CommonContextBase& Context() const { return *_context; }
  void OnCellClicked(Callback<ScrollCellLogic&> callback) { _context->OnCellClicked = std::move(callback); }
  // Shows the visible cells again if it differs. -1 is none.
  virtual void UpdateSelection(int index);
  // These select the item too.
  void ScrollTo(int index, float duration, Ease easing, Alignment alignment = Alignment::Middle);
  void JumpTo(int index, Alignment alignment = Alignment::Middle);

 protected:
  CommonViewBase(std::shared_ptr<CommonContextBase> context, bool hasRect)
      : SlotRectList(hasRect), _context(std::move(context)) {}

  std::shared_ptr<IScrollContext> SharedContext() const override { return _context; }
  virtual int SlotOf(int index) const { return index; }

 private:
  std::shared_ptr<CommonContextBase> _context;
};

}  // namespace sprout
