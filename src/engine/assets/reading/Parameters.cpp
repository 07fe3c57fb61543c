#include "engine/assets/reading/Parameters.h"

#include <utility>

#include <fmt/format.h>

#include "engine/assets/reading/Words.h"

namespace sprout {
namespace {

// Takes "name" or "{name}" from the front of the text after a '$'. Empty when no name begins there.
std::string_view TakeName(std::string_view& text) {
  size_t length = 0;
  if (text.starts_with('{') && (length = text.find('}')) != std::string_view::npos) {
    const std::string_view name = text.substr(1, length - 1);
    text.remove_prefix(length + 1);
    return name;
  }
  if (text.empty() || (text.front() >= '0' && text.front() <= '9')) return {};
  for (length = 0; length < text.size() && IsWordLetter(text[length]);) {
    ++length;
  }
  const std::string_view name = text.substr(0, length);
  text.remove_prefix(length);
  return name;
}

// Gives the parameter if the text was nothing else.
const XmlAttribute* FillInText(std::string& text, const XmlPlace& place, const XmlElement& values) {
  if (text.find('$') == std::string::npos) return nullptr;
  std::string filled;
  std::string_view rest = text;
  const XmlAttribute* whole = nullptr;
  for (size_t sign = rest.find('$'); sign != std::string_view::npos; sign = rest.find('$')) {
    const bool isAtStart = sign == 0 && rest.size() == text.size();
    filled += rest.substr(0, sign);
    rest.remove_prefix(sign + 1);
    const std::string_view name = TakeName(rest);
    if (name.empty()) {
      filled += '$';
      rest.remove_prefix(rest.starts_with('$'));
      continue;
    }
    const XmlAttribute* value = values.Find(name);
    if (!value) place.Fail(fmt::format("there is no parameter '{}'", name));
    filled += value->Value;
    if (isAtStart && rest.empty()) whole = value;
  }
  text = filled.append(rest);
  return whole;
}

bool TakeCondition(XmlElement& element, std::string_view name, bool whenAbsent, const XmlElement& values) {
  const XmlAttribute* condition = element.Find(name);
  if (!condition) return whenAbsent;
  std::string text = condition->Value;
  FillInText(text, condition->Place, values);
  element.Remove(name);
  return !text.empty() && text != "false";
}

}  // namespace

void FillInParameters(XmlElement& element, const XmlElement& values) {
  FillInText(element.Text, element.Place, values);

  std::vector<XmlAttribute> attributes = std::exchange(element.Attributes, {});
  for (XmlAttribute& attribute : attributes) {
    const XmlAttribute* whole = FillInText(attribute.Value, attribute.Place, values);
    if (whole && whole->Value.empty()) continue;
    if (whole) attribute.Place = whole->Place;
    element.Attributes.push_back(std::move(attribute));
  }

  std::vector<XmlElement> children = std::exchange(element.Children, {});
  for (XmlElement& child : children) {
    if (!TakeCondition(child, "if", true, values) || TakeCondition(child, "unless", false, values)) continue;
    FillInParameters(child, values);
    element.Children.push_back(std::move(child));
  }
}

}  // namespace sprout
