/*
 * Reads named colours and styles from XML, and then puts them to use in elements and text. Parse
 * takes the elements in file order, so a colour or style can build on an earlier one, but not on a
 * later one or on itself. Styles are stored flat: AddStyle runs ApplyStyles on a style before
 * keeping it, so later uses need no recursion.
 */
#include "engine/assets/Theme.h"

#include "engine/assets/Packages.h"
#include "engine/assets/reading/Words.h"
#include "engine/assets/reading/Xml.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/fields/TextForm.h"

namespace sprout {

std::shared_ptr<Theme> Theme::Parse(std::string_view xml, const std::string& fileName) {
  const auto theme = std::make_shared<Theme>();
  for (const XmlElement& element : XmlElement::Parse(xml, fileName).Children) {
    if (element.Name == "Colors") {
      theme->AddColors(element);
    } else if (element.Name == "Style") {
      theme->AddStyle(element);
    } else {
      element.Place.Fail("a theme holds only <Colors> and <Style>");
    }
  }
  return theme;
}

std::shared_ptr<const Theme> Theme::Of(Package& package) {
  return package.Contains(Path) ? package.Require<Theme>(Path) : std::make_shared<Theme>();
}

void Theme::AddColors(const XmlElement& element) {
  for (const auto& [name, value, place] : element.Attributes) {
    // Goes through the colours read so far: after "ink", a colour written as "ink/0.5" is ink at
    // half alpha.
    const std::optional<Color> color = ParseColor(value);
    if (!color) place.Fail(fmt::format("'{}' is not a colour", value));
    if (!_colors.emplace(name, *color).second) place.Fail(fmt::format("there is already a colour '{}'", name));
  }
}

void Theme::AddStyle(XmlElement element) {
  const std::string name = element.Require("name").Value;
  if (_styles.contains(name)) element.Place.Fail(fmt::format("there is already a style '{}'", name));
  // The style's own name must not be handed on to the elements that use it.
  element.Remove("name");
  ApplyStyles(element);
  _styles.emplace(name, std::make_shared<XmlElement>(std::move(element)));
}

void Theme::ApplyStyles(XmlElement& element) const {
  const XmlAttribute* found = element.Find("style");
  if (!found) return;
  // Copied, because Remove takes away the attribute that `found` points to.
  const XmlAttribute names = *found;
  element.Remove("style");

  // The element's own attributes are taken out here and put back last, so that they replace those
  // of the styles. Among the styles, a later name wins over an earlier one in the same way.
  const std::vector<XmlAttribute> own = std::exchange(element.Attributes, {});
  for (const std::string_view name : SplitWords(names.Value)) {
    const auto style = _styles.find(name);
    if (style == _styles.end()) names.Place.Fail(fmt::format("there is no style '{}'", name));
    // The attribute keeps its position in the theme, while this file record also tells where the
    // style was asked for.
    const auto use = std::make_shared<XmlFile>(XmlFile{style->second->Place.File->Name, names.Place});
    for (XmlAttribute attribute : style->second->Attributes) {
      attribute.Place.File = use;
      element.Put(std::move(attribute));
    }
  }
  for (const XmlAttribute& attribute : own) {
    element.Put(attribute);
  }
}

std::optional<Color> Theme::FindColor(std::string_view text) const {
  const size_t slash = text.find('/');
  const auto found = _colors.find(text.substr(0, slash));
  if (found == _colors.end()) return std::nullopt;
  if (slash == std::string_view::npos) return found->second;
  const std::optional<float> alpha = ParseFloat(text.substr(slash + 1));
  // An alpha outside 0 to 1 is refused, not clamped: "ink/1.5" is no colour.
  if (!alpha || Clamp01(*alpha) != *alpha) return std::nullopt;
  return found->second.WithAlpha(*alpha);
}

std::optional<Color> Theme::ParseColor(std::string_view text) const {
  const std::optional<Color> named = FindColor(text);
  return named ? named : TextForm<Color>::Parse(text);
}

std::string Theme::SpellOutColors(std::string_view text) const {
  const auto isPartOfName = [](char letter) {
    return IsWordLetter(letter) || std::string_view("-/.#").find(letter) != std::string_view::npos;
  };
  // Clamped so that a channel fits two hex digits. For example, 0.5 gives 127.5, which rounds to
  // 128 and is written as 80.
  const auto toByte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
  std::string spelled;
  while (!text.empty()) {
    // Takes a whole run of name letters, so "gold" is not found inside "golden". The minimum of 1
    // copies a letter that belongs to no name and keeps the loop moving.
    const size_t length = std::max<size_t>(1, std::ranges::find_if_not(text, isPartOfName) - text.begin());
    if (const std::optional<Color> color = FindColor(text.substr(0, length))) {
      spelled += fmt::format("#{:02X}{:02X}{:02X}", toByte(color->r), toByte(color->g), toByte(color->b));
      if (color->a < 1) spelled += fmt::format("{:02X}", toByte(color->a));
    } else {
      spelled += text.substr(0, length);
    }
    text.remove_prefix(length);
  }
  return spelled;
}

Color ThemeColor(std::string_view name) {
  const std::optional<Color> color = Theme::Of(Packages::Get().Current())->FindColor(name);
  if (!color) Log::Error("The theme has no colour '{}'", name);
  return color.value_or(Color::White());
}

}  // namespace sprout
