#pragma once

#include "engine/assets/reading/Xml.h"

namespace sprout {

// Puts the attributes of `values` in place of $name and ${name} throughout `element`; "$$" is one '$'.
//
// An attribute that is nothing but one parameter counts as written where its value was, and is left out when that is
// empty. A child is left out when its `if` is empty or "false", or its `unless` is neither.
void FillInParameters(XmlElement& element, const XmlElement& values);

}  // namespace sprout
