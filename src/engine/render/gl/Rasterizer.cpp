/*
 * Turns a frame's batches into pixels with OpenGL ES. Drawing and capturing both go through
 * BeginFrame, which uploads the frame's geometry once and draws the groups that have target
 * textures, so the screen's groups can then show them. If a screen group's camera has a post pass
 * on, drawing goes to a borrowed texture, and the picture is copied to the real surface after the
 * last such group. Colours stay premultiplied by alpha all the way, which decides the blend
 * factors, the clear colours and what a capture must undo.
 */
#include "engine/render/gl/Rasterizer.h"

#include <cstddef>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/host/Window.h"
#include "engine/render/PostPass.h"

namespace sprout {
namespace {

// Counted in calls of BeginFrame, so captures age the spares too. One last lent at count 10
// survives count 18 and goes at 19.
constexpr int FramesToKeepSpares = 8;
constexpr GLuint AllBits = 0xFF;
constexpr Rect WholeTexture{{0, 0}, {1, 1}};

using ValueSources = std::array<const ShaderValues*, 3>;

// From the first source that has it.
std::optional<Vec4> FindNumbers(const ValueSources& sources, std::string_view name) {
  // An earlier source hides a later one, and within a source a float hides a vector, which hides a
  // colour of the same name. A float fills all four components, so it suits a uniform of any size.
  for (const ShaderValues* source : sources) {
    if (!source) continue;
    if (source->Floats.contains(name)) return Vec4(source->GetFloat(name));
    if (source->Vectors.contains(name)) return source->GetVector(name);
    if (source->Colors.contains(name)) {
      const Color color = source->GetColor(name);
      return Vec4(color.r, color.g, color.b, color.a);
    }
  }
  return std::nullopt;
}

std::shared_ptr<Texture> FindTexture(const ValueSources& sources, std::string_view name) {
  for (const ShaderValues* source : sources) {
    // A source that is null, or gives a null texture, lets the next one answer.
    if (auto texture = source ? source->GetTexture(name) : nullptr) return texture;
  }
  return nullptr;
}

void SetNumbers(const GlProgram::Property& property, Vec4 value) {
  // glUniform calls must match the declared type, so the size comes from the program and surplus
  // components are dropped. Other types set nothing.
  switch (property.Type) {
    case GL_FLOAT:
      return glUniform1f(property.Location, value.x);
    case GL_FLOAT_VEC2:
      return glUniform2f(property.Location, value.x, value.y);
    case GL_FLOAT_VEC3:
      return glUniform3f(property.Location, value.x, value.y, value.z);
    case GL_FLOAT_VEC4:
      return glUniform4f(property.Location, value.x, value.y, value.z, value.w);
  }
}

void ApplyBlending(Blending blending) {
  if (blending == Blending::Replace) return glDisable(GL_BLEND);
  glEnable(GL_BLEND);
  // Source colours already contain their alpha, so the usual source factor is one. Multiply adds
  // source times target to target times (1 - alpha): half transparent white, stored as 0.5, over
  // 0.8 gives 0.4 + 0.4 = 0.8, unchanged. Alpha builds up in the same way in every mode that
  // blends.
  glBlendFuncSeparate(blending == Blending::Multiply ? GL_DST_COLOR : GL_ONE,
                      blending == Blending::Screen ? GL_ONE_MINUS_SRC_COLOR : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                      GL_ONE_MINUS_SRC_ALPHA);
}

void ApplyStencil(StencilUse use) {
  // A batch that writes stencil bits draws only a mask, so its colours are held back.
  const bool drawsColor = use.WrittenBits == 0;
  glColorMask(drawsColor, drawsColor, drawsColor, drawsColor);
  if (use == StencilUse{}) return glDisable(GL_STENCIL_TEST);
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(use.MustDiffer ? GL_NOTEQUAL : GL_EQUAL, use.Expected, use.TestedBits);
  glStencilMask(use.WrittenBits);
  // GL_REPLACE writes the same reference value that the test uses, limited to the written bits.
  // With Expected 3, TestedBits 1, WrittenBits 2 and an equality test, a pixel holding 1 passes on
  // its low bit and becomes 3.
  glStencilOp(GL_KEEP, GL_KEEP, drawsColor ? GL_KEEP : GL_REPLACE);
}

bool HasPassOn(const BatchGroup& group) {
  return group.Camera && std::ranges::any_of(group.Camera->Passes(), &PostPass::IsOn);
}

Rgba Unpremultiplied(Rgba pixel) {
  // Alpha 0 would divide by zero, and alpha 255 changes nothing.
  if (pixel.a == 0 || pixel.a == 255) return pixel;
  // Adding half the divisor rounds to the nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
  // The cap is for channels greater than their alpha, since 200 at alpha 100 would give 510 and
  // wrap around in a byte.
  const auto divide = [&](int channel) { return uint8_t(std::min((channel * 255 + pixel.a / 2) / pixel.a, 255)); };
  return {divide(pixel.r), divide(pixel.g), divide(pixel.b), pixel.a};
}

Picture Opaque(Picture picture) {
  for (Rgba& pixel : picture.Pixels()) {
    // The colours aren't divided first, so the result looks as it would over black.
    pixel.a = 255;
  }
  return picture;
}

}  // namespace

// Lends one post pass the rasteriser.
class Rasterizer::PassContext final : public PostContext {
 public:
  PassContext(Rasterizer& owner, std::shared_ptr<Texture> frame) : _owner(owner), _frame(std::move(frame)) {}

  const std::shared_ptr<Texture>& Frame() const override { return _frame; }
  std::shared_ptr<Texture> Temporary(glm::ivec2 size) override { return _owner.Borrow(size); }

  void Blit(const std::shared_ptr<Texture>& source, const std::shared_ptr<Texture>& target, const Material* material,
            int pass) override {
    if (!target || !target->IsTarget()) throw std::invalid_argument("a blit can draw only into a target texture");
    // GL can't reliably sample a texture while drawing into it, so a blit onto itself goes through
    // a temporary one and is then copied back without the material.
    if (source != target) return _owner.Blit(source, Whole(target), material, pass);
    const std::shared_ptr<Texture> between = Temporary(target->Size());
    _owner.Blit(source, Whole(between), material, pass);
    _owner.Blit(between, Whole(target), nullptr, 0);
  }

 private:
  Rasterizer& _owner;
  std::shared_ptr<Texture> _frame;
};

// It makes GL calls from the start, so a GL context must be current by then.
Rasterizer::Rasterizer(const ShaderValues& globals)
    : _globals(globals),
      _isOffscreen(Window::Get().IsOffscreen()),
      _frameGeometry(CreateGeometry()),
      _quad(CreateGeometry()) {
  // GL starts with dithering on, which may alter the stored colours.
  glDisable(GL_DITHER);
  const auto corner = [](Vec2 uv) {
    // Texture coordinates from 0 to 1 become clip coordinates from -1 to 1, so (1, 0) lands at (1,
    // -1). Blit therefore needs no scale or offset.
    return DeviceVertex{.Position = uv * 2.0f - 1.0f, .Uv = uv, .RectUv = uv, .Color = {255, 255, 255, 255}, .Slot = 0};
  };
  Fill(_quad, std::array{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})},
       std::array<uint32_t, 6>{0, 1, 2, 2, 3, 0});
}

Rasterizer::Geometry Rasterizer::CreateGeometry() {
  Geometry geometry;
  glGenVertexArrays(1, &geometry.Layout);
  glGenBuffers(1, &geometry.Vertices);
  glGenBuffers(1, &geometry.Indices);
  glBindVertexArray(geometry.Layout);
  glBindBuffer(GL_ARRAY_BUFFER, geometry.Vertices);
  // The vertex array remembers this binding, so whoever binds the layout has the indices too. It
  // must be bound before this line.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, geometry.Indices);
  GLuint location = 0;
  const auto describe = [&location](int count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    // Integers are normalised: a colour byte of 255 arrives in the shader as 1, and a slot byte of
    // 1 as 1/255. Locations count up from 0, so the order of the calls below must match the
    // shaders' attributes.
    glVertexAttribPointer(location++, count, type, type != GL_FLOAT, sizeof(DeviceVertex),
                          reinterpret_cast<const void*>(offset));
  };
  describe(2, GL_FLOAT, offsetof(DeviceVertex, Position));
  describe(2, GL_FLOAT, offsetof(DeviceVertex, Uv));
  describe(2, GL_FLOAT, offsetof(DeviceVertex, RectUv));
  describe(4, GL_UNSIGNED_BYTE, offsetof(DeviceVertex, Color));
  describe(4, GL_UNSIGNED_BYTE, offsetof(DeviceVertex, Slot));
  describe(3, GL_UNSIGNED_SHORT, offsetof(DeviceVertex, Edge));
  return geometry;
}

void Rasterizer::Fill(const Geometry& geometry, std::span<const DeviceVertex> vertices,
                      std::span<const uint32_t> indices) {
  glBindVertexArray(geometry.Layout);
  glBindBuffer(GL_ARRAY_BUFFER, geometry.Vertices);
  // This replaces the whole buffer, so batches can be drawn only from the frame that was filled in
  // last.
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), GL_STREAM_DRAW);
}

void Rasterizer::DrawWindow(const FrameBatches& frame, Color barColor) {
  // A null target means the window itself.
  DrawWithBars(frame, _isOffscreen ? Borrow(Screen::Get().WindowPixels()) : nullptr, barColor);
  // With no swap to do it, nothing else would make the driver draw.
  if (_isOffscreen) glFinish();
}

// Draws the whole frame again, with bars and developer GUI, so post passes run again too.
Picture Rasterizer::CaptureWindow(const FrameBatches& frame, Color barColor) {
  const std::shared_ptr<Texture> target = Borrow(Screen::Get().WindowPixels());
  DrawWithBars(frame, target, barColor);
  return Opaque(_textures.Read(target));
}

Picture Rasterizer::CaptureScreen(const FrameBatches& frame) {
  const std::shared_ptr<Texture> target = Borrow(Screen::Get().Viewport().Size());
  BeginFrame(frame);
  // The texture is only as large as the viewport, so there is no room for bars.
  DrawScreen(frame, Whole(target), /*withDeveloperGui=*/false);
  return Opaque(_textures.Read(target));
}

// Only groups with targets are drawn here. Alpha is kept, unlike in the other captures, so the
// colours are divided by it.
Picture Rasterizer::CaptureTarget(const FrameBatches& frame, const std::shared_ptr<Texture>& target) {
  BeginFrame(frame);
  Picture picture = _textures.Read(target);
  std::ranges::transform(picture.Pixels(), picture.Pixels().begin(), Unpremultiplied);
  return picture;
}

void Rasterizer::BeginFrame(const FrameBatches& frame) {
  ++_framesDrawn;
  // Goes before the sweep, so that the GL copies of dropped spares are freed in the same call.
  std::erase_if(_spares, [this](const Spare& spare) { return _framesDrawn - spare.LastUse > FramesToKeepSpares; });
  _textures.Sweep();
  _programs.Sweep();
  Fill(_frameGeometry, frame.Vertices, frame.Indices);
  for (const BatchGroup& group : frame.Groups) {
    if (!group.Target) continue;
    // Each group clears its target before drawing, so it doesn't add to what an earlier group left
    // there.
    Clear(Whole(group.Target), group.Camera ? group.Camera->Background() : Color::Clear(), frame.UsesStencil);
    DrawGroup(frame, group, Whole(group.Target));
    RunPasses(group, group.Target);
  }
}

void Rasterizer::DrawWithBars(const FrameBatches& frame, const std::shared_ptr<Texture>& target, Color barColor) {
  BeginFrame(frame);
  const Rect window{Vec2(0), Screen::Get().WindowPixels()};
  const Rect viewport = Screen::Get().Viewport();
  // The bars are what remains of this colour around the viewport, which DrawScreen then clears for
  // itself.
  if (viewport != window) Clear({target, window}, barColor, /*needsStencil=*/false);
  DrawScreen(frame, {target, viewport}, /*withDeveloperGui=*/true);
}

void Rasterizer::DrawScreen(const FrameBatches& frame, const Surface& surface, bool withDeveloperGui) {
  const BatchGroup* lastWithPass = nullptr;
  for (const BatchGroup& group : frame.Groups) {
    if (!group.Target && HasPassOn(group)) lastWithPass = &group;
  }
  // A pass must read what was drawn, so as far as the last one everything goes to a texture.
  Surface current = lastWithPass ? Whole(Borrow(surface.Area.Size())) : surface;
  // Lays the background over black and makes it opaque: a red of 0.8 at alpha 0.5 becomes 0.4 at
  // alpha 1.
  const Color background = (frame.Background * frame.Background.a).WithAlpha(1);
  // Groups after the last pass draw straight onto the surface. The copy brings only colours, so
  // the surface's stencil must be cleared here.
  if (lastWithPass) Clear(surface, background, frame.UsesStencil);
  Clear(current, background, frame.UsesStencil);

  for (const BatchGroup& group : frame.Groups) {
    if (group.Target || (group.IsDeveloperGui && !withDeveloperGui)) continue;
    DrawGroup(frame, group, current);
    // The targets differ only while drawing goes to the borrowed texture. A pass sees everything
    // drawn so far, earlier groups included.
    if (current.Target != surface.Target) RunPasses(group, current.Target);
    if (&group == lastWithPass) {
      Blit(current.Target, surface, nullptr, 0);
      current = surface;
    }
  }
}

void Rasterizer::Select(const Surface& surface, bool needsStencil) {
  _textures.DrawInto(surface.Target, needsStencil);
  glViewport(int(surface.Area.Min.x), int(surface.Area.Min.y), int(surface.Area.Width()), int(surface.Area.Height()));
  // Undoes what the last batch left. A mask shape turns colour writing off, and both glClear and
  // later draws would obey that.
  ApplyStencil({});
}

void Rasterizer::Clear(const Surface& surface, Color color, bool needsStencil) {
  Select(surface, needsStencil);
  // glClear ignores the viewport but obeys the scissor, so this is what keeps the clear inside the
  // area.
  glEnable(GL_SCISSOR_TEST);
  glScissor(int(surface.Area.Min.x), int(surface.Area.Min.y), int(surface.Area.Width()), int(surface.Area.Height()));
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  // glClear obeys the stencil mask too, and a batch may have narrowed it.
  glStencilMask(AllBits);
  glClear(GL_COLOR_BUFFER_BIT | (needsStencil ? GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : 0));
  glDisable(GL_SCISSOR_TEST);
}

void Rasterizer::DrawGroup(const FrameBatches& frame, const BatchGroup& group, const Surface& surface) {
  if (group.BatchCount == 0) return;
  // Passes and blits between groups change the framebuffer and viewport, so they are set again for
  // each group.
  Select(surface);
  glBindVertexArray(_frameGeometry.Layout);
  // The scale goes in the first two components and the offset in the last two. With zoom 1, a view
  // 1600 wide and its centre at 800, the scale is 0.00125 and the offset -1, so x = 1600 maps to 2
  // - 1 = 1, the right edge.
  const Vec2 scale = 2 * group.View.Zoom / group.View.Size;
  for (const Batch& batch : std::span(frame.Batches).subspan(group.FirstBatch, group.BatchCount)) {
    UseProgram(batch, batch.State.Material.get(), 0, Vec4(scale, -group.View.Center * scale));
    ApplyBlending(batch.State.Blend);
    ApplyStencil(batch.State.Stencil);
    // FirstIndex counts indices, but GL wants bytes: index 6 is at byte 24.
    glDrawElements(GL_TRIANGLES, GLsizei(batch.IndexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(batch.FirstIndex * sizeof(uint32_t)));
  }
}

void Rasterizer::RunPasses(const BatchGroup& group, const std::shared_ptr<Texture>& target) {
  // By index, because a pass may remove itself.
  for (size_t index = 0; group.Camera && index < group.Camera->Passes().size(); ++index) {
    // Held by a pointer of its own, so a pass that removes itself lives until its run ends.
    const std::shared_ptr<PostPass> pass = group.Camera->Passes()[index];
    PassContext context(*this, target);
    if (pass->IsOn()) Guarded("a post pass", [&] { pass->Run(context); });
  }
}

void Rasterizer::Blit(const std::shared_ptr<Texture>& source, const Surface& surface, const Material* material,
                      int pass) {
  // Comes before the textures are bound, because GlTextures gives white for the texture being
  // drawn into. The source must therefore not be the surface's target.
  Select(surface);
  UseProgram({.Textures = {source}, .TextureCount = 1, .SlotCount = 1, .UvBounds = WholeTexture}, material, pass,
             {1, 1, 0, 0});
  // Alpha is copied as it is, not blended with what the surface held.
  ApplyBlending(Blending::Replace);
  glBindVertexArray(_quad.Layout);
  glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
}

void Rasterizer::UseProgram(const Batch& batch, const Material* material, int pass, Vec4 worldToClip) {
  const GlProgram* custom = material && material->Shader ? _programs.ForShader(material->Shader, pass) : nullptr;
  const bool isMaskShape = batch.State.Stencil.WrittenBits != 0;
  const GlProgram& program = custom ? *custom : _programs.Standard(batch.SlotCount, batch.Needs, isMaskShape);
  // glUniform calls affect the program in use, so this goes before all of them.
  glUseProgram(program.Name);
  glUniform4fv(program.WorldToClip, 1, &worldToClip.x);
  // A custom shader gets its textures by property name, a standard one by slot.
  if (custom) return SetProperties(program, batch, *material);
  for (int slot = 0; slot < batch.SlotCount; ++slot) {
    _textures.Bind(slot, batch.Textures[slot], batch.FullSizeOnly[slot]);
  }
}

void Rasterizer::SetProperties(const GlProgram& program, const Batch& batch, const Material& material) {
  // A batch's own values override the material's, which override the globals.
  const ValueSources sources{batch.State.OwnValues.get(), &material, &_globals};
  const std::shared_ptr<Texture> replacement = FindTexture(sources, Shader::MainTexture);
  const std::shared_ptr<Texture>& main = replacement ? replacement : batch.Textures[0];
  // UvBounds belong to the batch's own texture, so a replacement is used whole.
  const Rect bounds = replacement ? WholeTexture : batch.UvBounds;
  // The size of one texel in texture coordinates, such as 1/256 for a width of 256. Null is drawn
  // as a single white pixel, hence 1.
  const Vec2 texel = main ? 1.0f / Vec2(main->Size()) : Vec2(1);
  glUniform4f(program.MainBounds, bounds.Min.x, bounds.Min.y, bounds.Max.x, bounds.Max.y);
  glUniform2f(program.MainTexel, texel.x, texel.y);
  glUniform1f(program.Time, Time::Scaled());
  for (const GlProgram::Property& property : program.Properties) {
    if (property.Type == GL_SAMPLER_2D) {
      _textures.Bind(property.Unit, property.Unit == 0 ? main : FindTexture(sources, property.Name));
    } else {
      // Uniforms keep their values between draws, so a property nobody sets is zeroed rather than
      // left with an earlier batch's value.
      SetNumbers(property, FindNumbers(sources, property.Name).value_or(Vec4(0)));
    }
  }
}

std::shared_ptr<Texture> Rasterizer::Borrow(glm::ivec2 size) {
  size = glm::max(size, 1);
  // One of another size that is not needed soon is dropped by BeginFrame.
  auto spare = std::ranges::find_if(_spares, [&](const Spare& candidate) {
    // A count of 1 means that only this list holds it. A borrower keeps it from being lent again
    // simply by holding the pointer.
    return candidate.Target.use_count() == 1 && candidate.Target->Size() == size;
  });
  if (spare == _spares.end()) spare = _spares.insert(spare, {Texture::CreateTarget(size)});
  spare->LastUse = _framesDrawn;
  // An earlier borrower may have changed the sampling. The pixels are not reset, so the borrower
  // must clear or cover them.
  spare->Target->SetSampling({.Mipmaps = false});
  return spare->Target;
}

}  // namespace sprout
