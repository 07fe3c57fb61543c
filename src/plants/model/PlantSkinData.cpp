/*
 * Packs a plant part's identity into a 64-bit key and its evolution into a 16-bit sprite index,
 * and looks up parts by key. The KeyField constants are the single layout that both MakeKey and
 * UnpackKey follow. Slot keys are a separate kind of number, made from a parent's key and a growth
 * point.
 */
#include "plants/model/PlantSkinData.h"

namespace sprout {
namespace {

// A run of bits within a key.
struct KeyField {
  int Shift = 0;
  int Width = 0;

  constexpr uint64_t Mask() const { return (uint64_t(1) << Width) - 1; }
  // Masks before shifting, so an oversized value loses its high bits instead of spilling into the
  // next field: variant 2048 in 11 bits becomes 0.
  constexpr uint64_t Place(uint64_t value) const { return (value & Mask()) << Shift; }
  constexpr int Read(uint64_t key) const { return int(key >> Shift & Mask()); }
};

// The fields must neither overlap nor leave 64 bits; each shift is the previous shift plus its
// width. Changing one makes existing keys read differently.
constexpr KeyField PlantIdField{0, 16};
constexpr KeyField TypeField{16, 4};
constexpr KeyField AnchorField{20, 1};
constexpr KeyField VariantField{21, 11};
constexpr KeyField PointField{32, 12};
constexpr KeyField SerialField{44, 20};

constexpr uint64_t SlotSpread = 0x9E3779B97F4A7C15;

}  // namespace

PackedSpriteIndex PackedSpriteIndex::Unpack(uint16_t bits) {
  return {.ProtocolCode = bits >> FRUIT_PROTO_SHIFT & FRUIT_PROTO_MASK,
          .AtlasIndex = bits >> FRUIT_ATLAS_SHIFT & FRUIT_ATLAS_MASK,
          .SpriteNumber = bits & FRUIT_INDEX_MASK};
}

uint16_t PackedSpriteIndex::Pack() const {
  // Code 1, atlas 2 and sprite 5 give 16384 + 4096 + 5 = 20485.
  return uint16_t((ProtocolCode & FRUIT_PROTO_MASK) << FRUIT_PROTO_SHIFT |
                  (AtlasIndex & FRUIT_ATLAS_MASK) << FRUIT_ATLAS_SHIFT | (SpriteNumber & FRUIT_INDEX_MASK));
}

uint64_t PlantNodeData::MakeKey(int plantId, PlantNodeType type, bool isAnchor, int variant, int pointIndex,
                                uint32_t serial) {
  // Plant 3, a root (1), variant 2 and zeros elsewhere give 3 + 65536 + 4194304 = 4259843.
  return PlantIdField.Place(uint64_t(plantId)) | TypeField.Place(uint64_t(type)) | AnchorField.Place(isAnchor) |
         VariantField.Place(uint64_t(variant)) | PointField.Place(uint64_t(pointIndex)) | SerialField.Place(serial);
}

PlantKeyParts PlantNodeData::UnpackKey(uint64_t key) {
  return {.PlantId = PlantIdField.Read(key),
          .Type = PlantNodeType(TypeField.Read(key)),
          .IsAnchor = AnchorField.Read(key) != 0,
          .Variant = VariantField.Read(key),
          .PointIndex = PointField.Read(key),
          .Serial = uint32_t(SerialField.Read(key))};
}

bool PlantNodeData::IsEvolved() const {
  const bool canEvolve = NodeType == PlantNodeType::Fruit || NodeType == PlantNodeType::Root;
  // Other node types are ruled out first, because a set high bit in their index must not count as
  // evolution.
  return canEvolve && PackedSpriteIndex::Unpack(SpriteIndex).ProtocolCode != 0;
}

uint64_t PlantSkinData::MakeSlotKey(uint64_t parentKey, uint16_t growthPointIndex) {
  // The product wraps at 64 bits. As the factor is odd, different points of one parent get
  // different keys; point 0 gives the parent's key itself.
  return parentKey ^ growthPointIndex * SlotSpread;
}

const PlantNodeData* PlantSkinData::TryGet(uint64_t key) const {
  // A negative position becomes a huge size_t, so the one comparison below rejects it too.
  const auto position = size_t(NodeMap.ContainsKeyNum(key));
  return position < NodeMap.Values.size() ? &NodeMap.Values[position] : nullptr;
}

void PlantSkinData::BuildOccupiedSlots(std::unordered_set<uint64_t>& slots) const {
  slots.clear();
  for (const PlantNodeData& node : Nodes()) {
    // Parts without a parent occupy no slot.
    if (node.ParentKey != 0) slots.insert(MakeSlotKey(node.ParentKey, node.GrowthPointIndex));
  }
}

void PlantSkinData::Upsert(const PlantNodeData& node) {
  NodeMap.Set(node.Key, node);
}

}  // namespace sprout
