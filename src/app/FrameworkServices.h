#pragma once

namespace sprout {

// Puts among the Singletons what the framework and the views need of the game: its assets and sounds, and a place for
// the pools' log.
void ProvideFrameworkServices();

}  // namespace sprout
