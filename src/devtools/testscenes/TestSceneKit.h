#pragma once

#include <string>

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

}  // namespace sprout::TestSceneKit
