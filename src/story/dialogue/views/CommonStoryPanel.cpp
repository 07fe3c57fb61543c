/*
 * Routes a story line to one of three players by its type. The current player is remembered, so a
 * change of type closes the old one before the new one opens.
 */
#include "story/dialogue/views/CommonStoryPanel.h"

namespace sprout {

void CommonStoryPanel::OnInitView() {
  _normalView->Init();
  _systemView->Init();
  _storyView->Init();
  _injector.Init();
}

void CommonStoryPanel::OnOpenView(const SW_ViewData& msgData) {
  if (msgData.MsgCount() == 0) return;
  const auto line = msgData.GetValue<std::shared_ptr<StoryData>>(0);
  if (!line) return;
  Ref<NormalView> player;
  switch (line->StoryType) {
    case StoryType::Normal:
      player = _normalView;
      break;
    case StoryType::System:
      player = _systemView;
      break;
    case StoryType::Story:
      player = _storyView;
      break;
    default:
      return;
  }
  bool skipTransition = false;
  if (player != _curPlayer) {
    if (_curPlayer) _curPlayer->Close();
    // True only when one player replaces another. The first line after the panel opens finds no
    // current player and gets false, which lets the player make its entrance.
    skipTransition = bool(_curPlayer);
    _curPlayer = player;
  }
  player->Open(line, skipTransition);
}

void CommonStoryPanel::OnCloseView() {
  if (_curPlayer) _curPlayer->Close();
  _curPlayer = nullptr;
}

}  // namespace sprout
