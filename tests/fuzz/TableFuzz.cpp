/*
 * Reads the input as a story table and checks each row's lookups and text, while a TableError is
 * an accepted answer.
 */
#include "engine/core/Utf.h"
#include "framework/tables/RofRows.h"
#include "framework/tables/RofTable.h"
#include "fuzz/Fuzz.h"

namespace sprout {

// The story has every type of column.
void Fuzz(std::string_view input) {
  try {
    const RofTable<RofStoryRow> table(input);
    for (int number = 0; number < table.RowNum(); ++number) {
      const RofStoryRow* row = table.GetDataByRow(number);
      // Compares addresses, so two rows sharing an id would fail here.
      Demand(row && table.GetDataByID(row->ID) == row, "each row is found by its number and by its id");
      Demand(IsValidUtf8(row->Content), "texts are UTF-8");
    }
  } catch (const TableError&) {
  }
}

}  // namespace sprout
