/*
 * Declares the old film feature and the pass that it owns. The pass keeps a reference to the
 * feature and reads the settings through it, so nothing has to be handed over when they change.
 */
#pragma once

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "ui/effects/screen/RendererFeature.h"

namespace sprout {

class CGRenderFeature;

// Draws the worn print, at half size.
class CGRenderPass : public PostPass {
 public:
  explicit CGRenderPass(CGRenderFeature& owner) : _owner(owner) {}

  void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }
  bool IsOn() const override;
  void Run(PostContext& context) override;

 private:
  CGRenderFeature& _owner;
  std::shared_ptr<Material> _material;
};

// A worn sepia print: dark corners, scratches and flicker.
class CGRenderFeature : public RendererFeature {
 public:
  struct OldFilmSettings {
    bool enable = false;
    // Read in Create alone. Without one, Create finds the shader by its name.
    std::shared_ptr<Shader> shader;
    std::shared_ptr<Texture> scratchTexture;
    // At 0 the three strengths are 0, but the pass still runs, for IsOn looks only at `enable` and
    // the material.
    float globalIntensity = 1;
    float vignettePower = 1.5f;
    float scratchDensity = 0.5f;
    float sepiaAmount = 0;
    FIELDS(OldFilmSettings, enable, shader, scratchTexture, globalIntensity, vignettePower, scratchDensity, sepiaAmount)
  };

  void Create() override;
  PostPass& GetPass() override { return _pass; }

  OldFilmSettings settings;

 private:
  // Bound to this very object, so a copied feature would hold a pass that still reads the first
  // one's settings.
  CGRenderPass _pass{*this};

  FIELDS_DERIVED(CGRenderFeature, RendererFeature, settings)
};

}  // namespace sprout
