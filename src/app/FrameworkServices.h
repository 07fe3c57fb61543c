#pragma once

namespace sprout {

// Puts among the Singletons what the framework needs of the game: its assets, and a place for the pools' log.
void ProvideFrameworkServices();

}  // namespace sprout
