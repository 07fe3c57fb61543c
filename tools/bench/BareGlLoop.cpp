/*
 * Draws a captured frame again with direct GL calls and races it against the engine. The
 * constructor does the lasting work: it builds the program, the textures, the framebuffer and the
 * vertex layout, and copies the geometry, so later engine frames do not change what is drawn.
 * DrawFrame then repeats only the vertex upload and the draw, and RaceEngine times the two sides
 * in turn. A GL context must be current from construction on.
 */
#include "bench/BareGlLoop.h"

#include <chrono>
#include <cstddef>

#include <GLES3/gl3.h>

#include "engine/render/Renderer.h"

namespace sprout {
namespace {

// The version directive has to open the source, so no line break may come before it. The three
// locations must match the describe calls in the constructor.
constexpr const char* VertexSource = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
out vec2 uv;
out vec4 color;
void main() { gl_Position = vec4(position, 0.0, 1.0); uv = inUv; color = inColor; })";

constexpr const char* FragmentSource = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() { result = texture(picture, uv) * color; })";

GLuint CreateProgram() {
  const GLuint program = glCreateProgram();
  for (const auto& [stage, source] :
       {std::pair(GL_VERTEX_SHADER, VertexSource), {GL_FRAGMENT_SHADER, FragmentSource}}) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
  }
  glLinkProgram(program);
  return program;
}

GLuint CreateTexture(glm::ivec2 size, const void* pixels) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  // The default filter expects mipmaps; with this single level the texture would be incomplete and
  // could not be sampled properly.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  return texture;
}

}  // namespace

BareGlLoop::BareGlLoop(const FrameBatches& frame, const Texture& texture, glm::ivec2 size)
    : _indices(frame.Indices),
      _size(size),
      _program(CreateProgram()),
      _texture(CreateTexture(texture.Size(), texture.Bytes().data())) {
  for (const DeviceVertex& vertex : frame.Vertices) {
    // Scales positions measured from the centre to clip space: in a view 1000 wide, 500 becomes 1.
    _vertices.push_back({vertex.Position * 2.0f / CameraView::Unmoved().Size, vertex.Uv, vertex.Color});
  }
  glGenFramebuffers(1, &_framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, CreateTexture(size, nullptr), 0);

  glGenVertexArrays(1, &_layout);
  glGenBuffers(1, &_vertexBuffer);
  glGenBuffers(1, &_indexBuffer);
  glBindVertexArray(_layout);
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  // The vertex array remembers this binding, so it must be bound first; DrawFrame then gets the
  // indices along with the layout.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(std::span(_indices).size_bytes()), _indices.data(), GL_STATIC_DRAW);
  const auto describe = [](GLuint location, int count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    // Each attribute records the array buffer bound at this moment. Bytes are normalised, so a
    // colour value of 255 reaches the shader as 1.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(BareVertex), reinterpret_cast<void*>(offset));
  };
  describe(0, 2, GL_FLOAT, offsetof(BareVertex, Position));
  describe(1, 2, GL_FLOAT, offsetof(BareVertex, Uv));
  describe(2, 4, GL_UNSIGNED_BYTE, offsetof(BareVertex, Color));
}

void BareGlLoop::DrawFrame() const {
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glViewport(0, 0, _size.x, _size.y);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_BLEND);
  // Adds the source colour unscaled, which suits colours already multiplied by their alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(_program);
  // The sampler uniform is never set and keeps its initial 0, so the picture must be on unit 0.
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, _texture);
  glBindVertexArray(_layout);
  // The vertex array does not hold this binding, and the upload needs it.
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(std::span(_vertices).size_bytes()), _vertices.data(), GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, GLsizei(_indices.size()), GL_UNSIGNED_INT, nullptr);
  // Waits for the drawing itself, so that the time covers more than the queuing of commands.
  glFinish();
}

void BareGlLoop::RaceEngine(benchmark::State& state, const std::function<void()>& runFrame) const {
  using Stopwatch = std::chrono::steady_clock;
  std::chrono::duration<double, std::milli> engineTime{}, bareTime{};
  for (auto _ : state) {
    const auto start = Stopwatch::now();
    runFrame();
    Renderer::Get().Rasterize();
    // One reading ends the engine's turn and starts the bare one.
    const auto between = Stopwatch::now();
    DrawFrame();
    engineTime += between - start;
    bareTime += Stopwatch::now() - between;
  }
  // The sums are divided by the iterations: 300 ms over 100 of them shows as 3. The ratio needs no
  // such step.
  state.counters["engine_ms"] = {engineTime.count(), benchmark::Counter::kAvgIterations};
  state.counters["bare_ms"] = {bareTime.count(), benchmark::Counter::kAvgIterations};
  state.counters["ratio"] = engineTime / bareTime;
  state.counters["draw_calls"] = Renderer::Get().DrawCalls();
}

}  // namespace sprout
