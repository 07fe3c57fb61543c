#pragma once

#include <string_view>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "ui/widgets/values/GameSlider.h"

namespace sprout {

// The boot screen, from the first frame until the home is ready. It is no view, because it shows before there is an
// asset package. While there is none, every operation but Create does nothing.
class BeginStaticPanel : public Component {
 public:
  static constexpr std::string_view BeginStaticPanelPath = "BeginStaticPanel";

  static void Create();
  static bool Exists() { return bool(Live()); }

  static void ShowAssetUpdater();
  // `callback` becomes the button's only listener.
  static void ShowLoginBtn(Callback<> callback);
  // A line with a spinner, and a line with a bar.
  static void OnMessage(std::string_view text);
  static void ShowMessage(std::string_view text, float progress);
  // Takes the place of a message that is showing, whose callback is dropped.
  static void ShowMessageBox(std::string_view text, Callback<> callback);
  static void ShowYongTip() {}

  // `callback` runs once the panel has gone, and is dropped when there was none.
  static void ClosePanelForAnim(Callback<> callback = {});
  static void ClosePanel() { ReleasePanel(); }
  static void ReleasePanel();

 private:
  struct Stored {
    Ref<BeginStaticPanel> Instance;
  };

  static Ref<BeginStaticPanel>& Live();
  void ShowLine(std::string_view text, bool hasProgress);
  void OnConfirm();

  Ref<Button> _tapLoginBtn;
  Ref<Button> _yongTipBtn;
  Ref<Node> _updaterRoot;
  Ref<Node> _loginRoot;
  Ref<GameSlider> _gameSlider;
  Ref<Node> _gameLoading;
  Ref<Label> _loadText;
  Ref<Label> _loadProgressText;

  Ref<Node> _messageBox;
  Ref<Label> _messageText;
  Ref<Button> _confirmBtn;
  Callback<> _onConfirm;

  FIELDS_DERIVED(BeginStaticPanel, Component, (_tapLoginBtn, Required), (_yongTipBtn, Required),
                 (_updaterRoot, Required), (_loginRoot, Required), (_gameSlider, Required), (_gameLoading, Required),
                 (_loadText, Required), (_loadProgressText, Required), (_messageBox, Required),
                 (_messageText, Required), (_confirmBtn, Required))
};

}  // namespace sprout
