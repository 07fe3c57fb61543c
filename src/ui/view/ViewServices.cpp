/*
 * Finds the chosen services anew on each call and caches nothing. Without them Get throws, since
 * its callers need a result, while PlaySound just skips the sound.
 */
#include "ui/view/ViewServices.h"

#include <stdexcept>

#include "engine/core/Singletons.h"

namespace sprout {

ViewServices& ViewServices::Get() {
  ViewServices* services = Singletons::Find<ViewServices>();
  if (!services) throw std::logic_error("A view asked for sounds or assets before ViewServices were chosen");
  return *services;
}

void ViewServices::PlaySound(SeAudio sound, float volume) {
  if (ViewServices* services = Singletons::Find<ViewServices>()) services->PlaySoundEffect(sound, volume);
}

}  // namespace sprout
