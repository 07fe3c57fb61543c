#pragma once

#include "framework/singletons/SingletonBase.h"
#include "ui/view/SW_Controller.h"
#include "ui/view/UIPanel.h"

namespace sprout {

class Layout;

// The game's layer of panels. Its controller starts with the scene's canvases and no configuration.
class UIManager : public SingletonBase<SW_Controller, UIManager> {
 public:
  // Binds the canvases under "CanvasGroup". Needed only when the controller, or the bus, was used before they came.
  static void BindSceneCanvases();

 protected:
  void OnInit() override;
};

// The layer above it, for what must show before there is an asset package. It brings its own canvas.
class SystemUIMgr : public SingletonBase<SW_Controller, SystemUIMgr> {
 public:
  static constexpr std::string_view ViewConfigName = "SystemViews/ViewConfig";
  static constexpr std::string_view ViewRoot = "SystemViews/_SystemCanvas";
  static constexpr std::string_view GameAdvicePanel = "GameAdvicePanel";

  // Destroys the layer. The next Instance builds another.
  static void ReleaseSystem();

 protected:
  void OnInit() override;

 private:
  std::shared_ptr<Layout> canvasNode;
};

}  // namespace sprout
