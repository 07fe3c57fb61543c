/*
 * Runs a scene load as a coroutine: it waits for the layout, then at least one frame, and longer
 * while held, before it hands the layout's root to the scene tree.
 */
#include "engine/assets/SceneLoad.h"

#include "engine/assets/Layout.h"
#include "engine/flow/Waits.h"
#include "engine/scene/SceneTree.h"

namespace sprout {

std::shared_ptr<SceneLoad> SceneLoad::Begin(Package& package, std::string_view location, Activation activation) {
  const auto load = std::make_shared<SceneLoad>();
  load->_isHeld = activation == Activation::Held;
  load->_layout = package.LoadLater<Layout>(location);
  load->_completion = load->Run();
  return load;
}

LoadStatus SceneLoad::Status() const {
  const LoadStatus status = _layout.Status();
  // The layout can be loaded before the scene has entered, and that still counts as processing.
  return status == LoadStatus::Succeeded && _progress < 1 ? LoadStatus::Processing : status;
}

void SceneLoad::Unload() {
  if (std::exchange(_isUnloaded, true)) return;
  _layout.Release();
  SceneTree& tree = SceneTree::Get();
  // The name stays empty until the scene enters, so a load given up earlier leaves the current
  // scene alone.
  if (!_sceneName.empty() && tree.SceneName() == _sceneName) tree.ReplaceScene({});
}

Task<> SceneLoad::Run() {
  co_await _layout.Completion();
  const std::shared_ptr<Layout> layout = _layout.Get<Layout>();
  if (!layout) co_return;

  _progress = ReadyProgress;
  do {
    co_await NextFrame();
    // Checked after each wait, because Unload may have been called during it.
    if (_isUnloaded) co_return;
  } while (_isHeld);

  _sceneName = layout->Name();
  SceneTree::Get().ReplaceScene(_sceneName, &layout->Root());
  _progress = 1;
}

}  // namespace sprout
