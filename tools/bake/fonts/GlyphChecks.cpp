#include "bake/fonts/GlyphChecks.h"

#include "bake/tables/TableStep.h"
#include "engine/assets/AssetSource.h"
#include "engine/assets/Configuration.h"
#include "engine/assets/Package.h"
#include "engine/assets/reading/JsonTree.h"
#include "engine/core/Strings.h"
#include "engine/text/Label.h"
#include "engine/text/TextSettings.h"

namespace sprout {
namespace {

ContentError MissingGlyphs(SourcePosition position, std::span<const std::string> missing,
                           const std::string& prefix = {}) {
  return {std::move(position), prefix + "there is no glyph for " + Join(missing, ", ")};
}

void CheckLabel(Component& component, const SourcePosition& position) {
  auto* label = dynamic_cast<Label*>(&component);
  if (label && !label->Missing().empty()) throw MissingGlyphs(position, label->Missing());
}

// As literal text, because a tag in a configuration or a table may be only a pattern that the game fills in.
std::vector<std::string> MissingIn(std::string_view text, const Font& font) {
  TextLayout layout;
  layout.Shape(text, {.Font = &font, .Markup = Markup::Literal});
  return {layout.Missing().begin(), layout.Missing().end()};
}

void CheckTexts(const JsonTree& value, const Font& font, const std::string& file, std::vector<ContentError>& errors) {
  const std::vector<std::string> missing = MissingIn(value.Text, font);
  if (!missing.empty()) errors.push_back(MissingGlyphs({file, value.Line}, missing));
  for (const JsonTree& child : value.Children) {
    CheckTexts(child, font, file, errors);
  }
}

void CheckTable(const AssetSource& table, const Font& font, std::vector<ContentError>& errors) {
  for (const TableText& cell : TextsOfTable(table)) {
    const std::vector<std::string> missing = MissingIn(cell.Text, font);
    if (!missing.empty()) errors.push_back(MissingGlyphs({table.SourceName()}, missing, cell.Place + ": "));
  }
}

void CheckData(Package& package, std::vector<ContentError>& errors) {
  if (!package.Contains(std::string(ResourceRoot).append(TextSettings::BuiltInFont))) return;
  const std::shared_ptr<Font> font = package.Require<Font>(TextSettings::BuiltInFont);
  for (const ManifestEntry& entry : package.GetManifest().Entries) {
    const AssetSource source(package, entry);
    if (entry.Path.ends_with(ConfigurationExtension) || entry.Path.ends_with(".json")) {
      CheckTexts(JsonTree::Parse(source.ReadBytes(), entry.Source), *font, entry.Source, errors);
    } else if (entry.Path.ends_with(".bytes")) {
      CheckTable(source, *font, errors);
    }
  }
}

}  // namespace

void AddGlyphChecks(BakePlan& plan) {
  plan.ComponentChecks.push_back(CheckLabel);
  plan.PackageChecks.push_back(CheckData);
}

}  // namespace sprout
