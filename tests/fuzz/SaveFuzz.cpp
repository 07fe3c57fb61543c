#include "framework/json/SampleRecords.h"
#include "framework/saves/SaveSerializers.h"
#include "fuzz/Fuzz.h"
#include "game/startup/saves/SaveGroup.h"

namespace sprout {
namespace {

template <class T>
void ReadAs(const SaveSerializerCommonJson& serializer, const std::string& file) {
  std::shared_ptr<T> document;
  try {
    document = serializer.Deserialize<T>(file);
  } catch (const DataException&) {
  }
  if (!document) return;
  Demand(serializer.Deserialize<T>(serializer.Serialize(*document)) != nullptr, "a save that is written can be read");
}

}  // namespace

void Fuzz(std::string_view input) {
  const SaveSerializerCommonJson serializer(ScrambleTable{201, 2, 163, 4, 5, 96, 7, 8, 249, 10, 11, 128, 13});
  // A mutation of scrambled bytes is only noise, so each input is also tried as the text within a scrambled file.
  std::string scrambled(input);
  serializer.Scramble(scrambled);
  for (const std::string& file : {std::string(input), scrambled}) {
    ReadAs<samples::Everything>(serializer, file);
    ReadAs<SaveGroup>(serializer, file);
  }
  serializer.Scramble(scrambled);
  Demand(scrambled == input, "scrambling is its own inverse");
}

}  // namespace sprout
