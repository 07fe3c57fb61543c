/*
 * Puts the speaker's figure beside the dialogue box. An open first decides whether the figure on
 * screen can stay, otherwise loads a new sprite, and then passes the line to NormalView for the
 * text. The last character id and the last story context carry that decision from line to line. A
 * session counter, raised by Open and Close alike, stops an open that was overtaken while it
 * waited.
 */
#include "story/dialogue/views/CharacterView.h"

namespace sprout {

void CharacterView::Open(std::shared_ptr<StoryData> data, bool /*skipTransition*/) {
  OpenCharacterAsync(std::move(data));
}

Task<> CharacterView::OpenCharacterAsync(std::shared_ptr<StoryData> data) {
  const int openId = ++_openSessionId;
  const bool wasShown = GetNode().IsActiveSelf();
  const bool isSameStorySession = IsSameStorySession(data.get());
  // Decided before the hiding below, because HideCharacterImage forgets the last character and
  // would make reuse impossible.
  const bool reuse = CanReuseCurrentCharacter(*data, isSameStorySession);
  _data = data;
  // A box already in sight keeps its old name and text until the new ones are set; only a hidden
  // one is cleared.
  ResetViewState(!wasShown);
  CacheCharacterAnimation();
  if (!isSameStorySession) {
    HideCharacterImage(true);
  } else if (!reuse) {
    HideCharacterImage(false);
  }
  const bool played = co_await UpdateCharacterImage(data, reuse);
  if (IsDestroyed() || openId != _openSessionId) co_return;
  _lastStoryContext = data->StoryContext;
  // The qualified call runs the base version; a plain Open would come back to this class and
  // recurse.
  NormalView::Open(data, false);
  // Started after the base open, which activates the view's node, and only when a new sprite was
  // set.
  if (played) PlayCharacterAnimation();
}

void CharacterView::Close(bool immediateDeactivate) {
  ++_openSessionId;
  NormalView::Close(immediateDeactivate);
}

bool CharacterView::IsSameStorySession(const StoryData* data) const {
  // Sessions are compared by context object, and a null context never matches, not even another
  // null.
  return data && data->StoryContext && data->StoryContext == _lastStoryContext;
}

bool CharacterView::CanReuseCurrentCharacter(const StoryData& data, bool isSameStorySession) const {
  // Speaker 7 followed by 7 in one story keeps the figure. With narration (-1) in between, the
  // figure is hidden and 7 forgotten, so the second 7 enters anew.
  return isSameStorySession && _characterImg && _characterImg->GetNode().IsActiveSelf() && _characterImg->GetSprite() &&
         data.CharacterId != -1 && data.CharacterId == _lastCharacterId;
}

Task<bool> CharacterView::UpdateCharacterImage(std::shared_ptr<StoryData> data, bool reuse) {
  if (!_characterImg) co_return false;
  if (data->CharacterId == -1 || !_configTable) {
    HideCharacterImage(false);
    co_return false;
  }
  if (reuse) {
    _characterImg->GetNode().SetActive(true);
    co_return false;
  }
  const std::shared_ptr<Sprite> sprite = LoadCharacterSprite(data->CharacterId);
  if (IsDestroyed() || !_characterImg) co_return false;
  if (!sprite) {
    HideCharacterImage(false);
    co_return false;
  }
  _characterImg->SetSprite(sprite);
  if (_useNativeSize) _characterImg->SetNativeSize();
  _characterImg->GetNode().SetActive(true);
  // Recorded only once the sprite is in place; after a failed load the id stays at INT_MIN and the
  // next line tries again.
  _lastCharacterId = data->CharacterId;
  PrepareCharacterAnimation();
  co_return true;
}

std::shared_ptr<Sprite> CharacterView::LoadCharacterSprite(int characterId) {
  return _configTable ? _configTable->GetCharacterSprite(characterId) : nullptr;
}

void CharacterView::CacheCharacterAnimation() {
  if (!_characterAnim && _characterImg) _characterAnim = _characterImg->GetNode().GetComponent<BasilAnimBase>();
  // Starting is left to PlayCharacterAnimation, which runs after the text box has been opened.
  if (_characterAnim) _characterAnim->IsAutoPlay = false;
}

void CharacterView::PrepareCharacterAnimation() {
  if (_characterAnim) _characterAnim->SetPlayTime(0);
}

void CharacterView::PlayCharacterAnimation() {
  if (_characterAnim) _characterAnim->StartAnim();
}

void CharacterView::HideCharacterImage(bool clearStoryContext) {
  // Forgotten even when there is no image to hide, so the next line cannot count as a reuse.
  _lastCharacterId = INT_MIN;
  if (clearStoryContext) _lastStoryContext = nullptr;
  if (!_characterImg) return;
  _characterImg->SetSprite(nullptr);
  _characterImg->GetNode().SetActive(false);
}

}  // namespace sprout
