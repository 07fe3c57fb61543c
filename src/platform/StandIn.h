#pragma once

namespace sprout {

// How a desktop stand-in for a phone service answers. Tests choose the others, to see the game through each.
enum class StandInOutcome {
  Works,
  // The service reports an error.
  Fails,
  // The service never answers.
  Stalls,
  // The player backs out.
  Cancels,
};

}  // namespace sprout
