/*
 * Builds the record that a screen shows for a slot, from its row of the props table and, for a
 * plant, from the plant that the slot holds. Create picks a maker by the row's kind, and the
 * constructors copy the row's texts and numbers and may start a countdown. A plant does not start
 * one here but takes over the countdown it already has.
 */
#include "collection/inventory/PropData.h"

#include "collection/inventory/InventorySlot.h"
#include "framework/tables/RofRows.h"

namespace sprout {

// A pure virtual destructor still needs this body, because the destructors of the derived classes
// call it.
PropBaseData::~PropBaseData() = default;

PropBaseData::PropBaseData(const RofPropsRow& row, int rarityId)
    : Id(row.ID),
      PlantID(row.PlantType),
      Name(row.Name),
      ProType(E_ProType(row.PropType)),
      RarityId(rarityId),
      MaxCount(row.MaxStackCount),
      IconPath(row.IconPath),
      Desc(row.Desc) {}

void PropBaseData::StartCountdown(float seconds) {
  // A null handler is what IsPermanent looks for: 0 seconds gives a prop that never goes off, 60
  // gives one that expires a minute on.
  ExpirationHandler = seconds > 0 ? OfflineTimeHandler::CreateHandler(seconds) : nullptr;
}

PlantPropData::PlantPropData(const RofPropsRow& row, PlantBaseData stats, float remainingSeconds, int rarityId)
    : PropBaseData(row, rarityId), BaseData(stats), PlantSkinData(std::make_shared<sprout::PlantSkinData>()) {
  StartCountdown(remainingSeconds);
}

SeedPropData::SeedPropData(const RofPropsRow& row, int rarityId) : PropBaseData(row, rarityId) {
  StartCountdown(float(row.ExpirationTime));
}

ToolPropData::ToolPropData(const RofPropsRow& row) : ToolPropData(row, row.RarityId) {}

ToolPropData::ToolPropData(const RofPropsRow& row, int rarityId)
    : PropBaseData(row, rarityId), CommonValue(row.CommonValue) {
  StartCountdown(float(row.ExpirationTime));
}

ToolPropData::ToolPropData(const RofPropsRow& row, int rarityId, float remainingSeconds)
    : PropBaseData(row, rarityId), CommonValue(row.CommonValue) {
  StartCountdown(remainingSeconds);
}

namespace PropDataFactory {
namespace {

int RarityOf(const InventorySlot* slot) {
  // Without a slot the rarity is 0, not the row's own.
  return slot ? slot->RarityId : 0;
}

}  // namespace

std::shared_ptr<PropBaseData> Create(const RofPropsRow* row, const InventorySlot* slot) {
  if (!row) return nullptr;
  switch (row->PropType) {
    case int(E_ProType::Coin):
    case int(E_ProType::Tool):
    case int(E_ProType::Decoration):
    case int(E_ProType::Seed):
      return CreateSeedPropData(*row, slot);
    case int(E_ProType::Plant):
      return CreatePlantPropData(*row, slot);
    default:
      return CreateToolPropData(*row, slot);
  }
}

std::shared_ptr<PropBaseData> CreateSeedPropData(const RofPropsRow& row, const InventorySlot* slot) {
  return std::make_shared<SeedPropData>(row, RarityOf(slot));
}

std::shared_ptr<PropBaseData> CreateToolPropData(const RofPropsRow& row, const InventorySlot* slot) {
  return std::make_shared<ToolPropData>(row, RarityOf(slot));
}

std::shared_ptr<PropBaseData> CreatePlantPropData(const RofPropsRow& row, const InventorySlot* slot) {
  const PlantInventoryData* plant = slot ? slot->PlantData.get() : nullptr;
  // The length of 0 starts no countdown, which leaves the place free for the plant's own.
  auto prop = std::make_shared<PlantPropData>(row, plant ? plant->BaseData : PlantBaseData(), 0.0f, RarityOf(slot));
  // The plant's own look and its saved freshness countdown, so that what is shown is what was grown.
  prop->PlantSkinData = plant ? plant->Skin : nullptr;
  // The pointer is shared, so making the record again does not restart the plant's time.
  prop->ExpirationHandler = plant ? plant->ExpirationHandler : nullptr;
  return prop;
}

}  // namespace PropDataFactory

}  // namespace sprout
