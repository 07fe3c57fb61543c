/*
 * Decodes the input as a catalogue, draws its plants and checks that it survives being written.
 * Input that cannot be decoded ends the run early, before the game is started. Plants are drawn
 * first from the stored entries and then from the view models of the list and the detail, so both
 * ways to a picture are covered.
 */
#include "cultivation/strategy/catalogue/IllustratedMessagePackStorage.h"
#include "cultivation/strategy/catalogue/IllustratedQueryService.h"
#include "cultivation/strategy/catalogue/IllustratedSaveData.h"
#include "framework/msgpack/MessagePack.h"
#include "fuzz/Fuzz.h"
#include "fuzz/FuzzGame.h"

namespace sprout {
namespace {

void Draw(const PlantSkinData& skin, int cropId, E_PlantQuality quality, float plantScale, float trunkScale,
          float leafScale, float flowerFruitScale) {
  // The root, leaf and flower qualities are left at Any and the overall scale at 1, since an entry
  // records one quality and four scales.
  DrawPlant(skin, cropId, quality, E_PlantQuality::Any, E_PlantQuality::Any, E_PlantQuality::Any, 1, plantScale,
            trunkScale, leafScale, flowerFruitScale);
}

}  // namespace

void Fuzz(std::string_view input) {
  std::shared_ptr<IllustratedSaveData> catalogue;
  try {
    catalogue = IllustratedMessagePackStorage::Decode(input);
  } catch (const MessagePack::MessagePackError&) {
    return;
  }
  Demand(catalogue != nullptr, "a file that is read gives a catalogue");
  StartGameOnce("catalogue");

  // Every recorded plant as it was grown, and then as the catalogue's cards and its detail show the entries.
  for (const auto& [id, entry] : catalogue->EntryMap) {
    if (!entry || !entry->SnapshotSkin) continue;
    // Stored scales go through ResolveScale first. Those of the view models below are drawn as
    // they come.
    Draw(*entry->SnapshotSkin, entry->CropId, entry->QualityAtUnlock,
         IllustratedQueryService::ResolveScale(entry->PlantScale),
         IllustratedQueryService::ResolveScale(entry->TrunkScale),
         IllustratedQueryService::ResolveScale(entry->LeafScale),
         IllustratedQueryService::ResolveScale(entry->FlowerFruitScale));
  }
  for (const IllustratedCropGroupVM& crop : IllustratedQueryService::BuildListGroups(catalogue.get())) {
    for (const IllustratedProtocolGroupVM& protocol : crop.ProtocolGroups) {
      Demand(protocol.UnlockedCount <= protocol.TotalCount, "no more are recorded than there are");
      for (const IllustratedListItemVM& item : protocol.Entries) {
        if (!item.IsUnlocked || !item.SnapshotSkin) continue;
        Draw(*item.SnapshotSkin, item.CropId, item.QualityAtUnlock, item.PlantScale, item.TrunkScale, item.LeafScale,
             item.FlowerFruitScale);
        // The detail is looked up afresh by id, so the list and the detail must agree on what is
        // unlocked.
        const auto detail = IllustratedQueryService::BuildDetail(item.EntryId, catalogue.get());
        Demand(detail != nullptr && detail->IsUnlocked, "a recorded card opens its detail");
        Draw(*detail->SnapshotSkin, detail->CropId, detail->QualityAtUnlock, detail->PlantScale, detail->TrunkScale,
             detail->LeafScale, detail->FlowerFruitScale);
      }
    }
  }

  // Compares two written forms and not the input, which may encode the same catalogue differently.
  // Decoding stands outside the try, so a refusal here ends the program.
  const std::string written = IllustratedMessagePackStorage::Encode(*catalogue);
  const auto again = IllustratedMessagePackStorage::Decode(written);
  Demand(IllustratedMessagePackStorage::Encode(*again) == written, "a catalogue that is written reads back the same");
}

}  // namespace sprout
