#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "cultivation/cardkit/CardEntity.h"
#include "engine/assets/Layout.h"
#include "engine/assets/Packages.h"
#include "engine/core/Strings.h"
#include "engine/core/TypeName.h"
#include "engine/scene/SceneTree.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/Image.h"

// What the test scenes that build their interface in code put together: boxes, tinted images, texts and buttons.
namespace sprout::TestSceneKit {

// A root canvas over everything else, at that sort order.
Ref<Canvas> AddOverlayCanvas(std::string name, int sortOrder);
// Centred on its parent's anchor point.
Ref<Node> AddBox(std::string name, const Ref<Node>& parent, Vec2 size, Vec2 position = Vec2(0));
Ref<Image> AddImage(std::string name, const Ref<Node>& parent, Vec2 size, Vec2 position, Color color);
Ref<Image> AddFill(std::string name, const Ref<Node>& parent, Color color);
// A text that fills its parent and lets touches through.
Ref<Label> AddLabel(const Ref<Node>& parent, std::string text, float fontSize, Color color = Color(1, 1, 1, 1),
                    std::string name = "Text");
// A button with a background of that colour and a caption that fills it.
Ref<Button> AddButton(std::string name, const Ref<Node>& parent, Vec2 size, Color color, std::string caption,
                      float fontSize);

// A copy of the run card template, centred there, that shows `card`: its own moves are off, so that it stays put.
Ref<CardEntity> SpawnCard(const Layout& cardTemplate, const Ref<Node>& parent, std::string name, Vec2 position,
                          float scale, std::shared_ptr<CardBaseData> card);

// Makes a node with the controller when the scene that has loaded is its own and has none yet. The controller gets
// the run card template before it wakes.
template <class Controller>
void SetUpInOwnScene(std::string_view scenePath) {
  if (!EqualsIgnoreCase(scenePath, Controller::TargetScenePath)) return;
  if (SceneTree::Get().FindComponent<Controller>(Search::IncludeInactive)) return;
  const Ref<Node> node = Node::Create(std::string(TypeName<Controller>()));
  node->SetActive(false);
  node->AddComponent<Controller>()->CardTemplate = LoadContent<Layout>(Controller::CardTemplatePath);
  node->SetActive(true);
}

}  // namespace sprout::TestSceneKit
