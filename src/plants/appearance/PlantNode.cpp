#include "plants/appearance/PlantNode.h"

namespace sprout {

void PlantNode::OnPool_Init() {
  _image = GetComponent<Image>();
  _worldSprite = GetComponent<WorldSprite>();
  if (_image) {
    _ownMaterial = _image->GetMaterial();
    // A plant never stands between a finger and what it is shown on.
    _image->SetTakesTouches(false);
  }
  ResetForPool();
}

void PlantNode::Pool_Disable() {
  ResetForPool();
  GamePoolAbstract::Pool_Disable();
}

void PlantNode::ResetForPool() {
  _isBound = false;
  _shown = {};
  ApplyVisual(nullptr, {255, 255, 255, 255});
  // A part that leaves a highlighted plant would otherwise flash with it from within the next plant.
  if (_image) _image->SetMaterial(_ownMaterial);
  GetNode().SetLocalScale(Vec3(1));
  GetNode().SetLocalEulerAngles(Vec3(0));
}

void PlantNode::BindRuntime(uint64_t key, uint64_t parentKey, PlantNodeType type, uint16_t variantIndex,
                            uint16_t growthPointIndex) {
  _shown = {.Key = key,
            .ParentKey = parentKey,
            .NodeType = type,
            .VariantIndex = variantIndex,
            .GrowthPointIndex = growthPointIndex};
  _isBound = true;
}

void PlantNode::ApplyVisual(const std::shared_ptr<Sprite>& sprite, ColorBytes color) {
  const auto [red, green, blue, alpha] = color;
  const Color shown{float(red) / 255, float(green) / 255, float(blue) / 255, float(alpha) / 255};
  if (_image) {
    _image->SetSprite(sprite);
    _image->SetColor(shown);
  }
  if (_worldSprite) {
    _worldSprite->SetSprite(sprite);
    _worldSprite->SetColor(shown);
  }
}

}  // namespace sprout
