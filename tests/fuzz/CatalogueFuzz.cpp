#include "cultivation/strategy/catalogue/IllustratedMessagePackStorage.h"
#include "cultivation/strategy/catalogue/IllustratedSaveData.h"
#include "framework/msgpack/MessagePack.h"
#include "fuzz/Fuzz.h"

namespace sprout {

void Fuzz(std::string_view input) {
  std::shared_ptr<IllustratedSaveData> catalogue;
  try {
    catalogue = IllustratedMessagePackStorage::Decode(input);
  } catch (const MessagePack::MessagePackError&) {
    return;
  }
  Demand(catalogue != nullptr, "a file that is read gives a catalogue");
  const std::string written = IllustratedMessagePackStorage::Encode(*catalogue);
  const auto again = IllustratedMessagePackStorage::Decode(written);
  Demand(IllustratedMessagePackStorage::Encode(*again) == written, "a catalogue that is written reads back the same");
}

}  // namespace sprout
