/*
 * Puts together the nodes that test scenes are made of, from plain boxes up to captioned buttons
 * and whole cards. The larger helpers build on the smaller ones: AddImage and AddButton start from
 * AddBox, and AddButton takes its caption from AddLabel. Each returns the component or node it
 * made, so the caller can go on setting it up.
 */
#include "devtools/testscenes/TestSceneKit.h"

namespace sprout::TestSceneKit {

Ref<Canvas> AddOverlayCanvas(std::string name, int sortOrder) {
  const Ref<Node> node = Node::Create(std::move(name));
  const Ref<Canvas> canvas = node->AddComponent<Canvas>();
  canvas->SetLayer(DrawLayer::Overlay);
  canvas->SetSortOrder(sortOrder);
  return canvas;
}

Ref<Node> AddBox(std::string name, const Ref<Node>& parent, Vec2 size, Vec2 position) {
  const Ref<Node> node = Node::Create(std::move(name), parent);
  node->SetSizeDelta(size);
  node->SetAnchoredPosition(position);
  return node;
}

Ref<Image> AddImage(std::string name, const Ref<Node>& parent, Vec2 size, Vec2 position, Color color) {
  const Ref<Image> image = AddBox(std::move(name), parent, size, position)->AddComponent<Image>();
  image->SetColor(color);
  image->SetTakesTouches(false);
  return image;
}

Ref<Image> AddFill(std::string name, const Ref<Node>& parent, Color color) {
  const Ref<Node> node = Node::Create(std::move(name), parent);
  node->SetPlacement(Placement::Fill());
  const Ref<Image> image = node->AddComponent<Image>();
  image->SetColor(color);
  image->SetTakesTouches(false);
  return image;
}

Ref<Label> AddLabel(const Ref<Node>& parent, std::string text, float fontSize, Color color, std::string name) {
  const Ref<Node> node = Node::Create(std::move(name), parent);
  node->SetPlacement(Placement::Fill());
  const Ref<Label> label = node->AddComponent<Label>();
  label->SetLiteral(true);
  label->SetFontSize(fontSize);
  // Leaves the text room to shrink to half its size: a caption of 14 goes no lower than 7.
  label->SetMinFontSize(fontSize / 2);
  label->SetColor(color);
  label->SetAlign(Align::Center);
  label->SetTakesTouches(false);
  label->SetText(text);
  return label;
}

Ref<Button> AddButton(std::string name, const Ref<Node>& parent, Vec2 size, Color color, std::string caption,
                      float fontSize) {
  const Ref<Node> node = AddBox(std::move(name), parent, size);
  // Touches are not turned off here as they are in AddImage, because the button needs a surface to
  // be pressed on. The caption lets them through to it.
  const Ref<Image> background = node->AddComponent<Image>();
  background->SetColor(color);
  const Ref<Button> button = node->AddComponent<Button>();
  AddLabel(node, std::move(caption), fontSize);
  return button;
}

Ref<CardEntity> SpawnCard(const Layout& cardTemplate, const Ref<Node>& parent, std::string name, Vec2 position,
                          float scale, std::shared_ptr<CardBaseData> card) {
  const Ref<Node> node = cardTemplate.Instantiate(parent);
  node->SetName(std::move(name));
  // Anchors, scale and rotation from the template are replaced, so `position` counts from the
  // parent's centre.
  node->SetAnchors(Vec2(0.5f), Vec2(0.5f));
  node->SetAnchoredPosition(position);
  node->SetLocalScale(Vec3(scale));
  node->SetLocalEulerAngles(Vec3(0));
  const Ref<CardEntity> entity = node->GetComponent<CardEntity>();
  if (!entity) {
    // A copy without a CardEntity is removed again and the null reference returned, so callers
    // have to check the result.
    node->Destroy();
    return entity;
  }
  entity->CardMotion = node->GetComponent<CardMotion>();
  // Switched off before Init, so that the motion is already disabled when the card receives its
  // data.
  if (entity->CardMotion) entity->CardMotion->SetEnabled(false);
  entity->CardPainter = node->GetComponentInChildren<CardPainter>(Search::IncludeInactive);
  entity->Init(std::move(card));
  entity->SetActiveState(true);
  return entity;
}

}  // namespace sprout::TestSceneKit
