#pragma once

#include "ui/view/SW_AbstractModule.h"

namespace sprout {

// Covers the screen and swallows every touch while it is open. Its layout does all of that.
class MaskPanel : public SW_AbstractModule {};

}  // namespace sprout
