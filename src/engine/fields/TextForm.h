#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace sprout {

// Specialise this with Parse and Format to let a type be a field that is written as one piece of text.
template <class T>
struct TextForm;

#define SPROUT_DECLARE_TEXT_FORM(Type)                       \
  template <>                                                \
  struct TextForm<Type> {                                    \
    static std::optional<Type> Parse(std::string_view text); \
    static std::string Format(const Type& value);            \
  }

// "x,y", or one number for both.
SPROUT_DECLARE_TEXT_FORM(Vec2);
// "x,y,z", or one number for all three.
SPROUT_DECLARE_TEXT_FORM(Vec3);
SPROUT_DECLARE_TEXT_FORM(Vec4);
// "#RGB", "#RRGGBB" or "#RRGGBBAA"; or "r,g,b" or "r,g,b,a", each from 0 to 1.
SPROUT_DECLARE_TEXT_FORM(Color);
// "left,top,right,bottom"; or "horizontal,vertical"; or one number for all four.
SPROUT_DECLARE_TEXT_FORM(Insets);
// "x,y,width,height", from the lower left corner.
SPROUT_DECLARE_TEXT_FORM(Rect);

}  // namespace sprout
