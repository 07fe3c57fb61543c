/*
 * Gives a new profile a visible look, where a plain state is all zeros, and blends two looks value
 * by value.
 */
#include "ui/effects/film/OldFilmCrtProfile.h"

#include "engine/core/Math.h"

namespace sprout {

OldFilmCrtProfile::OldFilmCrtProfile()
    : OldFilmCrtState{.intensity = 1,
                      .vignette = 0.35f,
                      .grain = 0.25f,
                      .dust = 0.12f,
                      .scratches = 0.1f,
                      .flicker = 0.1f,
                      .jitter = 0.08f,
                      .scanlines = 0.12f,
                      .curvature = 0.05f,
                      .rgbSplit = 0.08f} {}

OldFilmCrtState OldFilmCrtProfile::Lerp(const OldFilmCrtState& from, const OldFilmCrtState& to, float fraction) {
  OldFilmCrtState state;
  for (const OldFilmCrtValue& value : OldFilmCrtValues) {
    // The namespace is needed, as this method hides the free Lerp. Halfway from 0.35 to 0 gives
    // 0.175.
    state.*value.Member = sprout::Lerp(from.*value.Member, to.*value.Member, fraction);
  }
  return state;
}

}  // namespace sprout
