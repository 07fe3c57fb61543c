/*
 * Shows story lines on a page with its own entrance and exit. The entrance plays before the first
 * text, the background restarts with a line unless skipped once, and the exit runs before the last
 * line's Next. Both page animations capture a version number, and closing raises the counter, so a
 * callback from an abandoned animation does nothing.
 */
#include "story/dialogue/views/StoryView.h"

namespace sprout {

void StoryView::Open(std::shared_ptr<StoryData> data, bool skipTransition) {
  _data = std::move(data);
  _tipObject->SetActive(false);
  // The last line of an earlier story hid it for the page's leaving.
  _nxtBtn->GetNode().SetActive(true);
  // A page already in sight goes straight to the text; only a hidden one can play the entrance.
  if (GetNode().IsActiveSelf()) {
    _skipBgAnimOnce = skipTransition;
    PlayText();
    return;
  }
  _title->SetText("");
  _textPlayer->ShowText("", 1, {});
  if (!skipTransition) {
    const int version = ++_animVersion;
    // The exit leaves the flip set on these same options, so the entrance has to turn it off
    // again.
    _animBase->BasilAnimation().TweenOptions->IsFlip = false;
    GetNode().SetActive(true);
    _animBase->StartAnim({this, [this, version] {
                            if (version == _animVersion) OnStartEnd();
                          }});
    return;
  }
  // Taking over from another player, the page appears at once and its first background animation
  // is left out.
  _skipBgAnimOnce = true;
  GetNode().SetActive(true);
  PlayText();
}

void StoryView::OnStartEnd() {
  ++_animVersion;
  PlayText();
}

void StoryView::PlayText() {
  if (!_skipBgAnimOnce && _bgAnimBase) _bgAnimBase->StartAnim();
  _skipBgAnimOnce = false;
  NormalView::PlayText();
}

void StoryView::OnClickNext() {
  if (_textPlayer->IsPlaying()) {
    _textPlayer->CompleteStop();
    return;
  }
  if (!_data) return;
  // An id of -1 marks the last line: the page leaves first, and OnOverEnd calls Next afterwards.
  if (_data->NextId != -1) {
    _data->Next();
    return;
  }
  // Hidden so that further clicks cannot start the exit again.
  _nxtBtn->GetNode().SetActive(false);
  const int version = ++_animVersion;
  BasilTweenOptions& options = *_animBase->BasilAnimation().TweenOptions;
  options.IsFlip = true;
  options.Duration = LeaveDuration;
  _animBase->StartAnim({this, [this, version] {
                          if (version == _animVersion) OnOverEnd();
                        }});
}

void StoryView::OnOverEnd() {
  ++_animVersion;
  if (_data) _data->Next();
}

void StoryView::Close(bool immediateDeactivate) {
  _skipBgAnimOnce = false;
  ++_animVersion;
  NormalView::Close(immediateDeactivate);
}

}  // namespace sprout
