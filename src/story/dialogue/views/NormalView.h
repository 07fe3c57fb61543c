#pragma once

#include <memory>

#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "framework/loop/TimerSlot.h"
#include "framework/pools/MiniGameObjectPool.h"
#include "story/dialogue/StoryData.h"
#include "story/dialogue/views/StoryMenu.h"
#include "ui/widgets/choosers/ChooseController.h"
#include "ui/widgets/texts/TextAdjust.h"

namespace sprout {

// Shows one line at a time in a dialogue box: the speaker's name, the text typed out, a pause, and then the next
// button or the choices. Each line arrives as Close followed by Open.
class NormalView : public Component, public IStoryPlayer {
 public:
  sprout::StoryType GetStoryType() const override { return _storyType; }
  void Init() override;
  void Open(std::shared_ptr<StoryData> data) override { Open(std::move(data), false); }
  virtual void Open(std::shared_ptr<StoryData> data, bool skipTransition);
  void Close() override { Close(true); }
  virtual void Close(bool immediateDeactivate);

  std::shared_ptr<IStoryActionManager> ActionManager() const { return _data ? _data->ActionManager : nullptr; }
  Ref<Node> MenuRect() const;
  float TextSpeed = 50;

 protected:
  void OnDestroy() override { _menuPool.ReleasePool(); }

  virtual void OnClickNext();
  virtual void PlayText();
  // Starts the line; nobody awaits it.
  Task<> OpenAsync(std::shared_ptr<StoryData> data);
  void ResetViewState(bool clearContent);
  void OnTextShowEnd();
  void EndPass();
  void CheckMenu();
  void RefreshMenuPosition();
  Task<> OnClickMenu(Ref<ChooseEntity> entity);
  void ReturnMenus();

  Ref<Label> _title;
  // Shown with the name, so that narration has no empty plate.
  Ref<Node> _titleRoot;
  Ref<TextAdjust> _textPlayer;
  Ref<Node> _tipObject;
  Ref<Button> _nxtBtn;
  Ref<ChooseController> _menuController;
  Ref<StoryMenu> _menuItem;
  Ref<Node> _menuAnchorTarget;
  Vec2 _menuAnchorOffset{-36, 18};
  bool _isShowCharacterName = true;
  bool _isAutoTitlePostion = true;
  sprout::StoryType _storyType = sprout::StoryType::Normal;

  MiniGameObjectPool<StoryMenu> _menuPool;
  std::vector<Ref<StoryMenu>> _menus;
  std::shared_ptr<StoryData> _data;
  TimerSlot _textPlayerTimer;

  FIELDS_DERIVED(NormalView, Component, (_title, Required), _titleRoot, (_textPlayer, Required), (_tipObject, Required),
                 (_nxtBtn, Required), (_menuController, Required), (_menuItem, Required), _menuAnchorTarget,
                 _menuAnchorOffset, _isShowCharacterName, _isAutoTitlePostion, _storyType, TextSpeed)
};

}  // namespace sprout
