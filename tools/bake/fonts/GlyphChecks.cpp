/*
 * Looks for characters that a font has no glyph for, in three places: labels, configurations and
 * tables. A label has already noted what its own font lacks, while the texts of configurations and
 * tables are shaped here with the built-in font. The label check throws at its first find; the
 * other two add an error for each text and carry on.
 */
#include "bake/fonts/GlyphChecks.h"

#include "bake/tables/Csv.h"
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

// Null in a package that has none.
std::shared_ptr<Font> BuiltInFontOf(Package& package) {
  // Asked first, so that a package without this font passes the checks of configurations and
  // tables instead of failing in Require.
  if (!package.Contains(std::string(ResourceRoot).append(TextSettings::BuiltInFont))) return nullptr;
  return package.Require<Font>(TextSettings::BuiltInFont);
}

void CheckLabel(Component& component, const SourcePosition& position) {
  // The check is given components of other types too, and passes over them.
  auto* label = dynamic_cast<Label*>(&component);
  if (label && !label->Missing().empty()) throw MissingGlyphs(position, label->Missing());
}

// As literal text, because a tag in a configuration or a table may be only a pattern that the game fills in.
std::vector<std::string> MissingIn(std::string_view text, const Font& font) {
  TextLayout layout;
  layout.Shape(text, {.Font = &font, .Markup = Markup::Literal});
  // Copied out, since the layout that holds the list ends with this call.
  return {layout.Missing().begin(), layout.Missing().end()};
}

// Goes through the whole tree, whatever the depth, so that each error carries the line of the very
// value that holds the text.
void CheckTexts(const JsonTree& value, const Font& font, const std::string& file, std::vector<ContentError>& errors) {
  const std::vector<std::string> missing = MissingIn(value.Text, font);
  if (!missing.empty()) errors.push_back(MissingGlyphs({file, value.Line}, missing));
  for (const JsonTree& child : value.Children) {
    CheckTexts(child, font, file, errors);
  }
}

void CheckTable(Package& package, std::string_view csv, const std::string& file, std::vector<ContentError>& errors) {
  const std::shared_ptr<Font> font = BuiltInFontOf(package);
  if (!font) return;
  for (const CsvRow& row : ParseCsv(csv, file)) {
    for (const CsvCell& cell : row) {
      const std::vector<std::string> missing = MissingIn(cell.Text, *font);
      // The cell has its own position, so two bad cells in one row are reported separately.
      if (!missing.empty()) errors.push_back(MissingGlyphs(cell.Position, missing));
    }
  }
}

void CheckConfigurations(Package& package, std::vector<ContentError>& errors) {
  const std::shared_ptr<Font> font = BuiltInFontOf(package);
  if (!font) return;
  for (const ManifestEntry& entry : package.GetManifest().Entries) {
    // These are the two extensions that BakeJson writes, one for files with a type and one for
    // those without.
    if (!entry.Path.ends_with(ConfigurationExtension) && !entry.Path.ends_with(".json")) continue;
    // The text is read back from the package. Because BakeJson writes it unchanged, the line
    // numbers found here are also those of the source.
    CheckTexts(JsonTree::Parse(AssetSource(package, entry).ReadBytes(), entry.Source), *font, entry.Source, errors);
  }
}

}  // namespace

void AddGlyphChecks(BakePlan& plan) {
  plan.ComponentChecks.push_back(CheckLabel);
  plan.PackageChecks.push_back(CheckConfigurations);
  plan.SourceChecks.push_back({".csv", CheckTable});
}

}  // namespace sprout
