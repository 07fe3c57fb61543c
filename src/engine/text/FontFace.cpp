/*
 * Opens a typeface in memory with FreeType and serves its measures and outlines, all divided by
 * the units per em. Measures are kept after the first request, while outlines are cut into edges
 * anew each time. FreeType loads each glyph into the same slot of the face, so what is read from
 * there must be used before the next load.
 */
#include "engine/text/FontFace.h"

#include <stdexcept>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

namespace sprout {
namespace {

// Turns FreeType's walk along an outline into straight edges.
class Flattener {
 public:
  Flattener(float unitsPerEm, float tolerance) : _unitsPerEm(unitsPerEm), _tolerance(tolerance) {}

  std::vector<OutlineEdge> Run(FT_Outline& outline) {
    // The members left out are zero, so points arrive unshifted and unscaled. Each callback
    // returns 0 to let the walk go on.
    const FT_Outline_Funcs steps{.move_to = Move, .line_to = Line, .conic_to = Conic, .cubic_to = Cubic};
    FT_Outline_Decompose(&outline, &steps, this);
    return std::move(_edges);
  }

 private:
  static int Move(const FT_Vector* to, void* context) {
    auto& self = *static_cast<Flattener*>(context);
    self._pen = self.InEms(to);
    return 0;
  }

  static int Line(const FT_Vector* to, void* context) {
    auto& self = *static_cast<Flattener*>(context);
    self.AddEdge(self.InEms(to));
    return 0;
  }

  static int Conic(const FT_Vector* control, const FT_Vector* to, void* context) {
    auto& self = *static_cast<Flattener*>(context);
    const Vec2 middle = self.InEms(control);
    const Vec2 end = self.InEms(to);
    // A quadratic curve is the cubic whose controls lie two thirds of the way to its one control.
    // With ends at 0 and the control at 3, both land on 2, and the middle is 1.5 either way.
    self.AddCurve(Lerp(self._pen, middle, 2.0f / 3), Lerp(end, middle, 2.0f / 3), end);
    return 0;
  }

  static int Cubic(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* context) {
    auto& self = *static_cast<Flattener*>(context);
    self.AddCurve(self.InEms(first), self.InEms(second), self.InEms(to));
    return 0;
  }

  Vec2 InEms(const FT_Vector* point) const { return Vec2(point->x, point->y) / _unitsPerEm; }

  void AddEdge(Vec2 to) {
    // Skips edges without length, as when a contour is closed at a point already reached.
    if (to != _pen) _edges.push_back({_pen, to});
    _pen = to;
  }

  void AddCurve(Vec2 first, Vec2 second, Vec2 end) {
    // Copied because AddEdge moves the pen while the formula still needs the start.
    const Vec2 start = _pen;
    // Wang's bound on the number of equal steps that keep a cubic curve within the tolerance.
    const float bend = std::max(glm::length(start - 2.0f * first + second), glm::length(first - 2.0f * second + end));
    // A bend of 0.03 at a tolerance of 0.001 gives the root of 22.5, about 4.7, hence 5 steps. A
    // straight curve gives 0 and becomes the single edge below.
    const int steps = int(std::ceil(std::sqrt(0.75f * bend / _tolerance)));
    for (int step = 1; step < steps; ++step) {
      const float t = float(step) / float(steps);
      const float u = 1 - t;
      AddEdge(u * u * u * start + 3 * u * u * t * first + 3 * u * t * t * second + t * t * t * end);
    }
    AddEdge(end);
  }

  float _unitsPerEm;
  float _tolerance;
  Vec2 _pen{0};
  std::vector<OutlineEdge> _edges;
};

}  // namespace

// Each face has a library of its own, so that faces share no state and may outlive everything else.
struct FontFace::Handles {
  FT_Library Library = nullptr;
  FT_Face Face = nullptr;

  // Closing the library also frees the face opened from it.
  ~Handles() { FT_Done_FreeType(Library); }

  bool Open(std::string_view file, int index) {
    const auto* bytes = reinterpret_cast<const FT_Byte*>(file.data());
    return FT_Init_FreeType(&Library) == 0 &&
           FT_New_Memory_Face(Library, bytes, FT_Long(file.size()), index, &Face) == 0 && FT_IS_SCALABLE(Face);
  }

  // Unscaled loading gives font units and needs no pixel size to be set.
  bool Load(uint32_t glyphIndex) const { return FT_Load_Glyph(Face, glyphIndex, FT_LOAD_NO_SCALE) == 0; }
};

FontFace::FontFace(std::string_view file, std::shared_ptr<const void> owner)
    : _file(file), _owner(std::move(owner)), _handles(std::make_unique<Handles>()) {
  if (!_handles->Open(file, 0)) throw std::runtime_error("the file is not a scalable font");
}

// Defined here, where Handles is complete. Members go in reverse order, so FreeType is closed
// before the owner lets go of the bytes.
FontFace::~FontFace() = default;

std::optional<int> FontFace::FindFamily(std::string_view file, std::string_view family) {
  for (int index = 0;; ++index) {
    Handles handles;
    if (!handles.Open(file, index)) return std::nullopt;
    if (handles.Face->family_name && handles.Face->family_name == family) return index;
    // The number of faces is known only once one has been opened.
    if (index + 1 >= handles.Face->num_faces) return std::nullopt;
  }
}

bool FontFace::Has(char32_t code) const {
  return FT_Get_Char_Index(_handles->Face, code) != 0;
}

const GlyphMetrics& FontFace::Metrics(char32_t code) const {
  const uint32_t index = FT_Get_Char_Index(_handles->Face, code);
  // Keyed by glyph, so all characters that the face lacks share entry 0. A glyph that fails to
  // load keeps its zero measures and is not tried again.
  const auto [entry, isNew] = _metrics.try_emplace(index, GlyphMetrics{.Index = index});
  GlyphMetrics& metrics = entry->second;
  if (isNew && _handles->Load(index)) {
    const FT_Glyph_Metrics& loaded = _handles->Face->glyph->metrics;
    const float unitsPerEm = _handles->Face->units_per_EM;
    metrics.Advance = float(loaded.horiAdvance) / unitsPerEm;
    // The bearing is the top of the ink: at 700 with a height of 900 and 1000 units per em, the
    // ink runs from -0.2 to 0.7.
    metrics.Ink.Min = Vec2(loaded.horiBearingX, loaded.horiBearingY - loaded.height) / unitsPerEm;
    metrics.Ink.Max = Vec2(loaded.horiBearingX + loaded.width, loaded.horiBearingY) / unitsPerEm;
  }
  return metrics;
}

std::vector<OutlineEdge> FontFace::Outline(uint32_t glyphIndex, float tolerance) const {
  if (!_handles->Load(glyphIndex)) return {};
  return Flattener(_handles->Face->units_per_EM, tolerance).Run(_handles->Face->glyph->outline);
}

}  // namespace sprout
