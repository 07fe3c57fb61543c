#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "framework/loop/TimerSlot.h"
#include "story/cutscene/CGPlayer.h"
#include "ui/view/SW_AbstractModule.h"

namespace sprout {

// Plays the pages of one cutscene, the folder named by its one parameter, in the order the folder lists them, and
// then closes. The skip button closes it at once.
class CGPlayerPanel : public SW_AbstractModule {
 public:
  static constexpr std::string_view PlayerRootPath = "AutoSource/CGPage/";
  static constexpr float StartDelay = 1.5f;

  void SkipCG();

  int CurrentPage() const { return _curPage; }
  const std::vector<std::string>& PagePaths() const { return _pagePaths; }

 protected:
  void OnInitView() override;
  void OnOpenView(const SW_ViewData& msgData) override;
  void OnCloseView() override;

 private:
  void LoadAndPlayPage(int index);
  void OnPageFinished();
  void ReleasePages();

  Ref<Node> playerRoot;
  Ref<Button> _skipBtn;
  Ref<CGPlayer> _player;
  std::vector<AssetHandle> _playerAssetHandles;
  int _curPage = 0;
  std::string _bookName;
  std::vector<std::string> _pagePaths;
  // Closing the screen drops a start that has not come yet.
  TimerSlot _startTimer;

  FIELDS_DERIVED(CGPlayerPanel, SW_AbstractModule, (playerRoot, Required), (_skipBtn, Required))
};

}  // namespace sprout
