#pragma once

#include <array>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/fields/Fields.h"

namespace sprout {

// The look of the old film, each value from 0 to 1. Those from `jitter` on belong to the picture tube, and move the
// picture visibly while they change.
struct OldFilmCrtState {
  float intensity = 0;
  float vignette = 0;
  float grain = 0;
  float dust = 0;
  float scratches = 0;
  float flicker = 0;
  float jitter = 0;
  float scanlines = 0;
  float curvature = 0;
  float rgbSplit = 0;
  FIELDS(OldFilmCrtState, intensity, vignette, grain, dust, scratches, flicker, jitter, scanlines, curvature, rgbSplit)
};

// One of those values, and the shader property that it feeds.
struct OldFilmCrtValue {
  float OldFilmCrtState::* Member;
  std::string_view Property;
};

inline constexpr std::array<OldFilmCrtValue, 10> OldFilmCrtValues{{
    {&OldFilmCrtState::intensity, "_Intensity"},
    {&OldFilmCrtState::vignette, "_Vignette"},
    {&OldFilmCrtState::grain, "_Grain"},
    {&OldFilmCrtState::dust, "_Dust"},
    {&OldFilmCrtState::scratches, "_Scratches"},
    {&OldFilmCrtState::flicker, "_Flicker"},
    {&OldFilmCrtState::jitter, "_Jitter"},
    {&OldFilmCrtState::scanlines, "_Scanlines"},
    {&OldFilmCrtState::curvature, "_Curvature"},
    {&OldFilmCrtState::rgbSplit, "_RgbSplit"},
}};

// A look as a configuration.
class OldFilmCrtProfile : public Asset, public OldFilmCrtState {
 public:
  OldFilmCrtProfile();

  static OldFilmCrtState Lerp(const OldFilmCrtState& from, const OldFilmCrtState& to, float fraction);

  FIELDS_DERIVED(OldFilmCrtProfile, OldFilmCrtState)
};

}  // namespace sprout
