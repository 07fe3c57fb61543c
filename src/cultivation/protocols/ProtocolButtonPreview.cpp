/*
 * Finds a button's value label, builds its rich text and decides whether it shows, so a table
 * needs only the button and two strings.
 */
#include "cultivation/protocols/ProtocolButtonPreview.h"

#include "engine/core/Strings.h"
#include "ui/widgets/buttons/QButton.h"
#include "ui/widgets/texts/TextNumber.h"

namespace sprout::ProtocolButtonPreview {

Ref<TextNumber> Find(const Ref<QButton>& button) {
  if (!button) return {};
  const Ref<Node> value = button->GetNode().FindDescendant(ValueChildName);
  return value ? value->GetComponent<TextNumber>() : Ref<TextNumber>();
}

// The space goes in only between two parts: "x2" with "+1" gives "x2 <color=#9EA3AA>+1</color>",
// while a blank main text leaves no leading space.
std::string Compose(std::string_view mainText, std::string_view subText) {
  std::string text;
  if (!IsBlank(mainText)) text = mainText;
  if (!IsBlank(subText)) {
    if (!text.empty()) text += ' ';
    text += "<color=";
    text += MutedColor;
    text += '>';
    text += subText;
    text += "</color>";
  }
  return text;
}

// A label that is being hidden keeps its old text, since the text is written only when the label
// is shown.
void Apply(const Ref<TextNumber>& value, bool active, std::string_view mainText, std::string_view subText) {
  if (!value) return;
  const std::string text = Compose(mainText, subText);
  const bool shown = active && !text.empty();
  value->GetNode().SetActive(shown);
  if (shown) value->SetText(text);
}

void SetCaptionIfBlank(const Ref<QButton>& button, std::string_view caption) {
  if (button && IsBlank(button->GetText())) button->SetText(caption);
}

}  // namespace sprout::ProtocolButtonPreview
