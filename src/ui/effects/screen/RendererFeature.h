#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/fields/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/PostPass.h"

namespace sprout {

// When a feature's pass runs among those of its camera. The volume's effects are the post-processing.
enum class PassEvent { AfterTransparents, BeforePostProcessing, PostProcessing, AfterPostProcessing };
ENUM_NAMES(PassEvent, AfterTransparents, BeforePostProcessing, PostProcessing, AfterPostProcessing)

// A screen effect: its settings, and the pass that draws it.
class RendererFeature : public Asset {
 public:
  // An intensity up to this counts as off.
  static constexpr float Threshold = 0.01f;

  RendererFeature() = default;
  RendererFeature(const RendererFeature&) = delete;
  RendererFeature& operator=(const RendererFeature&) = delete;

  // Once the settings are read, and before the pass is used.
  virtual void Create() = 0;
  virtual PostPass& GetPass() = 0;

  std::string FeatureName;

 protected:
  // Of a shader below Resources/; null when there is no such shader.
  static std::shared_ptr<Material> MaterialOfShader(std::string_view shaderName);

  FIELDS(RendererFeature, FeatureName)
};

// The features of one camera.
struct RendererData {
  template <class T>
  std::shared_ptr<T> Find() const {
    for (const auto& feature : Features) {
      if (auto match = std::dynamic_pointer_cast<T>(feature)) return match;
    }
    return nullptr;
  }

  std::vector<std::shared_ptr<RendererFeature>> Features;
  FIELDS(RendererData, Features)
};

// The configuration that lists the screen effects. They live as long as the game, whichever cameras come and go.
class RendererList : public Asset {
 public:
  static constexpr int GameRenderer = 0;
  static constexpr int UiRenderer = 1;

  // The game's own, with its features created. It is empty if it cannot be loaded.
  static RendererList& Current();

  // One without features when there is no such entry.
  RendererData At(int index) const;
  // The first in any renderer.
  template <class T>
  std::shared_ptr<T> Find() const {
    for (const RendererData& renderer : Renderers) {
      if (auto match = renderer.Find<T>()) return match;
    }
    return nullptr;
  }

  std::vector<RendererData> Renderers;
  FIELDS(RendererList, Renderers)
};

}  // namespace sprout
