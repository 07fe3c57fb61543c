/*
 * Decodes the input as a collection room, checks that no slot is missing, and requires writing,
 * reading and writing again to give the same bytes.
 */
#include "collection/room/CollectionRoomMessagePackStorage.h"
#include "collection/room/CollectionRoomSaveData.h"
#include "framework/msgpack/MessagePack.h"
#include "fuzz/Fuzz.h"

namespace sprout {

void Fuzz(std::string_view input) {
  std::shared_ptr<CollectionRoomSaveData> room;
  try {
    room = CollectionRoomMessagePackStorage::Decode(input);
  } catch (const MessagePack::MessagePackError&) {
    return;
  }
  Demand(room != nullptr, "a file that is read gives a room");
  for (const auto& slot : room->PlantSlots)
    Demand(slot != nullptr, "a room read from a file holds no missing slot");
  // The input itself is not compared, since other bytes may decode to the same room.
  const std::string written = CollectionRoomMessagePackStorage::Encode(*room);
  const auto again = CollectionRoomMessagePackStorage::Decode(written);
  Demand(CollectionRoomMessagePackStorage::Encode(*again) == written, "a room that is written reads back the same");
}

}  // namespace sprout
