#pragma once

#include "story/dialogue/views/NormalView.h"
#include "ui/tween/BasilAnim.h"

namespace sprout {

// A full page for the lines of a told story: it comes in for the first line, plays its background with each one, and
// leaves, reversed, after the last.
class StoryView : public NormalView {
 public:
  static constexpr float LeaveDuration = 0.75f;

  using NormalView::Open;
  void Open(std::shared_ptr<StoryData> data, bool skipTransition) override;
  using NormalView::Close;
  void Close(bool immediateDeactivate) override;

 protected:
  void OnClickNext() override;
  void PlayText() override;

 private:
  void OnStartEnd();
  void OnOverEnd();

  Ref<BasilAnimBase> _animBase;
  Ref<BasilAnimBase> _bgAnimBase;
  bool _skipBgAnimOnce = false;
  // Counts subscriptions, so that one dropped by a close never fires.
  int _animVersion = 0;

  FIELDS_DERIVED(StoryView, NormalView, (_animBase, Required), _bgAnimBase)
};

}  // namespace sprout
