#include "bake/fonts/GlyphChecks.h"

#include "engine/assets/AssetSource.h"
#include "engine/assets/Configuration.h"
#include "engine/assets/Package.h"
#include "engine/assets/reading/JsonTree.h"
#include "engine/core/Strings.h"
#include "engine/text/Label.h"
#include "engine/text/TextSettings.h"

namespace sprout {
namespace {

ContentError MissingGlyphs(SourcePosition position, std::span<const std::string> missing) {
  return {std::move(position), "there is no glyph for " + Join(missing, ", ")};
}

void CheckLabel(Component& component, const SourcePosition& position) {
  auto* label = dynamic_cast<Label*>(&component);
  if (label && !label->Missing().empty()) throw MissingGlyphs(position, label->Missing());
}

// As literal text, because a tag in a configuration may be only a pattern that the game fills in.
void CheckTexts(const JsonTree& value, const Font& font, const std::string& file, std::vector<ContentError>& errors) {
  TextLayout layout;
  layout.Shape(value.Text, {.Font = &font, .Markup = Markup::Literal});
  if (!layout.Missing().empty()) errors.push_back(MissingGlyphs({file, value.Line}, layout.Missing()));
  for (const JsonTree& child : value.Children) {
    CheckTexts(child, font, file, errors);
  }
}

void CheckConfigurations(Package& package, std::vector<ContentError>& errors) {
  if (!package.Contains(std::string(ResourceRoot).append(TextSettings::BuiltInFont))) return;
  const std::shared_ptr<Font> font = package.Require<Font>(TextSettings::BuiltInFont);
  for (const ManifestEntry& entry : package.GetManifest().Entries) {
    if (!entry.Path.ends_with(ConfigurationExtension) && !entry.Path.ends_with(".json")) continue;
    CheckTexts(JsonTree::Parse(AssetSource(package, entry).ReadBytes(), entry.Source), *font, entry.Source, errors);
  }
}

}  // namespace

void AddGlyphChecks(BakePlan& plan) {
  plan.ComponentChecks.push_back(CheckLabel);
  plan.PackageChecks.push_back(CheckConfigurations);
}

}  // namespace sprout
