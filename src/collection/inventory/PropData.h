#pragma once

#include <memory>
#include <string>

#include "engine/fields/Fields.h"
#include "game/startup/clock/OfflineTimeHandler.h"
#include "plants/model/PlantBaseData.h"
#include "plants/model/PlantFinalRecipeData.h"
#include "plants/model/PlantSkinData.h"

namespace sprout {

struct InventorySlot;
struct RofPropsRow;

// The kind of a prop, the `PropType` of its row. A row may hold a number that is none of these.
enum class E_ProType : int { Coin = 0, Tool = 1, Decoration = 2, Plant = 3, Seed = 4 };
ENUM_NAMES(E_ProType, Coin, Tool, Decoration, Plant, Seed)

// The rarities that a bag's count or removal may be limited to.
enum class EItemQuality : int { None = 0, D = 1, C = 2, B = 3, A = 4, S = 5, Any = 99 };
ENUM_NAMES(EItemQuality, None, D, C, B, A, S, Any)

// Ids of the props table that are kept for these items, whether or not the table has them now.
enum class PropItemID : int {
  Gold = 0,
  TomatoSeed = 100,
  ChiliSeed = 101,
  TomatoPlant = 200,
  ChiliPlant = 201,
  Fence = 400,
};
ENUM_NAMES(PropItemID, Gold, TomatoSeed, ChiliSeed, TomatoPlant, ChiliPlant, Fence)

// What a slot holds, as a screen shows it: its row of the props table, with a countdown when it goes off.
class PropBaseData {
 public:
  virtual ~PropBaseData() = 0;

  bool IsPermanent() const { return ExpirationHandler == nullptr; }
  bool IsExpired() const { return ExpirationHandler && ExpirationHandler->HasCountComplete(); }
  float RemainingSeconds() const { return ExpirationHandler ? ExpirationHandler->RemainingTime() : 0; }

  int Id = 0;
  // The crop, for a plant or a seed.
  int PlantID = 0;
  std::string Name;
  E_ProType ProType = E_ProType::Coin;
  int RarityId = 0;
  int MaxCount = 0;
  std::string IconPath;
  std::string Desc;
  std::shared_ptr<OfflineTimeHandler> ExpirationHandler;

 protected:
  PropBaseData() = default;
  PropBaseData(const RofPropsRow& row, int rarityId);
  // A countdown that starts now, of those seconds; none for a length of 0 or less.
  void StartCountdown(float seconds);
};

// A harvested plant.
class PlantPropData : public PropBaseData {
 public:
  PlantPropData() = default;
  PlantPropData(const RofPropsRow& row, PlantBaseData stats, float remainingSeconds, int rarityId);

  PlantBaseData BaseData;
  std::shared_ptr<sprout::PlantSkinData> PlantSkinData;
  std::shared_ptr<PlantFinalRecipeData> FinalRecipe;
};

class SeedPropData : public PropBaseData {
 public:
  SeedPropData(const RofPropsRow& row, int rarityId);
};

class ToolPropData : public PropBaseData {
 public:
  explicit ToolPropData(const RofPropsRow& row);
  ToolPropData(const RofPropsRow& row, int rarityId);
  // Counts down from `remainingSeconds` in place of the row's time.
  ToolPropData(const RofPropsRow& row, int rarityId, float remainingSeconds);

  int Number = 0;
  std::string CommonValue;
};

// One cell of a list of the bag.
struct BagCellData {
  std::shared_ptr<InventorySlot> SlotData;
  // Null for an empty slot, or one whose row has gone.
  std::shared_ptr<PropBaseData> Config;
  bool IsSelected = false;
};

// A plant's stats and appearance together.
struct PlantInstanceData {
  PlantBaseData BaseData;
  std::shared_ptr<PlantSkinData> SkinData;
};

// Makes the record of what a slot holds.
namespace PropDataFactory {

// Null for no row. A plant takes its stats, look and freshness countdown from the slot's plant.
std::shared_ptr<PropBaseData> Create(const RofPropsRow* row, const InventorySlot* slot);
std::shared_ptr<PropBaseData> CreateSeedPropData(const RofPropsRow& row, const InventorySlot* slot);
std::shared_ptr<PropBaseData> CreateToolPropData(const RofPropsRow& row, const InventorySlot* slot);
std::shared_ptr<PropBaseData> CreatePlantPropData(const RofPropsRow& row, const InventorySlot* slot);

}  // namespace PropDataFactory

}  // namespace sprout
