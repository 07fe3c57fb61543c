/*
 * Loads the list of screen effects on the first call to Current, registers it with Singletons and
 * creates its features; later calls get the registered list.
 */
#include "ui/effects/screen/RendererFeature.h"

#include "engine/assets/Packages.h"
#include "engine/core/Singletons.h"
#include "engine/render/Shader.h"

namespace sprout {

std::shared_ptr<Material> RendererFeature::MaterialOfShader(std::string_view shaderName) {
  const auto shader = LoadResource<Shader>(shaderName, IfMissing::Ignore);
  return shader ? Material::Create(shader) : nullptr;
}

RendererList& RendererList::Current() {
  if (RendererList* existing = Singletons::Find<RendererList>()) return *existing;
  const auto loaded = LoadResource<RendererList>("Config/Renderers");
  // Registered before the features are created, so a Create that calls Current finds this list
  // instead of loading another.
  RendererList& list = Singletons::Put(loaded ? loaded : std::make_shared<RendererList>());
  for (RendererData& renderer : list.Renderers) {
    // Create is called unchecked below, so null entries go first.
    std::erase(renderer.Features, nullptr);
    for (const auto& feature : renderer.Features) {
      feature->Create();
    }
  }
  return list;
}

RendererData RendererList::At(int index) const {
  return index >= 0 && index < std::ssize(Renderers) ? Renderers[index] : RendererData();
}

}  // namespace sprout
