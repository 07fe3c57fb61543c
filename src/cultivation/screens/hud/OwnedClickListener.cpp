/*
 * Hangs click handlers on a button under an owner, and takes them off by that owner.
 */
#include "cultivation/screens/hud/OwnedClickListener.h"

#include "game/startup/audio/AudioManagerExpend.h"

namespace sprout::OwnedClickListener {

void Add(Button& button, const Object& owner, Callback<> call, SeAudio soundEffect) {
  button.Clicked.Add(Callback<>(&owner, [call = std::move(call), soundEffect] {
    call();
    if (soundEffect != SeAudio::None) AudioManagerExpend::PlaySoundEffect(soundEffect);
  }));
}

// Removes all click handlers this owner has on the button, whichever call added them.
void Remove(Button& button, const Object& owner) {
  button.Clicked.RemoveOwnedBy(&owner);
}

}  // namespace sprout::OwnedClickListener
