#pragma once

#include <climits>

#include "engine/ui/graphics/Image.h"
#include "story/dialogue/CharacterTable.h"
#include "story/dialogue/views/NormalView.h"
#include "ui/tween/BasilAnim.h"

namespace sprout {

// A dialogue box with the speaker's full figure beside it. Within one story a speaker who goes on talking keeps the
// figure, which enters again only for a new speaker or a new story.
class CharacterView : public NormalView {
 public:
  using NormalView::Open;
  void Open(std::shared_ptr<StoryData> data, bool skipTransition) override;
  using NormalView::Close;
  void Close(bool immediateDeactivate) override;

 protected:
  virtual Task<bool> UpdateCharacterImage(std::shared_ptr<StoryData> data, bool reuse);
  virtual bool CanReuseCurrentCharacter(const StoryData& data, bool isSameStorySession) const;
  virtual bool IsSameStorySession(const StoryData* data) const;
  virtual std::shared_ptr<Sprite> LoadCharacterSprite(int characterId);
  virtual void CacheCharacterAnimation();
  virtual void PrepareCharacterAnimation();
  virtual void PlayCharacterAnimation();
  virtual void HideCharacterImage(bool clearStoryContext);

 private:
  Task<> OpenCharacterAsync(std::shared_ptr<StoryData> data);

  Ref<Image> _characterImg;
  Ref<BasilAnimBase> _characterAnim;
  bool _useNativeSize = true;
  std::shared_ptr<CharacterTable> _configTable;

  int _openSessionId = 0;
  int _lastCharacterId = INT_MIN;
  std::shared_ptr<StoryContext> _lastStoryContext;

  FIELDS_DERIVED(CharacterView, NormalView, (_characterImg, Required), _characterAnim, _useNativeSize, _configTable)
};

}  // namespace sprout
