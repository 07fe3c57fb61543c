/*
 * Declares the records that the JSON tests write and read. Members start with telling defaults, so
 * that a test can distinguish a value that was read, replaced or left alone. The order inside
 * FIELDS is the order in the written text, so changing it breaks the expected strings.
 */
#pragma once

#include <set>

#include "framework/json/JsonNodes.h"
#include "framework/json/SavedRecord.h"

// Records with every shape of member that a save may have.
namespace sprout::samples {

// One byte wide, so 255 is the largest number that can be read and 256 is refused.
enum class Hue : uint8_t { Red, Green, Blue };

struct Scalars {
  int Int = 0;
  int64_t Long = 0;
  uint64_t Unsigned = 0;
  float Float = 0;
  double Double = 0;
  Decimal Exact;
  bool Bool = false;
  // Optional, so that null and the empty text remain different values.
  std::optional<std::string> Text;
  char16_t Letter = u'A';
  Hue Color = Hue::Red;
  FIELDS(Scalars, Int, Long, Unsigned, Float, Double, Exact, Bool, Text, Letter, Color)
};

struct Pot {
  int Size = 1;
  FIELDS(Pot, Size)
};

struct Bag : LiteDictionary<std::string, JsonValue> {
  LiteDictionary<std::string, std::shared_ptr<Bag>> Children;
  FIELDS_DERIVED(Bag, LiteDictionary, Children)
};

struct Containers {
  // The default element shows whether reading replaces the list or appends to it.
  std::vector<float> List{9};
  std::vector<bool> Flags;
  std::array<int, 2> Pair{};
  std::queue<Hue> Queue;
  std::stack<int> Stack;
  std::set<std::string> Set;
  OrderedMap<std::string, Hue> Map;
  LiteDictionary<uint64_t, Pot> Lite;
  FIELDS(Containers, List, Flags, Pair, Queue, Stack, Set, Map, Lite)
};

struct Nullables {
  // Differs from the Pot default of 1, which reveals that an empty object puts a new Pot here.
  Pot Plain{5};
  std::string Name = "unnamed";
  std::shared_ptr<Pot> Maybe = std::make_shared<Pot>();
  std::shared_ptr<Pot> Always;
  std::optional<std::vector<int>> Items;
  std::vector<std::shared_ptr<Pot>> Pots;
  // Same type as Pots; only the KeepsNulls mark below makes its null entries survive reading.
  std::vector<std::shared_ptr<Pot>> Slots;
  LiteDictionary<int, std::shared_ptr<Pot>> ById;
  LiteDictionary<int, std::shared_ptr<Pot>> BySlot;
  OrderedMap<std::string, std::shared_ptr<Pot>> ByName;
  FIELDS(Nullables, Plain, Name, Maybe, (Always, QJsonNotNull), (Items, QJsonNotNull), Pots, (Slots, KeepsNulls), ById,
         (BySlot, KeepsNulls), ByName)
};

struct Everything {
  Scalars Numbers;
  Containers Lists;
  Nullables Holes;
  Bag Context;
  std::shared_ptr<JsonObject> Node;
  // Shared ownership allows a record to contain itself, which writing has to refuse.
  std::shared_ptr<Everything> Next;
  FIELDS(Everything, Numbers, Lists, Holes, Context, Node, Next)
};

}  // namespace sprout::samples
