#pragma once

#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace sprout {

class Node;
class QButton;
class TextNumber;

// Every action button of a protocol table carries a child "value" with a TextNumber: the multiplier that a press
// would earn. It shows only while its preview is active and has something to say.
namespace ProtocolButtonPreview {

inline constexpr std::string_view ValueChildName = "value";
// The colour of the sub-text, under or after the main text.
inline constexpr std::string_view MutedColor = "#9EA3AA";

// The value label of a button; empty when the button has no "value" child with a TextNumber.
Ref<TextNumber> Find(const Ref<QButton>& button);
// The main text, then the sub-text in the muted colour; a blank one is left out.
std::string Compose(std::string_view mainText, std::string_view subText);
// Shows the label with that text, or hides it when it is inactive or has nothing to show.
void Apply(const Ref<TextNumber>& value, bool active, std::string_view mainText, std::string_view subText);
// Writes the caption only when the button's caption is blank, so that a layout's own caption stays.
void SetCaptionIfBlank(const Ref<QButton>& button, std::string_view caption);

}  // namespace ProtocolButtonPreview

}  // namespace sprout
