#pragma once

#include "engine/scene/Component.h"
#include "ui/effects/film/OldFilmCrtRendererFeature.h"

namespace sprout {

// For tuning: gives a feature a profile when it is enabled and, with `applyInPlayMode`, whenever the profile changes.
class OldFilmCrtProfilePreview : public Component {
 public:
  void ApplyIfNeeded(bool force);
  // Differs with the feature, the profile and its values to a thousandth.
  int CalcProfileHash(const std::shared_ptr<OldFilmCrtProfile>& hashed) const;

  // The game's own, if there is none when it wakes.
  std::shared_ptr<OldFilmCrtRendererFeature> feature;
  std::shared_ptr<OldFilmCrtProfile> profile;
  bool applyInPlayMode = false;

 protected:
  void Awake() override;
  void OnEnable() override { ApplyIfNeeded(true); }

 private:
  void Update() override;

  int _lastHash = 0;

  FIELDS_DERIVED(OldFilmCrtProfilePreview, Component, feature, profile, applyInPlayMode)
};

}  // namespace sprout
