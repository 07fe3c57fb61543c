/*
 * Opens the shared dialog, loading and banner panels and ties calls to clicks. The dialog forms
 * reach CommonTipPanel through OpenDialog, and their values are told apart by position in the bag,
 * so the order of arguments here must match what the panel reads. Banner texts travel as events
 * instead, after ShowBanner has made sure that their panel is open.
 */
#include "ui/view/UIManagerExtend.h"

#include "engine/render/Sprite.h"
#include "ui/view/UIManager.h"
#include "ui/view/ViewServices.h"
#include "ui/view/events/EventManager.h"

namespace sprout::UIManagerExtend {
namespace {

void OpenDialog(SW_ViewData bag) {
  UIManager::Instance()->OpenView(UIPanel::CommonTipPanel, std::move(bag));
}

// "leaf" is asked for as "Texture/Tip/leaf", below the root of the game's assets.
AssetHandle LoadTipPicture(std::string_view spriteName) {
  return ViewServices::Get().RequestAsset(fmt::format("Texture/Tip/{}", spriteName));
}

// A panel that is already up is not opened again; it just gets the next event. Both codes carry
// two values, and OpenPropTip leaves the second at false.
void ShowBanner(int eventCode, std::string_view text, bool isKept = false) {
  SW_Controller& controller = *UIManager::Instance();
  if (!controller.IsOpenedView(UIPanel::PropTipPanel)) controller.OpenView(UIPanel::PropTipPanel);
  EventManager::Instance()->SendEvent(eventCode, text, isKept);
}

}  // namespace

// SeAudio::None gives a silent click.
void AddListener(Signal<>& onClick, Callback<> call, SeAudio soundEffect) {
  onClick.Add([call = std::move(call), soundEffect] {
    call();
    if (soundEffect != SeAudio::None) ViewServices::PlaySound(soundEffect);
  });
}

void AddListener(Signal<>& onClick, const Object& owner, Callback<> call, SeAudio soundEffect) {
  // The owner's address is the key by which RemoveListeners finds this entry.
  onClick.Add(Callback<>(&owner, [call = std::move(call), soundEffect] {
    call();
    if (soundEffect != SeAudio::None) ViewServices::PlaySound(soundEffect);
  }));
}

void RemoveListeners(Signal<>& onClick, const Object& owner) {
  onClick.RemoveOwnedBy(&owner);
}

void OpenLoading(SW_Controller& controller, Callback<> onOpened, int gameType) {
  controller.OpenView(UIPanel::LoadingPanel, {.OnOpened = std::move(onOpened)}, {SW_ViewData(gameType)});
}

void CloseLoading(SW_Controller& controller, Callback<> onClosed) {
  controller.CloseView(UIPanel::LoadingPanel, std::move(onClosed));
}

void OpenTip(std::string_view text, Callback<> confirm) {
  OpenTip("提示", text, std::move(confirm));
}

void OpenTip(std::string_view title, std::string_view text, Callback<> confirm) {
  // The null holds index 2, the picture's place, so that the callbacks start at index 3 with or
  // without a picture.
  OpenDialog(SW_ViewData(title, text, nullptr, confirm));
}

void OpenTip(std::string_view title, std::string_view text, Callback<> confirm, Callback<> cancel) {
  // Cancel comes first: index 3 is confirm in the one-button form, but cancel here, with confirm
  // at 4.
  OpenDialog(SW_ViewData(title, text, nullptr, cancel, confirm));
}

void OpenImageTip(std::string_view title, std::string_view text, std::string_view spriteName, Callback<> confirm) {
  const AssetHandle picture = LoadTipPicture(spriteName);
  // Five values, as in the text form with cancel, so the count alone does not tell them apart:
  // index 4 is the picture's handle here and the confirm callback there.
  OpenDialog(SW_ViewData(title, text, picture.Get<Sprite>(), confirm, picture));
}

void OpenImageTip(std::string_view title, std::string_view text, std::string_view spriteName, Callback<> confirm,
                  Callback<> cancel) {
  const AssetHandle picture = LoadTipPicture(spriteName);
  OpenDialog(SW_ViewData(title, text, picture.Get<Sprite>(), cancel, confirm, picture));
}

void OpenPropTip(std::string_view text) {
  ShowBanner(GameEventCode::PropTip, text);
}

void OpenProp2Tip(std::string_view text, bool isKept) {
  ShowBanner(GameEventCode::Prop2Tip, text, isKept);
}

}  // namespace sprout::UIManagerExtend
