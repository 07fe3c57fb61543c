/*
 * Builds GL programs by joining pieces of GLSL: a common vertex stage and common fragment inputs,
 * then either the engine's slot lookup or a custom shader's source. Standard programs are cached
 * by slot count, shading and mask use, custom ones by shader and pass. A program that fails to
 * link stays in the cache under the name 0, so it is tried and logged once. All of it needs a
 * current GL context.
 */
#include "engine/render/gl/GlPrograms.h"

#include <array>

#include "engine/core/Log.h"

namespace sprout {
namespace {

constexpr int BaseVersion = 300;
// The first that allows samplers to be indexed by a variable.
constexpr int IndexingVersion = 320;

// The locations are those of Rasterizer's vertex layout.
constexpr std::string_view VertexSource = R"(
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec2 inRectUv;
layout(location = 3) in vec4 inColor;
layout(location = 4) in vec4 inStyle;
layout(location = 5) in vec3 inEdge;
uniform vec4 WorldToClip;
out vec2 Uv;
out vec2 RectUv;
out vec2 ScreenUv;
out vec4 Tint;
flat out vec4 VertexStyle;
flat out vec3 VertexEdge;

void main() {
  vec2 clip = inPosition * WorldToClip.xy + WorldToClip.zw;
  gl_Position = vec4(clip, 0.0, 1.0);
  Uv = inUv;
  RectUv = inRectUv;
  ScreenUv = clip * 0.5 + 0.5;
  Tint = vec4(inColor.rgb * inColor.a, inColor.a);
  VertexStyle = vec4(inStyle.x * 255.0, inStyle.yzw);
  VertexEdge = vec3(inEdge.xy, inEdge.z * 65535.0);
}
)";

// VertexStyle is the slot, whether it is a distance, the grey amount and whether it is additive.
constexpr std::string_view FragmentInputs = R"(
in vec2 Uv;
in vec2 RectUv;
in vec2 ScreenUv;
in vec4 Tint;
flat in vec4 VertexStyle;
flat in vec3 VertexEdge;
out vec4 FragmentColor;

vec4 SlotTexel();

vec4 Untinted() {
  vec4 texel = SlotTexel();
#if DISTANCES
  float judged = length(vec2(dFdx(texel.r), dFdy(texel.r)));
  float known = VertexEdge.z * 0.7071 * length(vec4(dFdx(Uv), dFdy(Uv)));
  float reach = 0.7 * (VertexEdge.z > 0.0 ? known : judged) + VertexEdge.y + 1e-4;
  float coverage = smoothstep(-reach, reach, texel.r - VertexEdge.x);
  texel = mix(texel, vec4(coverage), VertexStyle.y);
#endif
  return texel;
}

vec4 Standard() {
  return Untinted() * Tint;
}

vec4 Finished(vec4 color) {
#if GREYS
  vec3 grey = vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114)));
  color.rgb = mix(color.rgb, grey, VertexStyle.z);
#endif
#if ADDITIVE
  // Premultiplied light that covers nothing is added, so additive drawing needs no other blend function.
  color.a *= 1.0 - VertexStyle.w;
#endif
  return color;
}
)";

constexpr std::string_view StandardMain = "void main() { FragmentColor = Finished(Standard()); }\n";
// What matters is which pixels survive, not their colour: a discarded one leaves the stencil
// untouched too. It tests the untinted texel, so fading a mask's tint does not change its shape.
constexpr std::string_view MaskShapeMain = R"(
void main() {
  if (Untinted().a < 0.25) discard;
  FragmentColor = vec4(0.0);
}
)";

constexpr std::string_view ShaderHead = R"(
uniform sampler2D _MainTex;
uniform vec4 MainBounds;
uniform vec2 MainTexel;
uniform float Time;
vec4 SlotTexel() { return texture(_MainTex, Uv, MipBias); }
vec4 MainAt(vec2 place) { return texture(_MainTex, mix(MainBounds.xy, MainBounds.zw, clamp(place, 0.0, 1.0)), MipBias); }
vec4 Shade();
void main() { FragmentColor = Finished(Shade()); }
#line 1
)";

// Mesa's software rasteriser pays for both sides of every branch, so for it each slot would cost as much as a whole
// frame. It can index instead, because it shades one triangle at a time; a graphics card may not, and branches well.
bool ShouldIndexSlots() {
  const auto describe = [](GLenum name) { return std::string_view(reinterpret_cast<const char*>(glGetString(name))); };
  // The version matters as well, because the indexing source is compiled as GLSL ES 3.20, which an
  // older context refuses.
  return describe(GL_RENDERER).starts_with("llvmpipe") && describe(GL_VERSION).starts_with("OpenGL ES 3.2");
}

// Writes the SlotTexel that picks a batch's texture by the vertex's slot. Two slots give two `if`
// lines when branching, or the one test `slot < 2` when indexing. The slot 255 of a vertex without
// a texture matches none of them and falls through to white, which leaves just the tint.
std::string SlotSource(int slotCount, bool indexes) {
  std::string body;
  if (indexes) {
    body = fmt::format("  if (slot < {0}) return texture(Slots[min(slot, {0} - 1)], Uv, MipBias);\n", slotCount);
  }
  // Each line has its index written out as a constant, since GLSL ES 3.00 does not let a variable
  // index samplers.
  for (int slot = 0; !indexes && slot < slotCount; ++slot) {
    body += fmt::format("  if (slot == {0}) return texture(Slots[{0}], Uv, MipBias);\n", slot);
  }
  // GLSL has no arrays of size 0, so a batch without textures still declares one sampler. Doubled
  // braces are how fmt writes single ones.
  return fmt::format(R"(
uniform sampler2D Slots[{}];
vec4 SlotTexel() {{
  int slot = int(VertexStyle.x + 0.5);
{}  return vec4(1.0);
}}
)",
                     std::max(slotCount, 1), body);
}

// Appends what the compiler has against the source to `complaints`.
void Attach(GLuint program, GLenum stage, const std::string& source, std::string& complaints) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  std::array<char, 2048> log{};
  // Collected without asking whether compiling worked: a failure also makes the link fail, and
  // Link logs the text only then.
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  complaints += log.data();
  glAttachShader(program, shader);
  // This only marks the shader for deletion; GL keeps it for as long as it is attached to the
  // program.
  glDeleteShader(shader);
}

// A shader's program does all that any vertex may ask.
GlProgram Link(std::string_view title, const std::string& fragmentBody, Shading shading = Shading::All(),
               int version = BaseVersion) {
  // The #version line has to come before all else in a GLSL ES source, and both stages must name
  // the same one.
  const std::string preamble = fmt::format("#version {} es\nprecision highp float;\n", version);
  const GLuint name = glCreateProgram();
  std::string complaints;
  Attach(name, GL_VERTEX_SHADER, fmt::format("{}{}", preamble, VertexSource), complaints);
  // Has to precede FragmentInputs, whose #if lines test these. Shading that is switched off is
  // left out of the program entirely, so it costs nothing per pixel.
  const std::string shadingHead =
      fmt::format("const float MipBias = {:.2f};\n#define DISTANCES {:d}\n#define GREYS {:d}\n#define ADDITIVE {:d}\n",
                  Batch::MipBias, shading.Distances, shading.Greys, shading.Additive);
  Attach(name, GL_FRAGMENT_SHADER, fmt::format("{}{}{}{}", preamble, shadingHead, FragmentInputs, fragmentBody),
         complaints);
  glLinkProgram(name);
  GLint linked = GL_FALSE;
  glGetProgramiv(name, GL_LINK_STATUS, &linked);
  if (!linked) {
    std::array<char, 2048> log{};
    glGetProgramInfoLog(name, log.size(), nullptr, log.data());
    Log::Error("The shader {} does not compile: {}{}", title, complaints, log.data());
    glDeleteProgram(name);
    return {};
  }
  // glUniform1i acts on the program in use, and the callers set their sampler units straight after
  // this.
  glUseProgram(name);
  // A uniform that the program does not use gets the location -1, and GL ignores values set there.
  return {.Name = name,
          .WorldToClip = glGetUniformLocation(name, "WorldToClip"),
          .MainBounds = glGetUniformLocation(name, "MainBounds"),
          .MainTexel = glGetUniformLocation(name, "MainTexel"),
          .Time = glGetUniformLocation(name, "Time")};
}

// Lists the uniforms that are both active in the program and declared by the shader's source. One
// that is declared but not used may be missing, and the engine's own, such as Time, are passed
// over.
void FindProperties(GlProgram& program, const Shader& shader) {
  GLint count = 0;
  glGetProgramiv(program.Name, GL_ACTIVE_UNIFORMS, &count);
  // Unit 0 is kept for _MainTex, so two other textures get 1 and 2 in whatever order GL lists
  // them.
  int nextUnit = 1;
  for (int index = 0; index < count; ++index) {
    std::array<char, 128> name{};
    GLint arraySize = 0;
    GlProgram::Property property;
    glGetActiveUniform(program.Name, index, name.size(), nullptr, &arraySize, &property.Type, name.data());
    property.Name = name.data();
    if (!shader.HasProperty(property.Name)) continue;
    property.Location = glGetUniformLocation(program.Name, name.data());
    if (property.Type == GL_SAMPLER_2D) {
      property.Unit = property.Name == Shader::MainTexture ? 0 : nextUnit++;
      glUniform1i(property.Location, property.Unit);
    }
    program.Properties.push_back(std::move(property));
  }
}

}  // namespace

const GlProgram& GlPrograms::Standard(int slotCount, Shading shading, bool forMaskShape) {
  // Links once for each key. Entries of a std::map do not move when others are added, so
  // references handed out earlier stay good.
  const auto [entry, isNew] = _standard.try_emplace({slotCount, shading, forMaskShape});
  GlProgram& program = entry->second;
  if (isNew) {
    // A single slot leaves nothing to choose, so it keeps to the base version.
    const bool indexes = slotCount > 1 && ShouldIndexSlots();
    const std::string source = SlotSource(slotCount, indexes).append(forMaskShape ? MaskShapeMain : StandardMain);
    program = Link("of the engine", source, shading, indexes ? IndexingVersion : BaseVersion);
    // Slot n reads unit n. Samplers start out at unit 0, so without this all slots would show the
    // first texture.
    for (int slot = 0; slot < slotCount; ++slot) {
      glUniform1i(glGetUniformLocation(program.Name, fmt::format("Slots[{}]", slot).c_str()), slot);
    }
  }
  return program;
}

const GlProgram* GlPrograms::ForShader(const std::shared_ptr<Shader>& shader, int pass) {
  // The key is a weak pointer ordered by owner: it does not keep the shader alive, and it holds
  // its place in the map after the shader is gone.
  const auto [entry, isNew] = _custom[shader].try_emplace(pass);
  GlProgram& program = entry->second;
  if (isNew) {
    // PASS is defined ahead of the source, whose #if lines choose by it. Shading stays at its
    // default of everything, because one program serves whatever batches use the shader.
    program = Link(shader->Location(), fmt::format("#define PASS {}\n{}{}\n", pass, ShaderHead, shader->Source()));
    if (program.Name != 0) FindProperties(program, *shader);
  }
  return program.Name != 0 ? &program : nullptr;
}

void GlPrograms::Sweep() {
  std::erase_if(_custom, [](const auto& entry) {
    if (!entry.first.expired()) return false;
    for (const auto& [pass, program] : entry.second) {
      // A pass that failed to link has the name 0, which GL ignores here.
      glDeleteProgram(program.Name);
    }
    return true;
  });
}

}  // namespace sprout
