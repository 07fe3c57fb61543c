#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "framework/tables/RofTable.h"

namespace sprout {

// Names a table's file, without folder and extension.
struct ROFPathAttribute {
  std::string_view TxtName;
};

// A member that holds a table, and the file that fills it.
struct RofSlot {
  ROFPathAttribute Path;
  const RecordType* RowType = nullptr;
  // Builds the table from the file's bytes and stores it in `target`.
  std::function<void(void* target, std::string_view bytes)> Construct;
};

// Loads tables through the AssetProvider.
namespace RofUtils {

// The folder of the tables below the root of the assets: "Config/Rof", unless it was set.
const std::string& ConfigPath();
void SetConfigPath(std::string path);
std::string PathOf(const RofSlot& slot);

template <class Owner, class Row>
RofSlot Slot(std::unique_ptr<RofTable<Row>> Owner::* member, ROFPathAttribute path) {
  const auto construct = [member](void* target, std::string_view bytes) {
    static_cast<Owner*>(target)->*member = std::make_unique<RofTable<Row>>(bytes);
  };
  return {path, &TypeOf<Row>(), construct};
}

// Fills these slots of `target` in order. Throws TableError, naming the file, at the first that cannot be filled.
void SetRofValue(std::span<const RofSlot> slots, void* target);

}  // namespace RofUtils

}  // namespace sprout
