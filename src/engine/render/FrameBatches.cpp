#include "engine/render/FrameBatches.h"

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/render/Shader.h"

namespace sprout {
namespace {

bool HasSmallerLevels(const Texture& texture) {
  return texture.GetSampling().Mipmaps && !texture.IsTarget();
}

// For any judgement of the level of detail that the device may make from these rates.
bool ReadsFullSizeOnly(const Texture& texture, const UvRates& rates, Vec2 pixelsPerUnit) {
  if (!HasSmallerLevels(texture)) return true;
  // A device that reads the nearest level reads the full size while the level of detail is at most a half; its
  // rounding may move that a little.
  constexpr float LastFullSizeLevel = 0.5f - 0.125f;
  return std::log2(rates.MostTexelsPerPixel(texture.Size(), pixelsPerUnit)) + Batch::MipBias <= LastFullSizeLevel;
}

// Gives nothing when the batch is full.
std::optional<uint8_t> FindOrAddSlot(Batch& batch, const std::shared_ptr<Texture>& texture, bool fullSizeOnly) {
  if (!texture) return DeviceVertex::NoTexture;
  bool isNewTexture = true;
  for (int slot = 0; slot < batch.SlotCount; ++slot) {
    if (batch.Textures[slot] != texture) continue;
    if (batch.FullSizeOnly[slot] == fullSizeOnly) return slot;
    isNewTexture = false;
  }
  if (isNewTexture && batch.TextureCount == Batch::MaxTextures) return std::nullopt;
  batch.TextureCount += isNewTexture;
  batch.Textures[batch.SlotCount] = texture;
  batch.FullSizeOnly[batch.SlotCount] = fullSizeOnly;
  return batch.SlotCount++;
}

}  // namespace

void Shading::Include(const DeviceVertex& vertex) {
  Distances |= vertex.IsDistance != 0;
  Greys |= vertex.Grey != 0;
  Additive |= vertex.Additive != 0;
}

void FrameBatches::Clear() {
  Vertices.clear();
  Indices.clear();
  Batches.clear();
  Groups.clear();
  Background = Color::Black();
  UsesStencil = false;
}

void FrameBatches::BeginGroup(BatchGroup group) {
  const Vec2 surface = group.Target ? Vec2(group.Target->Size()) : Screen::Get().Viewport().Size();
  group.PixelsPerUnit = group.View.Zoom * surface / group.View.Size;
  group.FirstBatch = Batches.size();
  group.BatchCount = 0;
  Groups.push_back(std::move(group));
}

void FrameBatches::Add(const Mesh& mesh, const PlacedMesh& placed, const DrawState& state) {
  for (size_t index = 0; index < placed.Sections.size(); ++index) {
    const PlacedMesh::Section& section = placed.Sections[index];
    if (section.IndexCount == 0) continue;
    const std::shared_ptr<Texture>& texture = mesh.Sections()[index].Texture;
    // A shader may read its texture anywhere.
    const bool fullSizeOnly =
        texture && !state.Material && ReadsFullSizeOnly(*texture, section.Rates, Groups.back().PixelsPerUnit);
    const uint8_t slot = MakeRoom(texture, fullSizeOnly, section.UvBounds, state);
    Batches.back().IndexCount += section.IndexCount;

    const auto firstVertex = uint32_t(Vertices.size());
    const auto vertices = std::span(placed.Vertices).subspan(section.FirstVertex, section.VertexCount);
    Vertices.insert(Vertices.end(), vertices.begin(), vertices.end());
    for (DeviceVertex& vertex : std::span(Vertices).last(vertices.size())) {
      vertex.Slot = slot;
      Batches.back().Needs.Include(vertex);
    }
    const auto indices = std::span(placed.Indices).subspan(section.FirstIndex, section.IndexCount);
    Indices.insert(Indices.end(), indices.begin(), indices.end());
    for (uint32_t& vertexIndex : std::span(Indices).last(indices.size())) {
      vertexIndex += firstVertex;
    }
  }
}

uint8_t FrameBatches::MakeRoom(const std::shared_ptr<Texture>& texture, bool fullSizeOnly, const Rect& uvBounds,
                               const DrawState& state) {
  BatchGroup& group = Groups.back();
  if (group.BatchCount > 0 && Batches.back().State == state) {
    Batch& last = Batches.back();
    // A shader's batch has one texture, and where its sprite lies in it only for a shader that asks.
    const auto readsBounds = [&] { return state.Material->Shader && state.Material->Shader->ReadsSpriteBounds(); };
    const bool mayJoin =
        !state.Material || (last.Textures[0] == texture && (last.UvBounds == uvBounds || !readsBounds()));
    if (const auto slot = mayJoin ? FindOrAddSlot(last, texture, fullSizeOnly) : std::nullopt) return *slot;
  }
  ++group.BatchCount;
  UsesStencil |= state.Stencil != StencilUse{};
  Batches.push_back({.State = state, .UvBounds = uvBounds, .FirstIndex = uint32_t(Indices.size())});
  return *FindOrAddSlot(Batches.back(), texture, fullSizeOnly);
}

}  // namespace sprout
