/*
 * Keeps a shader's source and scans it once for the names of its uniforms, line by line and
 * without GL.
 */
#include "engine/render/Shader.h"

#include <algorithm>
#include <sstream>

namespace sprout {

Shader::Shader(std::string source)
    : _source(std::move(source)),
      _properties{std::string(MainTexture)},
      _readsSpriteBounds(_source.find("MainAt") != std::string::npos) {
  std::istringstream lines(_source);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line.substr(0, line.find(';')));
    std::string word;
    if (!(words >> word) || word != "uniform") continue;
    std::string name;
    // The last word wins, so `uniform float _Strength;`, cut at its semicolon, gives `_Strength`.
    while (words >> word) {
      name = word;
    }
    _properties.push_back(std::move(name));
  }
}

bool Shader::HasProperty(std::string_view name) const {
  return std::ranges::find(_properties, name) != _properties.end();
}

}  // namespace sprout
