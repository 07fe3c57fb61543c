#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/fields/Fields.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace sprout {

// How what is drawn combines with what is there.
enum class Blending { Normal, Additive, Multiply, Screen, Replace };
ENUM_NAMES(Blending, Normal, Additive, Multiply, Screen, Replace)

// Named values for a shader. Setting one that is already there allocates nothing.
struct ShaderValues {
  template <class Value>
  using Table = std::map<std::string, Value, std::less<>>;

  void SetFloat(std::string_view name, float value);
  void SetVector(std::string_view name, Vec4 value);
  void SetColor(std::string_view name, Color value);
  void SetTexture(std::string_view name, std::shared_ptr<Texture> value);
  // What is not set is zero or null.
  float GetFloat(std::string_view name) const;
  Vec4 GetVector(std::string_view name) const;
  Color GetColor(std::string_view name) const;
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;

  Table<float> Floats;
  Table<Vec4> Vectors;
  Table<Color> Colors;
  Table<std::shared_ptr<Texture>> Textures;

  FIELDS(ShaderValues, Floats, Vectors, Colors, Textures)
};

// A shader with values for its properties, and a way of blending. A loaded one is shared by all who use it: change a
// Copy, or the graphic's own ShaderValues.
class Material : public Asset, public ShaderValues {
 public:
  static std::shared_ptr<Material> Create(std::shared_ptr<sprout::Shader> shader);
  std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

  bool HasProperty(std::string_view name) const { return Shader && Shader->HasProperty(name); }

  // With none it draws the standard way.
  std::shared_ptr<sprout::Shader> Shader;
  Blending Blend = Blending::Normal;

  FIELDS_DERIVED(Material, ShaderValues, Shader, Blend)
};

}  // namespace sprout
