#pragma once

#include "ui/effects/film/OldFilmCrtProfile.h"
#include "ui/effects/screen/RendererFeature.h"

namespace sprout {

// An old film on a picture tube. Its look comes from a profile, and the global intensity scales all of it.
class OldFilmCrtRendererFeature : public RendererFeature {
 public:
  struct Settings {
    std::shared_ptr<Material> material;
    // Without one every value is 0 until a profile or a state is set.
    std::shared_ptr<OldFilmCrtProfile> defaultProfile;
    float globalIntensity = 0;
    PassEvent renderPassEvent = PassEvent::AfterPostProcessing;
    FIELDS(Settings, material, defaultProfile, globalIntensity, renderPassEvent)
  };

  void Create() override;
  PostPass& GetPass() override { return _pass; }

  float GlobalIntensity() const { return settings.globalIntensity; }
  void SetGlobalIntensity(float intensity) { settings.globalIntensity = Clamp01(intensity); }
  void SetProfile(const std::shared_ptr<OldFilmCrtProfile>& profile);
  void SetState(const OldFilmCrtState& state) { _baseState = state; }

  Settings settings;

 private:
  class Pass : public PostPass {
   public:
    explicit Pass(OldFilmCrtRendererFeature& owner) : _owner(owner) {}

    bool IsOn() const override;
    void Run(PostContext& context) override;

   private:
    OldFilmCrtRendererFeature& _owner;
  };

  OldFilmCrtState _baseState;
  Pass _pass{*this};

  FIELDS_DERIVED(OldFilmCrtRendererFeature, RendererFeature, settings)
};

}  // namespace sprout
