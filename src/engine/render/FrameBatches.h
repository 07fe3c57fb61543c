#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/PlacedMesh.h"

namespace sprout {

// What a batch does with the stencil buffer, in which each level of masks has one bit.
struct StencilUse {
  // It draws only where the tested bits are as expected.
  uint8_t TestedBits = 0;
  uint8_t Expected = 0;
  // With any of these it draws no colour, and within its shape sets them to what is expected.
  uint8_t WrittenBits = 0;
  // Turns the test round: it draws only where the tested bits are not as expected.
  bool MustDiffer = false;

  bool operator==(const StencilUse&) const = default;
};

// Everything, apart from textures, that triangles must share to be drawn by one call.
struct DrawState {
  // Both null unless there is a shader.
  std::shared_ptr<const sprout::Material> Material;
  std::shared_ptr<const ShaderValues> OwnValues;
  Blending Blend = Blending::Normal;
  StencilUse Stencil;

  bool operator==(const DrawState&) const = default;
};

// What the standard program must do for some of a batch's vertices, beyond tinting what they read.
struct Shading {
  bool Distances = false;
  bool Greys = false;
  bool Additive = false;

  static constexpr Shading All() { return {true, true, true}; }
  void Include(const DeviceVertex& vertex);
  auto operator<=>(const Shading&) const = default;
};

// One draw call.
struct Batch {
  static constexpr int MaxTextures = 8;
  // A texture may take two, one for where it is drawn small and one for the rest.
  static constexpr int MaxSlots = 2 * MaxTextures;
  // Textures are read sharper than a device would choose, by this many levels of detail: the full size down to
  // somewhat under half size, which plain filtering still shows well and sharper.
  static constexpr float MipBias = -0.75f;

  DrawState State;
  // What each slot reads, and whether the standard program reads only the full size of it there, which costs less
  // on some devices. A texture without smaller levels of detail has one slot, which reads only the full size.
  std::array<std::shared_ptr<Texture>, MaxSlots> Textures;
  std::array<bool, MaxSlots> FullSizeOnly{};
  int TextureCount = 0;
  int SlotCount = 0;
  Shading Needs;
  // For a shader, whose batch has one texture: where the sprite lies in it.
  Rect UvBounds;
  uint32_t FirstIndex = 0;
  uint32_t IndexCount = 0;
};

// The batches that are seen through one view.
struct BatchGroup {
  CameraView View;
  // Empty for a layer without one.
  Ref<sprout::Camera> Camera;
  // Null for the screen.
  std::shared_ptr<Texture> Target;
  // How many pixels of the target or the screen a unit of the world spans. BeginGroup sets it.
  Vec2 PixelsPerUnit{0};
  bool IsDeveloperGui = false;
  size_t FirstBatch = 0;
  size_t BatchCount = 0;
};

// All that a frame draws, in order. It owns what it needs, so it can be rasterised after its nodes have gone.
// Clearing keeps the memory.
class FrameBatches {
 public:
  void Clear();
  // What is added from here on belongs to this group.
  void BeginGroup(BatchGroup group);
  // `placed` is made from `mesh`. It joins the last batch as far as it can.
  void Add(const Mesh& mesh, const PlacedMesh& placed, const DrawState& state);

  std::vector<DeviceVertex> Vertices;
  std::vector<uint32_t> Indices;
  std::vector<Batch> Batches;
  std::vector<BatchGroup> Groups;
  Color Background = Color::Black();
  bool UsesStencil = false;

 private:
  // Makes the last batch one that can take such a section, and gives the texture's slot in it.
  uint8_t MakeRoom(const std::shared_ptr<Texture>& texture, bool fullSizeOnly, const Rect& uvBounds,
                   const DrawState& state);
};

}  // namespace sprout
