#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/render/FrameBatches.h"
#include "engine/render/Shader.h"

namespace sprout {

// A linked program and where its uniforms are.
struct GlProgram {
  struct Property {
    std::string Name;
    GLenum Type = 0;
    GLint Location = -1;
    // Of a texture.
    int Unit = 0;
  };

  // 0 when it did not compile.
  GLuint Name = 0;
  GLint WorldToClip = -1;
  GLint MainBounds = -1;
  GLint MainTexel = -1;
  GLint Time = -1;
  // What a shader declares, and _MainTex, whose unit is 0.
  std::vector<Property> Properties;
};

// Compiles programs when they are first asked for. What is left at the end goes with the GL context.
class GlPrograms {
 public:
  // For a batch of that many slots, bound to the first units, that needs that shading. One for a mask's shape drops
  // the transparent pixels.
  const GlProgram& Standard(int slotCount, Shading shading, bool forMaskShape = false);
  // Null when the shader does not compile.
  const GlProgram* ForShader(const std::shared_ptr<Shader>& shader, int pass);
  // Frees the programs of shaders that are gone.
  void Sweep();

 private:
  using ShaderPasses = std::map<int, GlProgram>;

  std::map<std::tuple<int, Shading, bool>, GlProgram> _standard;
  std::map<std::weak_ptr<Shader>, ShaderPasses, std::owner_less<>> _custom;
};

}  // namespace sprout
