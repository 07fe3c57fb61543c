#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/text/FontFace.h"

namespace sprout {

class AssetSource;

// What a baked font file says, one item to a line, before the typeface's own bytes.
struct FontHeader {
  // The names of other fonts, or empty.
  std::string Bold;
  std::string Fallback;

  std::string Format() const;
  // Takes the header off the front of `file`. Throws std::runtime_error when it is damaged.
  static FontHeader Take(std::string_view& file);
};

// A typeface, with the font that stands for it in bold and the one that supplies the characters it lacks.
class Font : public Asset {
 public:
  static constexpr std::string_view Extension = ".font";

  // A face, and whether it really has the character asked for.
  struct Choice {
    const std::shared_ptr<const FontFace>& Face;
    bool Found;
  };

  Font(std::shared_ptr<const FontFace> face, std::shared_ptr<const Font> bold, std::shared_ptr<const Font> fallback)
      : _face(std::move(face)), _bold(std::move(bold)), _fallback(std::move(fallback)) {}

  static std::shared_ptr<Asset> Load(const AssetSource& source);

  const FontFace& Face() const { return *_face; }
  // The first face along the chain that has the character; the last one when none has.
  Choice Choose(char32_t code, bool bold) const;

 private:
  std::shared_ptr<const FontFace> _face;
  std::shared_ptr<const Font> _bold;
  std::shared_ptr<const Font> _fallback;
};

}  // namespace sprout
