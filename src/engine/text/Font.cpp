/*
 * Loads a baked font by taking two names off the front of the file and giving the remaining bytes
 * to a FontFace. The names become links to other fonts, which the search for a character then
 * follows.
 */
#include "engine/text/Font.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/assets/AssetSource.h"
#include "engine/assets/Package.h"
#include "engine/text/MappedFile.h"

namespace sprout {
namespace {

std::string_view TakeLine(std::string_view& text) {
  const size_t end = text.find('\n');
  if (end == std::string_view::npos) throw std::runtime_error("the font's header is damaged");
  const std::string_view line = text.substr(0, end);
  text.remove_prefix(end + 1);
  return line;
}

}  // namespace

std::string FontHeader::Format() const {
  return fmt::format("{}\n{}\n", Bold, Fallback);
}

FontHeader FontHeader::Take(std::string_view& file) {
  FontHeader header;
  header.Bold = TakeLine(file);
  header.Fallback = TakeLine(file);
  return header;
}

std::shared_ptr<Asset> Font::Load(const AssetSource& source) {
  // The face reads straight from the mapping, so it is given the file as its owner.
  const auto file = std::make_shared<MappedFile>(source.File());
  std::string_view bytes = file->Bytes();
  const FontHeader header = FontHeader::Take(bytes);
  const auto other = [&](const std::string& name) {
    return name.empty() ? nullptr : source.GetPackage().Require<Font>(name);
  };
  return std::make_shared<Font>(std::make_shared<FontFace>(bytes, file), other(header.Bold), other(header.Fallback));
}

// The result refers to a font's own pointer, so it must not outlive that font.
Font::Choice Font::Choose(char32_t code, bool bold) const {
  if (bold && _bold) {
    // Passing false keeps the bold font from turning to a bold of its own; its fallbacks are still
    // searched.
    const Choice choice = _bold->Choose(code, false);
    if (choice.Found) return choice;
  }
  if (_face->Has(code)) return {_face, true};
  return _fallback ? _fallback->Choose(code, bold) : Choice{_face, false};
}

}  // namespace sprout
