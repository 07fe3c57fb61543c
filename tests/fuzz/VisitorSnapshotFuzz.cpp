/*
 * Parses the input as a visitor's snapshot of a room, restores the room from it and checks that
 * its values keep to their limits before drawing the plants. Refused input must leave no snapshot
 * behind, and the game is started only once an input has been accepted. The parent links of each
 * plant are walked before it is drawn, so a loop is reported here and does not hang the drawing.
 * At the end the snapshot is written, read and written again.
 */
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <unordered_map>

#include "app/RegisterGame.h"
#include "collection/room/CollectionRoomSnapshot.h"
#include "engine/core/FrameLoop.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/host/Application.h"
#include "engine/scene/Node.h"
#include "engine/system/Clock.h"
#include "framework/json/JsonValue.h"
#include "framework/json/QJsonUtility.h"
#include "fuzz/Fuzz.h"
#include "game/startup/assets/DefaultPackage.h"
#include "plants/appearance/RenderSystem.h"

namespace sprout {
namespace {

// Walks each plant's picture from every part up to its root, as a drawing joins them: it must always end.
void WalkParents(const PlantSkinData& skin) {
  for (const PlantNodeData& node : skin.Nodes()) {
    uint64_t key = node.Key;
    for (int steps = 0;; ++steps) {
      // A path without repeats visits at most Count() parts, and one more step may look up a
      // parent that is missing. With two parts, steps 0 to 2 are allowed and step 3 proves a loop.
      Demand(steps <= skin.Count(), "no part of a visited plant hangs on a loop");
      const PlantNodeData* part = skin.TryGet(key);
      if (!part || part->ParentKey == 0 || part->ParentKey == key) {
        // The walk also stops at a part that names itself, so that case has to be told apart from
        // a proper root. Key 0 is exempt, because a parent key of 0 means no parent.
        Demand(!part || part->ParentKey != key || key == 0, "no part is its own parent");
        break;
      }
      key = part->ParentKey;
    }
  }
}

// The game's own crops and pictures, from the package beside the program, as the room screen draws with them.
void StartOnce() {
  // A static local is initialized once, so later inputs reuse the running game.
  static const bool started = [] {
    Clock::StartVirtual({2026, 3, 2, 10});
    Application::Get().SetDataFolder(std::filesystem::temp_directory_path() / "sproutlab-fuzz-visitor");
    RegisterGame(TypeRegistry::Get());
    UseShippedPackage();
    return true;
  }();
  (void)started;
}

void Draw(const PlantInventoryData& plant) {
  const Ref<Node> target = Node::Create("VisitorPlant");
  // The plant's own quality is passed as Any, while those of its parts come from the snapshot.
  RenderSystem::Instance()->RenderSnapshotToUI(*plant.Skin, plant.PlantId, target, E_PlantQuality::Any,
                                               plant.RootQuality, plant.LeafQuality, plant.FlowerFruitQuality, 1,
                                               plant.Scale, plant.TrunkScale, plant.LeafScale, plant.FlowerFruitScale);
  RenderSystem::ClearUI(target);
  target->Destroy();
}

}  // namespace

void Fuzz(std::string_view input) {
  std::shared_ptr<CollectionRoomSnapshotData> snapshot;
  try {
    if (CollectionRoomSnapshotAdapter::Parse(input, snapshot) != CollectionRoomSnapshotAdapter::ParseOutcome::Parsed) {
      // The output pointer must stay empty on refusal, so that a caller cannot go on with half a
      // snapshot.
      Demand(snapshot == nullptr, "a refused snapshot gives nothing");
      return;
    }
  } catch (const DataException&) {
    return;
  } catch (const std::out_of_range&) {
    return;
  }
  Demand(snapshot != nullptr, "a snapshot that is read is there");
  StartOnce();
  Demand(snapshot->Plants.size() <= CollectionRoomSnapshotAdapter::MaxPlants, "the plants keep to their limit");
  const auto room = CollectionRoomSnapshotAdapter::RestoreVisitorSaveData(snapshot);
  Demand(room->CabinetCapacity >= 1 && room->CabinetCapacity <= 4, "a visited room has one to four places");
  for (const auto& slot : room->PlantSlots) {
    const PlantInventoryData& plant = *slot->PlantData;
    for (const float scale : {plant.Scale, plant.TrunkScale, plant.LeafScale, plant.FlowerFruitScale}) {
      // NaN fails this too, since any comparison with it is false.
      Demand(scale > 0 && scale <= CollectionRoomSnapshotAdapter::MaxScale, "a scale is drawable");
    }
    for (int stat = 0; stat < PlantBaseData::StatCount; ++stat) {
      Demand(std::isfinite(plant.BaseData.GetValueByIndex(stat)), "a stat is finite");
    }
    Demand(plant.PutInTimestamp >= 0 && plant.PutInTimestamp <= CollectionRoomSnapshotAdapter::LatestTimestamp,
           "a put-in time is a date");
    Demand(!plant.ExpirationHandler, "a visited plant never expires");
    WalkParents(*plant.Skin);
    Draw(plant);
  }
  // One frame serves all the plants, which have been cleared and destroyed by now.
  FrameLoop::Get().RunFrame(1.0f / 60);
  // What was read writes out and reads back the same.
  const std::string written = QJsonUtility::ToJson(*snapshot);
  std::shared_ptr<CollectionRoomSnapshotData> again;
  // Not within a try: our own output has to be accepted, and an exception ends the program.
  Demand(CollectionRoomSnapshotAdapter::Parse(written, again) == CollectionRoomSnapshotAdapter::ParseOutcome::Parsed,
         "a snapshot that is written reads back");
  // Compared as text, which covers whatever is written without comparing the snapshots field by
  // field.
  Demand(QJsonUtility::ToJson(*again) == written, "and reads back the same");
}

}  // namespace sprout
