#include "ui/view/UIManager.h"

#include "engine/assets/Packages.h"
#include "engine/core/FrameLoop.h"
#include "engine/scene/SceneTree.h"
#include "ui/view/CanvasNode.h"
#include "ui/view/config/ViewConfigs.h"

namespace sprout {
namespace {

// None is no fault: rules send events with no screen at all.
std::vector<Ref<CanvasNode>> SceneCanvases() {
  const Ref<Node> group = SceneTree::Get().FindByName("CanvasGroup");
  return group ? group->GetComponentsInChildren<CanvasNode>() : std::vector<Ref<CanvasNode>>();
}

}  // namespace

void UIManager::BindSceneCanvases() {
  for (const Ref<CanvasNode>& node : SceneCanvases()) {
    Instance()->BindCanvas(*node);
  }
}

void UIManager::OnInit() {
  Instance()->Init(nullptr, SceneCanvases());
}

void SystemUIMgr::ReleaseSystem() {
  if (!HasInstance()) return;
  Singletons::Find<SystemUIMgr>()->canvasNode.reset();
  Instance()->Dispose();
  // A panel of this layer may be the caller, with the controller still at work beneath it.
  FrameLoop::Get().Post([controller = ReleaseInstance()] {});
  Packages::Get().Shipped()->UnloadUnused();
}

void SystemUIMgr::OnInit() {
  canvasNode = LoadResource<Layout>(ViewRoot);
  if (!canvasNode) return;
  const std::array nodes{canvasNode->Instantiate()->GetComponent<CanvasNode>()};
  Instance()->Init(LoadResource<SW_Resource_ViewConfig>(ViewConfigName), nodes);
}

}  // namespace sprout
