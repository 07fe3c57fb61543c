/*
 * Works out when tracks and clips end, which the player uses to loop or finish.
 */
#include "engine/animation/MotionClip.h"

#include <algorithm>

namespace sprout {

float ClipTrack::EndTime() const {
  return std::max({Position.EndTime(), Offset.EndTime(), Size.EndTime(), Scale.EndTime(), Euler.EndTime(),
                   Rotation.EndTime(), Alpha.EndTime(), Color.EndTime(), Fill.EndTime(), Active.EndTime(),
                   Frame.EndTime()});
}

float MotionClip::EndTime() const {
  // A set length wins even when keys or events lie beyond it. Otherwise the latest decides: tracks
  // ending at 0.5 and 0.8 with an event at 1.2 give 1.2.
  if (Length > 0) return Length;
  float end = 0;
  for (const ClipTrack& track : Tracks) {
    end = std::max(end, track.EndTime());
  }
  for (const ClipEvent& event : Events) {
    end = std::max(end, event.Time);
  }
  return end;
}

}  // namespace sprout
