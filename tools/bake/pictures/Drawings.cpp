/*
 * Turns one SVG source into drawings that each stand alone as a document. DrawingReader loads the
 * theme, then the shared definition files from the top folder down, then the source, so that what
 * is nearer to the source overrides what is further away. Each picture is then repeated for its
 * variants, and each variant has its parameters filled in, the definitions it refers to copied in,
 * its colours spelt out and its size and options read, in that order. The result is formatted as
 * text, with a record of its size, pivot and border.
 */
#include "bake/pictures/Drawings.h"

#include <map>
#include <set>

#include <fmt/format.h>

#include "bake/TextSteps.h"
#include "engine/assets/Theme.h"
#include "engine/assets/reading/Parameters.h"
#include "engine/assets/reading/Words.h"
#include "engine/fields/TextForm.h"

namespace sprout {
namespace {

namespace fs = std::filesystem;

// In pixels, so it applies after data-resolution has scaled the size.
constexpr float LargestSide = 4096;
// ReadOptions rejects any other attribute that starts with "data-", so a new option has to be
// listed here as well as read.
constexpr std::string_view Options[] = {"data-slice", "data-pivot",    "data-resolution", "data-page",   "data-atlas",
                                        "data-name",  "data-variants", "data-palette",    "data-texture"};
constexpr std::string_view ColorAttributes[] = {"fill", "stroke", "color", "stop-color", "flood-color"};
constexpr std::string_view ColorKeywords[] = {"none", "white", "black", "transparent", "currentColor", "inherit"};

bool IsAmong(std::string_view text, std::span<const std::string_view> choices) {
  return std::ranges::count(choices, text) > 0;
}

// Reports a malformed list and a wrong count alike, at the attribute's place and with its name in
// front.
std::vector<float> NumbersOf(const XmlAttribute& attribute, size_t count) {
  try {
    std::vector<float> numbers = ParseNumberList(attribute.Value);
    if (numbers.size() != count) throw std::runtime_error(fmt::format("expected {} numbers", count));
    return numbers;
  } catch (const std::runtime_error& error) {
    attribute.Place.Fail(fmt::format("{}: {}", attribute.Name, error.what()));
  }
}

// The id in href="#id" or "url(#id)"; empty when there is none.
std::string ReferredId(const XmlAttribute& attribute) {
  constexpr std::string_view Opening = "url(#";
  const std::string& value = attribute.Value;
  // Matches both "href" and "xlink:href". A link to anything but an id in the document counts as
  // no reference.
  if (attribute.Name.ends_with("href")) return value.starts_with('#') ? value.substr(1) : "";
  const size_t start = value.find(Opening);
  if (start == std::string::npos) return {};
  // In "url(#glow)" the id starts at 5 and the bracket is at 9, which leaves the four letters of
  // "glow".
  return value.substr(start + Opening.size(), value.find(')', start) - start - Opening.size());
}

void ForEachElement(const XmlElement& element, const std::function<void(const XmlElement&)>& visit) {
  visit(element);
  for (const XmlElement& child : element.Children) {
    ForEachElement(child, visit);
  }
}

void SpellOutColors(XmlElement& element, const Theme& theme) {
  for (auto& [name, value, place] : element.Attributes) {
    const bool isColor = IsAmong(name, ColorAttributes);
    // A style may mix colours with other properties, so it has its names replaced but is not
    // checked like a plain colour attribute.
    if (isColor || name == "style") value = theme.SpellOutColors(value);
    // The rasteriser would pass over a misspelt name in silence.
    const bool isName = isColor && value.find_first_of("#(") == std::string::npos;
    if (isName && !IsAmong(value, ColorKeywords)) place.Fail(fmt::format("the theme has no colour '{}'", value));
  }
  for (XmlElement& child : element.Children) {
    // The text of a style sheet is held by the children of its <style> element.
    if (element.Name == "style") child.Text = theme.SpellOutColors(child.Text);
    SpellOutColors(child, theme);
  }
}

// Reads the size, and makes sure that `svg` has a viewBox and a size to be fitted into.
void ReadGeometry(XmlElement& svg, PictureRecord& record) {
  const XmlAttribute* viewBox = svg.Find("viewBox");
  std::vector<float> box = viewBox ? NumbersOf(*viewBox, 4) : std::vector<float>(4);
  // Without a viewBox this is zero for the moment, and the next step replaces it.
  record.Size = {box[2], box[3]};
  // A width or a height takes the place of the viewBox's size, and then both are required.
  if (!viewBox || svg.Find("width") || svg.Find("height")) {
    record.Size = {NumbersOf(svg.Require("width"), 1).front(), NumbersOf(svg.Require("height"), 1).front()};
  }
  if (!viewBox) box = {0, 0, record.Size.x, record.Size.y};

  const XmlAttribute* resolution = svg.Find("data-resolution");
  // Rounded up to whole pixels: a size of 33 by 20 at a resolution of 1.5 gives 49.5 by 30, and so
  // 50 by 30.
  const Vec2 pixels = glm::ceil(record.Size * (resolution ? NumbersOf(*resolution, 1).front() : 1));
  // The sides of the box are checked together with the pixels, because the pivot below is divided
  // by them.
  if (std::min({pixels.x, pixels.y, box[2], box[3]}) <= 0 || std::max(pixels.x, pixels.y) > LargestSide) {
    svg.Place.Fail(fmt::format("a picture has from 1 to {} pixels a side", LargestSide));
  }
  record.Area = {.Width = int(pixels.x), .Height = int(pixels.y)};

  if (const XmlAttribute* pivot = svg.Find("data-pivot")) {
    const std::vector<float> point = NumbersOf(*pivot, 2);
    // Becomes a fraction of the box, counted from its lower left, whereas SVG counts down from the
    // top. In a viewBox of "0 0 100 50", the pivot "25 10" gives 0.25 and 1 - 0.2 = 0.8.
    record.Pivot = {(point[0] - box[0]) / box[2], 1 - (point[1] - box[1]) / box[3]};
  }
  svg.Put({"viewBox", fmt::format("{}", fmt::join(box, " "))});
  svg.Put({"width", std::to_string(record.Area.Width)});
  svg.Put({"height", std::to_string(record.Area.Height)});
  // Rounding up can change the proportions a little. This stretches the drawing over all its
  // pixels instead of leaving a strip empty at the edge.
  svg.Put({"preserveAspectRatio", "none"});
}

void ReadOptions(const XmlElement& svg, Drawing& drawing) {
  for (const auto& [name, value, place] : svg.Attributes) {
    if (name.starts_with("data-") && !IsAmong(name, Options)) place.Fail(fmt::format("there is no option '{}'", name));
  }
  if (const XmlAttribute* slice = svg.Find("data-slice")) {
    const std::optional<Insets> border = TextForm<Insets>::Parse(slice->Value);
    // The border is measured in the picture's own size, not in pixels: 10 on every side of a 30 by
    // 30 picture leaves a middle of 10 by 10. A value that cannot be parsed gets a middle of zero
    // and so fails in the same way.
    const Vec2 middle = border ? drawing.Record.Size - border->Total() : Vec2(0);
    if (middle.x <= 0 || middle.y <= 0) slice->Place.Fail("data-slice takes 1, 2 or 4 numbers that leave a middle");
    drawing.Record.Border = *border;
  }
  if (const XmlAttribute* texture = svg.Find("data-texture")) {
    if (texture->Value != "clamp" && texture->Value != "repeat") texture->Place.Fail("expected clamp or repeat");
    drawing.Record.Use = texture->Value == "repeat" ? PictureUse::RepeatingTexture : PictureUse::Texture;
  }
  drawing.PageGroup = svg.ValueOr("data-page", "common");
  // Any value other than "false" puts the picture in an atlas, even an empty one.
  drawing.IsInAtlas = svg.ValueOr("data-atlas", "false") != "false";
}

// One SVG source with all that it may refer to.
class DrawingReader {
 public:
  explicit DrawingReader(BakeJob& job) : _fileName(job.SourceFile().stem().string()) {
    // Noted before the file is looked for, here and for the shared files below, so that the job
    // also depends on one that does not exist yet.
    job.DependOn(ThemeSource);
    if (fs::exists(job.ContentFolder() / ThemeSource)) {
      _theme = Theme::Parse(job.Read(ThemeSource), job.NameOf(ThemeSource));
    }
    fs::path folder;
    // For art/ui/button.svg this looks for art/_defs.svg and then art/ui/_defs.svg.
    for (const fs::path& part : job.SourceFile().parent_path().lexically_relative(job.ContentFolder())) {
      folder /= part;
      const fs::path shared = folder / SharedDefinitionsName;
      job.DependOn(shared);
      if (fs::exists(job.ContentFolder() / shared)) AddFile(XmlElement::Parse(job.Read(shared), job.NameOf(shared)));
    }
    // Added last, because Read takes the last file for the source, and because its ids and
    // palettes have to win over the shared ones.
    AddFile(XmlElement::Parse(job.ReadSource(), job.SourceName()));
  }

  std::vector<Drawing> Read() const {
    const XmlElement& root = *_files.back();
    std::vector<Drawing> drawings;
    // Looks at the source's own attributes, not at inherited ones, so a size in a shared file does
    // not turn a sheet of symbols into a single picture.
    if (root.Find("viewBox") || root.Find("width")) {
      AddVariants(root, "$file", drawings);
      return drawings;
    }
    for (const XmlElement& child : root.Children) {
      if (child.Name == "symbol") AddVariants(child, "$file/$id", drawings);
    }
    if (drawings.empty()) root.Place.Fail("a picture needs a viewBox, a width and height, or <symbol>s");
    return drawings;
  }

 private:
  // Later files take precedence. Within one file an id names one thing: a second would hide the first from every
  // reference to it.
  void AddFile(XmlElement file) {
    // Each file has its own allocation, so the pointers in the tables stay valid while this vector
    // grows.
    _files.push_back(std::make_unique<XmlElement>(std::move(file)));
    std::set<std::string> ids;
    ForEachElement(*_files.back(), [&](const XmlElement& element) {
      // A palette replaces an earlier one of the same name as a whole, while style sheets from all
      // the files add up.
      if (element.Name == "palette") _palettes[element.Require("name").Value] = &element;
      if (element.Name == "style") _styles.push_back(&element);
      if (const XmlAttribute* id = element.Find("id")) {
        // The set covers this file alone, so an id may still override one from a file above.
        if (!ids.insert(id->Value).second) id->Place.Fail(fmt::format("the id '{}' is given twice", id->Value));
        _definitions[id->Value] = &element;
      }
    });
  }

  // Attributes are put in from the furthest file to the picture itself, so the nearest value is
  // the one that stays. For a picture that is the root of the source, the last step repeats values
  // that are already there.
  void AddVariants(const XmlElement& picture, std::string_view defaultName, std::vector<Drawing>& drawings) const {
    XmlElement svg{.Name = "svg", .Children = picture.Children, .Place = picture.Place};
    for (const auto& file : _files) {
      Inherit(svg, *file);
    }
    Inherit(svg, picture);
    // Palettes supply parameters and are not part of the drawing.
    std::erase_if(svg.Children, [](const XmlElement& child) { return child.Name == "palette"; });

    std::vector<std::string> variants = SplitWords(svg.ValueOr("data-variants"));
    if (!svg.Find("data-name")) {
      // In hero.svg, a symbol "sword" with the variants "red blue" is named "hero/sword-red" and
      // "hero/sword-blue" once the parameters are filled in.
      svg.Put({"data-name", fmt::format("{}{}", defaultName, variants.empty() ? "" : "-$variant"), picture.Place});
    }
    // A picture without variants is drawn once, with an empty $variant.
    if (variants.empty()) variants.emplace_back();
    for (const std::string& variant : variants) {
      drawings.push_back(MakeDrawing(svg, ParametersOf(svg, picture.ValueOr("id"), variant)));
    }
  }

  static void Inherit(XmlElement& svg, const XmlElement& from) {
    for (const XmlAttribute& attribute : from.Attributes) {
      // An id belongs to its own element and is not passed on; AddVariants hands the picture's id
      // over as a parameter instead.
      if (attribute.Name != "id") svg.Put(attribute);
    }
  }

  // Collects what the $names stand for, with later entries winning: the palettes of data-palette
  // in their order, then the palette named like the variant, then file, id and variant. A palette
  // that is listed must exist, but a variant may do without one and merely set $variant.
  XmlElement ParametersOf(const XmlElement& svg, const std::string& id, const std::string& variant) const {
    XmlElement values;
    for (const std::string& name : SplitWords(svg.ValueOr("data-palette"))) {
      if (!_palettes.contains(name)) svg.Require("data-palette").Place.Fail(fmt::format("no palette '{}'", name));
      Inherit(values, *_palettes.at(name));
    }
    if (_palettes.contains(variant)) Inherit(values, *_palettes.at(variant));
    values.Put({"file", _fileName, svg.Place});
    values.Put({"id", id, svg.Place});
    values.Put({"variant", variant, svg.Place});
    return values;
  }

  // Takes its own copy of the picture, since filling in one variant must not touch the next.
  // Parameters come first because a reference or a colour may be one. Definitions come before
  // colours so that theme names inside them are replaced too. The size comes before the options
  // because data-slice is checked against it.
  Drawing MakeDrawing(XmlElement svg, const XmlElement& values) const {
    FillInParameters(svg, values);
    AddDefinitions(svg, values);
    SpellOutColors(svg, *_theme);

    Drawing drawing{.Name = svg.Require("data-name").Value, .Place = svg.Place};
    ReadGeometry(svg, drawing.Record);
    ReadOptions(svg, drawing);
    svg.Put({"xmlns", "http://www.w3.org/2000/svg"});
    svg.Put({"xmlns:xlink", "http://www.w3.org/1999/xlink"});
    drawing.Svg = svg.Format();
    return drawing;
  }

  // Copies in every style sheet, whatever the drawing refers to and lacks, and whatever that refers to.
  void AddDefinitions(XmlElement& svg, const XmlElement& values) const {
    std::set<std::string> present;
    std::vector<XmlAttribute> wanted;
    const auto note = [&](const XmlElement& element) {
      present.insert(element.ValueOr("id"));
      std::ranges::copy_if(element.Attributes, std::back_inserter(wanted),
                           [](const XmlAttribute& attribute) { return !ReferredId(attribute).empty(); });
    };
    XmlElement definitions{.Name = "defs"};
    const auto add = [&](XmlElement element) {
      // Filled in before it is searched, so that a reference with a parameter in it is followed in
      // its final form.
      FillInParameters(element, values);
      ForEachElement(element, note);
      definitions.Children.push_back(std::move(element));
    };

    ForEachElement(svg, note);
    for (const XmlElement* style : _styles) {
      add(*style);
    }
    while (!wanted.empty()) {
      // A copy, because the entry is removed next and add() may make the list grow.
      const XmlAttribute reference = wanted.back();
      wanted.pop_back();
      const std::string id = ReferredId(reference);
      // Each id is copied in once at most, which also ends a circle of references.
      if (!present.insert(id).second) continue;
      if (!_definitions.contains(id)) reference.Place.Fail(fmt::format("nothing has the id '{}'", id));
      add(*_definitions.at(id));
    }
    svg.Children.insert(svg.Children.begin(), std::move(definitions));
  }

  std::string _fileName;
  std::shared_ptr<const Theme> _theme = std::make_shared<Theme>();
  // The shared files from the top down, then the source. The three tables point into them.
  std::vector<std::unique_ptr<XmlElement>> _files;
  std::map<std::string, const XmlElement*> _definitions;
  std::map<std::string, const XmlElement*> _palettes;
  std::vector<const XmlElement*> _styles;
};

}  // namespace

// Each job has a reader of its own, so the ids and palettes of one source do not leak into
// another.
std::vector<Drawing> ReadDrawings(BakeJob& job) {
  return DrawingReader(job).Read();
}

}  // namespace sprout
