/*
 * Runs the boot screen through static calls that share one stored panel, reached by Live. Create
 * loads the layout, stores the panel and connects its buttons; the other calls look the panel up
 * again and return when there is none. Status lines and the login button take turns on the screen,
 * and ReleasePanel ends it by emptying the store and destroying the node.
 */
#include "game/startup/boot/BeginStaticPanel.h"

#include "engine/assets/Layout.h"
#include "engine/assets/Packages.h"
#include "engine/core/Singletons.h"
#include "framework/text/NumberShowText.h"
#include "ui/effects/sequences/BeginStaticDoorController.h"

namespace sprout {

// Gives a reference, so that Create and ReleasePanel can write the stored panel through it.
Ref<BeginStaticPanel>& BeginStaticPanel::Live() {
  return Singletons::Get<Stored>().Instance;
}

void BeginStaticPanel::Create() {
  if (Live()) return;
  const std::shared_ptr<Layout> layout = LoadResource<Layout>(BeginStaticPanelPath);
  if (!layout) throw std::runtime_error("the boot screen cannot be loaded");
  const Ref<BeginStaticPanel> panel = layout->Instantiate()->GetComponent<BeginStaticPanel>();
  // Must come before ShowAssetUpdater, which finds the panel through Live.
  Live() = panel;
  panel->_yongTipBtn->Clicked.Add(&ShowYongTip);
  panel->_confirmBtn->Clicked.Add(panel.Get(), &BeginStaticPanel::OnConfirm);
  if (const auto doors = panel->GetComponent<BeginStaticDoorController>()) doors->ResetClosedState();
  ShowAssetUpdater();
}

void BeginStaticPanel::ShowAssetUpdater() {
  const Ref<BeginStaticPanel> panel = Live();
  if (!panel) return;
  panel->_updaterRoot->SetActive(true);
  panel->_loginRoot->SetActive(false);
}

void BeginStaticPanel::ShowLoginBtn(Callback<> callback) {
  const Ref<BeginStaticPanel> panel = Live();
  if (!panel) return;
  // Without this, a second call would leave the earlier callback connected as well.
  panel->_tapLoginBtn->Clicked.Clear();
  panel->_tapLoginBtn->Clicked.Add(std::move(callback));
  panel->_loginRoot->SetActive(true);
  // ShowLine hides the button as well as its root, so both are turned on again.
  panel->_tapLoginBtn->GetNode().SetActive(true);
}

void BeginStaticPanel::OnMessage(std::string_view text) {
  if (const Ref<BeginStaticPanel> panel = Live()) panel->ShowLine(text, false);
}

void BeginStaticPanel::ShowMessage(std::string_view text, float progress) {
  const Ref<BeginStaticPanel> panel = Live();
  if (!panel) return;
  panel->ShowLine(text, true);
  panel->_gameSlider->SetProgress(progress);
  panel->_loadProgressText->SetText(NumberShowText::ToPercentageString(progress));
}

// The flag chooses between two looks: with progress the bar shows, without it the spinner and the
// tip button do.
void BeginStaticPanel::ShowLine(std::string_view text, bool hasProgress) {
  ShowAssetUpdater();
  _tapLoginBtn->GetNode().SetActive(false);
  _yongTipBtn->GetNode().SetActive(!hasProgress);
  _gameSlider->GetNode().SetActive(hasProgress);
  _gameLoading->SetActive(!hasProgress);
  _loadText->SetText(text);
}

void BeginStaticPanel::ShowMessageBox(std::string_view text, Callback<> callback) {
  const Ref<BeginStaticPanel> panel = Live();
  if (!panel) return;
  panel->_onConfirm = std::move(callback);
  panel->_messageText->SetText(text);
  panel->_messageBox->SetActive(true);
}

void BeginStaticPanel::OnConfirm() {
  _messageBox->SetActive(false);
  // The member is emptied before the call, so a callback that opens another message box keeps the
  // new callback it stores there.
  std::exchange(_onConfirm, {})();
}

void BeginStaticPanel::ClosePanelForAnim(Callback<> callback) {
  const Ref<BeginStaticPanel> panel = Live();
  if (!panel) return;
  // Holds only the callback, not the panel, which ReleasePanel looks up when the doors have
  // opened.
  const Callback<> finish = [callback] {
    ReleasePanel();
    callback();
  };
  const Ref<BeginStaticDoorController> doors = panel->GetComponent<BeginStaticDoorController>();
  // Without a door controller the panel is released, and the callback run, before this returns.
  doors ? doors->PlayOpen(finish) : finish();
}

void BeginStaticPanel::ReleasePanel() {
  // The store is emptied before the node is destroyed, so a further call finds nothing to destroy.
  if (const Ref<BeginStaticPanel> panel = std::exchange(Live(), {})) panel->GetNode().Destroy();
}

}  // namespace sprout
