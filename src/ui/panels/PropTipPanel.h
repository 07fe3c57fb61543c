#pragma once

#include <optional>

#include "engine/text/Label.h"
#include "ui/tween/BasilAnimator.h"
#include "ui/view/SW_AbstractModule.h"

namespace sprout {

// The banner: two lines, each showing one short text at a time. A new text takes its line at once.
class PropTipPanel : public SW_AbstractModule {
 protected:
  void OnInitView() override;
  void OnOpenView(const SW_ViewData& msgData) override;
  void OnCloseView() override { ResetLines(); }

 private:
  // The label lies on the animator's node, and is shown and hidden with it.
  struct Line {
    Ref<BasilAnimator> Animator;
    Ref<Label> Text;
    bool HasLock = false;
    bool IgnoreComplete = false;
    // Only the newest text ever waits.
    std::optional<std::string> Queued;
    // Whether the text waiting, and the one shown, stay through an interrupt.
    bool IsQueuedKept = false;
    bool IsShownKept = false;
  };

  void OnPropTip(const EventArg& event) { Enqueue(_firstLine, event.GetValue<std::string>(0), false); }
  void OnPropTip2(const EventArg& event) {
    Enqueue(_secondLine, event.GetValue<std::string>(0), event.GetValue<bool>(1));
  }
  // Gains cut the banner short, but for a text that is kept.
  void OnInterruptPropTip(const EventArg&);

  void Enqueue(Line& line, std::string text, bool isKept);
  void ShowNext(Line& line);
  void OnLineComplete(Line& line);
  void Interrupt(Line& line);
  void ResetLines();

  Ref<BasilAnimator> _basilAnimator;
  Ref<BasilAnimator> _basil2Animator;
  Ref<Label> _propText;
  Ref<Label> _prop2Text;
  Line _firstLine;
  Line _secondLine;

  FIELDS_DERIVED(PropTipPanel, SW_AbstractModule, (_basilAnimator, Required), (_basil2Animator, Required),
                 (_propText, Required), (_prop2Text, Required))
};

}  // namespace sprout
