#pragma once

#include "engine/core/Callback.h"
#include "engine/ui/controls/Button.h"
#include "game/startup/audio/AudioIds.h"

namespace sprout::OwnedClickListener {

// Like UIManagerExtend::AddListener, a click runs `call` and then plays the sound; but the listener belongs to `owner`,
// so Remove takes it off again, and it falls silent once the owner is gone.
void Add(Button& button, const Object& owner, Callback<> call, SeAudio soundEffect);
void Remove(Button& button, const Object& owner);

}  // namespace sprout::OwnedClickListener
