/*
 * Takes a line from opening to its end: the box is reset, the line's start action awaited, the
 * expanded text typed out, and after a pause either the next button or the choices appear. A click
 * then moves the story on through the line's Next. The current line, _data, is also the mark by
 * which resumed coroutines tell whether they still belong to what is shown. Menu entries come from
 * a pool and go back to it on closing or before new ones are made.
 */
#include "story/dialogue/views/NormalView.h"

#include "engine/core/Log.h"
#include "engine/ui/layout/LayoutRule.h"
#include "story/dialogue/StoryExpressionParser.h"

namespace sprout {

void NormalView::Init() {
  _nxtBtn->Clicked.Add(this, &NormalView::OnClickNext);
  _menuController->OnSelect = {this, [this](Ref<ChooseEntity> entity) { OnClickMenu(entity); }};
  _menuPool.InitPool(_menuItem, GetNode(), _menuController->GetNode());
  ResetViewState(true);
  GetNode().SetActive(false);
}

Ref<Node> NormalView::MenuRect() const {
  return _menuController ? Ref<Node>(_menuController->GetNode()) : Ref<Node>();
}

void NormalView::Open(std::shared_ptr<StoryData> data, bool /*skipTransition*/) {
  OpenAsync(std::move(data));
}

Task<> NormalView::OpenAsync(std::shared_ptr<StoryData> data) {
  const bool wasShown = GetNode().IsActiveSelf();
  _data = data;
  ResetViewState(!wasShown);
  GetNode().SetActive(true);
  const bool goOn = co_await data->PlayStartAction();
  // The start action may finish late: by then the view can be destroyed or hold another line. A
  // false answer also ends the line here, without text.
  if (IsDestroyed() || _data != data || !goOn) co_return;
  PlayText();
}

void NormalView::PlayText() {
  if (!_data) return;
  _menuController->GetNode().SetActive(false);
  // The plate needs both the setting and a name, while the label below follows the setting alone.
  const bool showName = _isShowCharacterName && !_data->Title.empty();
  _title->GetNode().SetActive(_isShowCharacterName);
  if (_titleRoot) _titleRoot->SetActive(showName);
  _title->SetText(_data->Title);
  // Character id -1 is narration and stays left-aligned, as does everything when automatic placing
  // is off.
  const bool speaks = _isAutoTitlePostion && _data->CharacterId != -1;
  _title->SetAlign(speaks ? Align::Right : Align::Left);
  const std::string text = StoryExpressionParser::Evaluate(_data->Content, _data->StoryContext, ActionManager().get());
  _textPlayer->ShowText(text, TextSpeed, {this, &NormalView::OnTextShowEnd});
}

void NormalView::OnTextShowEnd() {
  if (!_data) return;
  // The pause counts from the end of the typing. ResetViewState kills this timer, so a line closed
  // during the pause never reaches EndPass.
  _textPlayerTimer.Start(_data->SleepTime, {this, &NormalView::EndPass});
}

void NormalView::EndPass() {
  _tipObject->SetActive(true);
  // The button stays off until CheckMenu finds no choices; otherwise a click could pass over them.
  _nxtBtn->SetInteractable(false);
  CheckMenu();
}

void NormalView::OnClickNext() {
  // A click during typing goes to the text player and does not leave the line.
  if (_textPlayer->IsPlaying()) {
    _textPlayer->CompleteStop();
    return;
  }
  if (_data) _data->Next();
}

void NormalView::Close(bool immediateDeactivate) {
  // _data is kept on purpose of OnClickMenu, which closes the view first and reads the line
  // afterwards.
  ReturnMenus();
  ResetViewState(true);
  if (immediateDeactivate) GetNode().SetActive(false);
}

void NormalView::ReturnMenus() {
  _menuPool.DestroyList(_menus);
  _menus.clear();
}

void NormalView::ResetViewState(bool clearContent) {
  _textPlayerTimer.Kill();
  if (_menuController) _menuController->GetNode().SetActive(false);
  if (_tipObject) _tipObject->SetActive(false);
  if (_nxtBtn) _nxtBtn->SetInteractable(false);
  if (!clearContent) return;
  if (_title) _title->SetText("");
  if (_titleRoot) _titleRoot->SetActive(false);
  if (_textPlayer) {
    _textPlayer->Text()->SetVisibleLimit(9999);
    _textPlayer->ShowText("", 0, {});
  }
}

void NormalView::CheckMenu() {
  // Entries of an earlier call go back to the pool first, so choices never pile up.
  ReturnMenus();
  _data->CheckMenus();
  if (!_data->Menus || _data->Menus->empty()) {
    _nxtBtn->SetInteractable(true);
    return;
  }
  const std::shared_ptr<IStoryActionManager> actionManager = ActionManager();
  for (const auto& [expression, action] : *_data->Menus) {
    const Ref<StoryMenu> menu = _menuPool.Create(_menuController->GetNode());
    const std::string caption = StoryExpressionParser::Evaluate(expression, _data->StoryContext, actionManager.get());
    // Without an action manager the entry gets no action, and choosing it simply continues the
    // story.
    menu->SetMenu(caption,
                  actionManager ? actionManager->CreateStoryAction(action.get(), _data->StoryContext) : nullptr);
    _menus.push_back(menu);
  }
  Log::Info("产生选项: {0}个", _menus.size());
  _menuController->RefreshChoose(_menus);
  _menuController->GetNode().SetActive(true);
  // The layout is brought up to date with the new captions before the menu is placed.
  RebuildLayoutNow(_menuController->GetNode());
  RefreshMenuPosition();
}

void NormalView::RefreshMenuPosition() {
  const Ref<Node> menu = MenuRect();
  if (!menu || !_menuAnchorTarget || !menu->Parent()) return;
  const Node& target = *_menuAnchorTarget;
  // The target's maximum corner travels through world space into the space of the menu's parent,
  // so the two need not share a parent.
  const Vec3 corner = target.LocalToWorld(Vec3(target.LocalRect().Max, 0));
  const Vec3 local = menu->Parent()->WorldToLocal(corner);
  menu->SetAnchors(Vec2(0.5f), Vec2(0.5f));
  menu->SetPivot(Vec2(1, 0));
  // The anchored position counts from the middle of the parent.
  const Rect parentRect = menu->Parent()->LocalRect();
  const Vec2 anchor = (parentRect.Min + parentRect.Max) * 0.5f;
  // With a parent rect from (0, 0) to (800, 600), the middle is (400, 300). A corner at (700, 200)
  // and the offset (-36, 18) give (264, -82).
  menu->SetAnchoredPosition(Vec2(local) - anchor + _menuAnchorOffset);
}

Task<> NormalView::OnClickMenu(Ref<ChooseEntity> entity) {
  // Closing first takes the choices away before the action is awaited, so a second one cannot be
  // picked meanwhile.
  Close();
  const std::shared_ptr<StoryData> line = _data;
  if (!line) co_return;
  const Ref<StoryMenu> menu = entity.As<StoryMenu>();
  if (!menu) {
    if (line == _data) line->Next();
    co_return;
  }
  const bool goOn = co_await menu->Active(line->StoryContext);
  // Moves on only if the action allows it and no other line was opened while it ran.
  if (goOn && line == _data) line->Next();
}

}  // namespace sprout
