#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/fields/Fields.h"
#include "engine/fields/QueueAndStack.h"
#include "framework/json/JsonValue.h"
#include "framework/json/LiteDictionary.h"

// All that a saved record needs. Its FIELDS line gives the names and the order of its JSON members:
//
//   struct Greenhouse {
//     int Level = 1;
//     std::optional<std::string> Motto;
//     LiteDictionary<int, std::shared_ptr<Pot>> Pots;
//     std::shared_ptr<Heater> Heating;
//     FIELDS(Greenhouse, Level, Motto, Pots, (Heating, QJsonNotNull), _secret)
//   };
//
// A member may be a number, Decimal, char16_t, text, enumeration or record; a vector, deque, array, set, queue or
// stack; a LiteDictionary, or a map with text keys (OrderedMap keeps their order); or a JsonValue, JsonObject or
// JsonArray.
//
// Only std::optional and std::shared_ptr can be null. A text, container or record that is held by value reads null as
// empty, so hold by value whatever is never absent.
//
// A derived record (FIELDS_DERIVED) is written as its own fields, the inherited public ones, the properties, and last
// the inherited non-public ones. `static constexpr bool QSerializeBaseClass = false;` leaves those last out. A pointer
// is written as the class that it is declared with, even if it points at a derived one.
namespace sprout::FieldMark {

// A non-public field that is saved. A leading underscore implies it.
inline constexpr unsigned QSerialize = NonPublic;
// Made when a document leaves it null.
inline constexpr unsigned QJsonNotNull = NotNull;
// For a container of shared pointers in which null means something. Without this mark, reading leaves out each entry
// that is null or `{}`, so that no document can hand the game a null that it does not expect.
inline constexpr unsigned KeepsNulls = 1 << 8;

}  // namespace sprout::FieldMark
