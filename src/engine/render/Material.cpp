/*
 * Keeps a shader's named values in one table per type, written through Store and read through
 * Load, and wraps a shader in a new material. The tables are separate, so one name can hold both a
 * float and a colour, and a getter sees only its own type. A name that was never set reads as the
 * getter's fallback and is not added.
 */
#include "engine/render/Material.h"

namespace sprout {
namespace {

template <class Value>
void Store(ShaderValues::Table<Value>& table, std::string_view name, Value value) {
  // The lookup compares the string_view directly, which std::less<> in the table's type allows, so
  // a std::string is built only for a new name.
  if (const auto found = table.find(name); found != table.end()) {
    found->second = std::move(value);
  } else {
    table.emplace(name, std::move(value));
  }
}

template <class Value>
Value Load(const ShaderValues::Table<Value>& table, std::string_view name, Value fallback) {
  const auto found = table.find(name);
  return found == table.end() ? fallback : found->second;
}

}  // namespace

void ShaderValues::SetFloat(std::string_view name, float value) {
  Store(Floats, name, value);
}

void ShaderValues::SetVector(std::string_view name, Vec4 value) {
  Store(Vectors, name, value);
}

void ShaderValues::SetColor(std::string_view name, Color value) {
  Store(Colors, name, value);
}

void ShaderValues::SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
  Store(Textures, name, std::move(value));
}

float ShaderValues::GetFloat(std::string_view name) const {
  return Load(Floats, name, 0.0f);
}

Vec4 ShaderValues::GetVector(std::string_view name) const {
  return Load(Vectors, name, Vec4(0));
}

Color ShaderValues::GetColor(std::string_view name) const {
  return Load(Colors, name, Color::Clear());
}

std::shared_ptr<Texture> ShaderValues::GetTexture(std::string_view name) const {
  return Load(Textures, name, std::shared_ptr<Texture>());
}

std::shared_ptr<Material> Material::Create(std::shared_ptr<sprout::Shader> shader) {
  auto material = std::make_shared<Material>();
  material->Shader = std::move(shader);
  return material;
}

}  // namespace sprout
