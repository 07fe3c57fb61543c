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
  // The element whose attributes the style stands for; null when there is none.
  const XmlElement* FindStyle(std::string_view name) const;

 private:
  std::map<std::string, Color, std::less<>> _colors;
  std::map<std::string, std::shared_ptr<const XmlElement>, std::less<>> _styles;
};

// A colour of the current package's theme. An unknown name is logged and gives white.
Color ThemeColor(std::string_view name);

}  // namespace sprout
