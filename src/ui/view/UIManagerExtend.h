#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "ui/view/AudioIds.h"

namespace sprout {

class SW_Controller;

// One-line ways to the panels that every screen needs.
namespace UIManagerExtend {

// A click runs `call` and then plays the sound. A panel has BindUIButton for this.
void AddListener(Signal<>& onClick, Callback<> call, SeAudio soundEffect);
// The same, held by `owner`: RemoveListeners takes it off again, and it falls silent once the owner is gone. For a
// part that lives shorter than its buttons, or unbinds them when it is destroyed.
void AddListener(Signal<>& onClick, const Object& owner, Callback<> call, SeAudio soundEffect);
void RemoveListeners(Signal<>& onClick, const Object& owner);

void OpenLoading(SW_Controller& controller, Callback<> onOpened, int gameType = 0);
// `onClosed` is dropped when the loading panel is not showing.
void CloseLoading(SW_Controller& controller, Callback<> onClosed = {});

// The confirm dialog, in place of any that is showing. Only the forms with `cancel`, be it empty, have that button.
void OpenTip(std::string_view text, Callback<> confirm);
void OpenTip(std::string_view title, std::string_view text, Callback<> confirm);
void OpenTip(std::string_view title, std::string_view text, Callback<> confirm, Callback<> cancel);
// With a picture from Texture/Tip/.
void OpenImageTip(std::string_view title, std::string_view text, std::string_view spriteName, Callback<> confirm);
void OpenImageTip(std::string_view title, std::string_view text, std::string_view spriteName, Callback<> confirm,
                  Callback<> cancel);

// The banner's first and second line. A text kept on the second line stays through the interrupt with which gains cut
// the banner short: a notice that the player must see.
void OpenPropTip(std::string_view text);
void OpenProp2Tip(std::string_view text, bool isKept = false);

}  // namespace UIManagerExtend
}  // namespace sprout
