#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"

namespace sprout {

class Package;
struct XmlElement;

// The named colours and styles of content/theme/theme.xml.
class Theme : public Asset {
 public:
  static constexpr std::string_view Path = "Resources/theme.theme";

  // Throws ContentError, naming `fileName`.
  static std::shared_ptr<Theme> Parse(std::string_view xml, const std::string& fileName);
  // An empty theme for a package that has none.
  static std::shared_ptr<const Theme> Of(Package& package);

  // A name such as "gold" or "ink/0.5" (with that alpha), or anything that TextForm<Color> reads.
  std::optional<Color> ParseColor(std::string_view text) const;
  // The same for names only.
  std::optional<Color> FindColor(std::string_view text) const;
  // The text with each colour name in it written as "#RRGGBB" or "#RRGGBBAA".
  std::string SpellOutColors(std::string_view text) const;
  // Replaces the element's `style` by the attributes that it stands for. The element's own attributes win.
  void ApplyStyles(XmlElement& element) const;

 private:
  void AddColors(const XmlElement& element);
  void AddStyle(XmlElement element);

  std::map<std::string, Color, std::less<>> _colors;
  std::map<std::string, std::shared_ptr<const XmlElement>, std::less<>> _styles;
};

// A colour of the current package's theme. An unknown name is logged and gives white.
Color ThemeColor(std::string_view name);

}  // namespace sprout
