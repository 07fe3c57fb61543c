#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/fields/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/text/Font.h"

namespace sprout {

// What all labels share: the default font, and the names that rich text may use.
class TextSettings : public Asset {
 public:
  // Below the asset root.
  static constexpr std::string_view Path = "AlwaysRes/FontResource/TextSettings.asset";
  // The resource that serves where the settings name no font.
  static constexpr std::string_view BuiltInFont = "Fonts/BodyFont";

  // Those installed. Until then, those of the current package, so that text works from the first frame.
  static const TextSettings& Current();
  // For labels laid out from now on. Null changes nothing.
  static void Install(std::shared_ptr<const TextSettings> settings);

  // Throws when not even the built-in font can be loaded.
  const Font& GetDefaultFont() const;
  // Null when there is none.
  std::shared_ptr<Sprite> FindPicture(std::string_view name) const;
  // In any letter case.
  std::optional<Color> FindColor(std::string_view name) const;

  std::shared_ptr<Font> DefaultFont;
  // For <sprite name=…>.
  std::map<std::string, std::shared_ptr<Sprite>, std::less<>> Pictures;
  // For <color=…>, by lower-case name.
  std::map<std::string, Color> Colors;

 private:
  mutable std::shared_ptr<Font> _builtInFont;

  FIELDS(TextSettings, DefaultFont, Pictures, Colors)
};

}  // namespace sprout
