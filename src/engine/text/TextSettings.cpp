/*
 * Keeps one settings object for all text and looks up fonts, pictures and colours in it. What
 * Install stored is used first; otherwise Current loads the packaged asset on first use.
 */
#include "engine/text/TextSettings.h"

#include "engine/assets/Packages.h"
#include "engine/core/Singletons.h"
#include "engine/core/Strings.h"

namespace sprout {
namespace {

struct SettingsInUse {
  std::shared_ptr<const TextSettings> Settings;
};

}  // namespace

const TextSettings& TextSettings::Current() {
  auto& settings = Singletons::Get<SettingsInUse>().Settings;
  if (!settings) settings = LoadContent<TextSettings>(Path, IfMissing::Ignore);
  // Defaults are stored as well, so a failed load is not tried again on each call. A later Install
  // still replaces them.
  if (!settings) settings = std::make_shared<TextSettings>();
  return *settings;
}

void TextSettings::Install(std::shared_ptr<const TextSettings> settings) {
  if (settings) Singletons::Get<SettingsInUse>().Settings = std::move(settings);
}

const Font& TextSettings::GetDefaultFont() const {
  if (DefaultFont) return *DefaultFont;
  if (!_builtInFont) _builtInFont = Packages::Get().Shipped()->Require<Font>(BuiltInFont);
  return *_builtInFont;
}

std::shared_ptr<Sprite> TextSettings::FindPicture(std::string_view name) const {
  const auto found = Pictures.find(name);
  return found == Pictures.end() ? nullptr : found->second;
}

std::optional<Color> TextSettings::FindColor(std::string_view name) const {
  // Only the name asked for is lowered, so "Red" finds the key "red", but a key written "Red" is
  // never found.
  const auto found = Colors.find(ToLowerAscii(name));
  return found == Colors.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace sprout
