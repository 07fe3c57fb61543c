#pragma once

#include "engine/core/Object.h"
#include "ui/effects/screen/RendererFeature.h"

namespace sprout {

class Camera;
class Canvas;
class Node;
class PlantHighlightRendererFeature;

// Draws the darkness around the window.
class HighlightPass : public PostPass {
 public:
  explicit HighlightPass(PlantHighlightRendererFeature& owner) : _owner(owner) {}

  bool IsOn() const override;
  void Run(PostContext& context) override;

 private:
  PlantHighlightRendererFeature& _owner;
};

// Darkens a camera's picture but for a feathered window, whose centre and size are fractions of the screen.
class PlantHighlightRendererFeature : public RendererFeature {
 public:
  struct Settings {
    std::shared_ptr<Material> compositeMaterial;
    float globalIntensity = 0;
    float darkenAmount = 0.5f;
    float featherAmount = 0.1f;
    Vec2 highlightCenter{0.5f};
    Vec2 highlightSize{0.3f, 0.4f};
    PassEvent renderPassEvent = PassEvent::BeforePostProcessing;
    FIELDS(Settings, compositeMaterial, globalIntensity, darkenAmount, featherAmount, highlightCenter, highlightSize,
           renderPassEvent)
  };

  void Create() override;
  PostPass& GetPass() override { return _pass; }

  float GlobalIntensity() const { return settings.globalIntensity; }
  void SetGlobalIntensity(float intensity) { settings.globalIntensity = Clamp01(intensity); }
  float DarkenAmount() const { return settings.darkenAmount; }
  void SetDarkenAmount(float amount) { settings.darkenAmount = Clamp01(amount); }
  float FeatherAmount() const { return settings.featherAmount; }
  void SetFeatherAmount(float amount) { settings.featherAmount = Clamp01(amount); }
  Vec2 HighlightCenter() const { return settings.highlightCenter; }
  Vec2 HighlightSize() const { return settings.highlightSize; }

  void SetHighlightRect(Vec2 center, Vec2 size);
  // Frames the node as that camera sees it, with `padding` canvas units to spare on every side.
  void SetHighlightRectFromTransform(Ref<Node> target, Ref<Canvas> canvas, Ref<Camera> camera, float padding);

  Settings settings;

 private:
  HighlightPass _pass{*this};

  FIELDS_DERIVED(PlantHighlightRendererFeature, RendererFeature, settings)
};

}  // namespace sprout
