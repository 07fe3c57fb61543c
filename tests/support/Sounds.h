#pragma once

#include <vector>

#include "ui/view/AudioIds.h"

namespace sprout {

// The catalogue's effects that are playing now, oldest first. The audio manager must have started, as it has in a
// PanelTest.
std::vector<SeAudio> SoundingEffects();

}  // namespace sprout
