/*
 * Runs two independent banner lines, each with a lock while its text shows and room for one
 * waiting text. Events reach Enqueue, which stores the text, interrupts what is showing and calls
 * ShowNext; the animation's end comes back through OnLineComplete.
 */
#include "ui/panels/PropTipPanel.h"

#include "ui/view/ViewServices.h"
#include "ui/view/events/EventManager.h"

namespace sprout {
namespace {

constexpr float SoundVolume = 0.5f;

}  // namespace

void PropTipPanel::OnInitView() {
  _firstLine = {.Animator = _basilAnimator, .Text = _propText};
  _secondLine = {.Animator = _basil2Animator, .Text = _prop2Text};
  BindUIEvent(GameEventCode::PropTip, &PropTipPanel::OnPropTip);
  BindUIEvent(GameEventCode::Prop2Tip, &PropTipPanel::OnPropTip2);
  BindUIEvent(GameEventCode::InterruptPropTip, &PropTipPanel::OnInterruptPropTip);
}

void PropTipPanel::OnOpenView(const SW_ViewData& msgData) {
  // Sent as an event, so an opening text takes the same path as later ones, through OnPropTip to
  // the first line.
  if (msgData.MsgCount() > 0) EventManager::Instance()->SendEvent(GameEventCode::PropTip, msgData[0]);
}

void PropTipPanel::Enqueue(Line& line, std::string text, bool isKept) {
  line.Queued = std::move(text);
  line.IsQueuedKept = isKept;
  if (line.HasLock || line.Animator->GetNode().IsActiveSelf()) Interrupt(line);
  ShowNext(line);
}

void PropTipPanel::ShowNext(Line& line) {
  if (line.HasLock || !line.Queued) return;
  line.HasLock = true;
  line.IsShownKept = line.IsQueuedKept;
  // Emptying the slot as the text is taken keeps OnLineComplete from showing it again.
  line.Text->SetText(*std::exchange(line.Queued, std::nullopt));
  line.Animator->GetNode().SetActive(true);
  ViewServices::PlaySound(SeAudio::PropTip, SoundVolume);
  // The captured reference is to a member of this panel, so it stays valid as long as the panel
  // does.
  line.Animator->StartAnim({this, [this, &line] { OnLineComplete(line); }});
}

void PropTipPanel::OnLineComplete(Line& line) {
  line.Animator->GetNode().SetActive(false);
  line.HasLock = false;
  if (!std::exchange(line.IgnoreComplete, false)) ShowNext(line);
}

void PropTipPanel::Interrupt(Line& line) {
  if (line.Animator->HasPlaying()) {
    // Raised before the stop, so that a completion reported by StopAnim does not start the waiting
    // text; Enqueue does that itself afterwards.
    line.IgnoreComplete = true;
    line.Animator->StopAnim();
  }
  line.Animator->GetNode().SetActive(false);
  line.HasLock = false;
}

void PropTipPanel::OnInterruptPropTip(const EventArg&) {
  for (Line* line : {&_firstLine, &_secondLine}) {
    if (!line->IsQueuedKept) line->Queued.reset();
    // The waiting and the shown text are judged apart: a kept text on screen plays on even if the
    // one behind it was dropped.
    if (!(line->HasLock && line->IsShownKept)) Interrupt(*line);
  }
}

void PropTipPanel::ResetLines() {
  // Unlike an interrupt event, this clears kept texts as well.
  for (Line* line : {&_firstLine, &_secondLine}) {
    line->Queued.reset();
    Interrupt(*line);
  }
}

}  // namespace sprout
