/*
 * Lists the page layouts in a cutscene's folder when the screen opens, waits out StartDelay and
 * then plays them in turn. Each page's CGPlayer calls OnPageFinished, which either loads the
 * following page or closes the screen. A page's nodes and its layout asset have different
 * lifetimes: the nodes go as soon as the next page comes, while the asset handles are kept until
 * ReleasePages.
 */
#include "story/cutscene/CGPlayerPanel.h"

#include "engine/core/Log.h"
#include "game/startup/assets/AssetManager.h"
#include "game/startup/audio/AudioManagerExpend.h"
#include "ui/effects/screen/CameraEffectUtils.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIPanel.h"

namespace sprout {

namespace {

constexpr float FilmFade = 0.75f;

}  // namespace

void CGPlayerPanel::OnInitView() {
  BindUIButton(_skipBtn, &CGPlayerPanel::SkipCG, SeAudio::Gameplay_ShortBtn_02);
}

void CGPlayerPanel::OnOpenView(const SW_ViewData& msgData) {
  AudioManagerExpend::PlayBGM(BgmAudio::RoamingBgm, 1, 1, true);
  CameraEffectUtils::Instance()->SetOldFilmIntensityAnim(1, FilmFade);
  CameraEffectUtils::Instance()->SetGameCamBlur(0, 0, {}, BlurEffectType::Blur | BlurEffectType::Gray);

  _bookName = msgData.MsgCount() > 0 ? msgData.GetValue<std::string>(0) : std::string();
  _pagePaths.clear();
  _curPage = 0;
  for (const std::string& path :
       AssetManager::Instance()->GetResourceLocation(std::string(PlayerRootPath) + _bookName)) {
    // A folder that only begins with the same name is another cutscene.
    const std::string folder = std::string(AssetManager::ResRootPath) + std::string(PlayerRootPath) + _bookName + "/";
    if (path.starts_with(folder) && path.ends_with(".layout")) _pagePaths.push_back(path);
  }
  if (_pagePaths.empty()) Log::Warning("[CGPlayerPanel] 过场 {0} 没有页面", _bookName);
  _startTimer.Start(StartDelay, {this, [this] { LoadAndPlayPage(0); }});
}

void CGPlayerPanel::LoadAndPlayPage(int index) {
  if (index < 0 || index >= int(_pagePaths.size())) return;
  // The finished page is destroyed before the new one is made, so the two do not overlap under
  // playerRoot.
  if (_player) {
    _player->GetNode().Destroy();
    _player = nullptr;
  }
  AssetHandle handle = AssetManager::Instance()->LoadAssetRequest<Layout>(_pagePaths[size_t(index)], true);
  const std::shared_ptr<Layout> layout = handle.Get<Layout>();
  if (!layout) {
    Log::Error("[CGPlayerPanel] 无法加载页面: {0}", _pagePaths[size_t(index)]);
    return;
  }
  _playerAssetHandles.push_back(std::move(handle));
  const Ref<Node> page = layout->Instantiate(playerRoot);
  _player = page->GetComponent<CGPlayer>();
  if (!_player) {
    Log::Error("[CGPlayerPanel] 页面缺少CGPlayer: {0}", _pagePaths[size_t(index)]);
    page->Destroy();
    return;
  }
  _player->Init();
  // A page without steps calls back before StartCG returns, so OnPageFinished may already have
  // replaced or destroyed this page by then. Nothing that relies on _player being this page can
  // follow here.
  _player->StartCG({this, &CGPlayerPanel::OnPageFinished});
}

void CGPlayerPanel::OnPageFinished() {
  ++_curPage;
  if (_curPage < int(_pagePaths.size())) {
    LoadAndPlayPage(_curPage);
  } else {
    CloseView();
  }
}

void CGPlayerPanel::SkipCG() {
  ReleasePages();
  UIManager::Instance()->CloseView(UIPanel::CGPlayerPanel);
}

void CGPlayerPanel::OnCloseView() {
  _startTimer.Kill();
  ReleasePages();
  // HasInstance is asked first because the screen may close when the effects object is already
  // gone.
  if (CameraEffectUtils::HasInstance()) CameraEffectUtils::Instance()->SetOldFilmIntensityAnim(0, FilmFade);
}

// Leaves _player null and the handle list empty, so running it again, as when a skip is followed
// by OnCloseView, does nothing.
void CGPlayerPanel::ReleasePages() {
  if (_player) {
    _player->GetNode().Destroy();
    _player = nullptr;
  }
  for (AssetHandle& handle : _playerAssetHandles)
    handle.Release();
  _playerAssetHandles.clear();
}

}  // namespace sprout
