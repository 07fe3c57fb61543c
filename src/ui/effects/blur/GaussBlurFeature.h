#pragma once

#include "ui/effects/screen/RendererFeature.h"

namespace sprout {

class GaussBlurFeature;

// Blurs and greys the picture in place, through a texture of half its size.
class GaussBlurPass : public PostPass {
 public:
  explicit GaussBlurPass(GaussBlurFeature& owner) : _owner(owner) {}

  bool IsOn() const override;
  void Run(PostContext& context) override;

 private:
  GaussBlurFeature& _owner;
};

// A simpler blur and grey than the dual blur, with a switch in place of requests.
class GaussBlurFeature : public RendererFeature {
 public:
  struct Setting {
    bool enable = true;
    std::shared_ptr<Material> grayMaterial;
    Color grayColor;
    bool isGray = true;
    bool isBlur = true;
    std::shared_ptr<Material> blurMaterial;
    float blurProgress = 1;
    float grayScale = 1;
    // It blurs one time fewer than this.
    int blurPasses = 1;
    FIELDS(Setting, enable, grayMaterial, grayColor, isGray, isBlur, blurMaterial, blurProgress, grayScale, blurPasses)
  };

  void OnLoaded() override;
  void Create() override;
  PostPass& GetPass() override { return _pass; }

  PassEvent renderPassEvent = PassEvent::AfterTransparents;
  Setting setting;
  std::string cmdName = "GaussBlurFeature";

 private:
  GaussBlurPass _pass{*this};

  FIELDS_DERIVED(GaussBlurFeature, RendererFeature, renderPassEvent, setting, cmdName)
};

}  // namespace sprout
