#pragma once

#include <string_view>

#include "engine/assets/reading/Xml.h"
#include "engine/scene/Node.h"

namespace sprout {

class Sprite;

// Whether an attribute of this name belongs to the node, and not to a component.
bool IsNodeAttribute(std::string_view name);
// Places the node and sets whether it is active. `sprite`, if any, gives the size and pivot that are left unsaid.
void ApplyNodeAttributes(Node& node, const XmlElement& attributes, const Sprite* sprite);

}  // namespace sprout
