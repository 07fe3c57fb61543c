#include "engine/render/FrameBatches.h"

#include "engine/render/Shader.h"

namespace sprout {
namespace {

// Gives nothing when the batch is full.
std::optional<uint8_t> FindOrAddSlot(Batch& batch, const std::shared_ptr<Texture>& texture) {
  if (!texture) return DeviceVertex::NoTexture;
  for (int slot = 0; slot < batch.TextureCount; ++slot) {
    if (batch.Textures[slot] == texture) return slot;
  }
  if (batch.TextureCount == Batch::MaxTextures) return std::nullopt;
  batch.Textures[batch.TextureCount] = texture;
  return batch.TextureCount++;
}

}  // namespace

void FrameBatches::Clear() {
  Vertices.clear();
  Indices.clear();
  Batches.clear();
  Groups.clear();
  Background = Color::Black();
  UsesStencil = false;
}

void FrameBatches::BeginGroup(BatchGroup group) {
  group.FirstBatch = Batches.size();
  group.BatchCount = 0;
  Groups.push_back(std::move(group));
}

void FrameBatches::Add(const Mesh& mesh, const PlacedMesh& placed, const DrawState& state) {
  for (size_t index = 0; index < placed.Sections.size(); ++index) {
    const PlacedMesh::Section& section = placed.Sections[index];
    if (section.IndexCount == 0) continue;
    const uint8_t slot = MakeRoom(mesh.Sections()[index].Texture, section.UvBounds, state);
    Batches.back().IndexCount += section.IndexCount;

    const auto firstVertex = uint32_t(Vertices.size());
    const auto vertices = std::span(placed.Vertices).subspan(section.FirstVertex, section.VertexCount);
    Vertices.insert(Vertices.end(), vertices.begin(), vertices.end());
    for (DeviceVertex& vertex : std::span(Vertices).last(vertices.size())) {
      vertex.Slot = slot;
    }
    const auto indices = std::span(placed.Indices).subspan(section.FirstIndex, section.IndexCount);
    Indices.insert(Indices.end(), indices.begin(), indices.end());
    for (uint32_t& vertexIndex : std::span(Indices).last(indices.size())) {
      vertexIndex += firstVertex;
    }
  }
}

uint8_t FrameBatches::MakeRoom(const std::shared_ptr<Texture>& texture, const Rect& uvBounds, const DrawState& state) {
  BatchGroup& group = Groups.back();
  if (group.BatchCount > 0 && Batches.back().State == state) {
    Batch& last = Batches.back();
    // A shader's batch has one texture, and where its sprite lies in it only for a shader that asks.
    const auto readsBounds = [&] { return state.Material->Shader && state.Material->Shader->ReadsSpriteBounds(); };
    const bool mayJoin =
        !state.Material || (last.Textures[0] == texture && (last.UvBounds == uvBounds || !readsBounds()));
    if (const auto slot = mayJoin ? FindOrAddSlot(last, texture) : std::nullopt) return *slot;
  }
  ++group.BatchCount;
  UsesStencil |= state.Stencil != StencilUse{};
  Batches.push_back({.State = state, .UvBounds = uvBounds, .FirstIndex = uint32_t(Indices.size())});
  return *FindOrAddSlot(Batches.back(), texture);
}

}  // namespace sprout
