#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/tables/RofFormat.h"

namespace sprout {

// The rows of one table, by id and by their place in the file. It never changes, so a pointer to a row is good for as
// long as the table lives.
template <IRofBase T>
class RofTable {
 public:
  // From a whole baked file. Throws TableError.
  explicit RofTable(std::string_view rTotalBuffer) : _header(RofFormat::ReadHeader(rTotalBuffer)) {
    size_t offset = _header.FirstRow;
    // Nothing is reserved: the count may be a lie, which shows when the bytes run out.
    for (int number = 0; number < _header.RowCount; ++number) {
      T& row = _rows.emplace_back();
      offset = row.ReadBody(rTotalBuffer, offset);
      if (!_numberById.emplace(row.ID, number).second) {
        throw TableError("The table has two rows with the id " + std::to_string(row.ID));
      }
    }
  }

  int RowNum() const { return _header.RowCount; }
  int ColNum() const { return _header.ColumnCount; }

  // Each is null when there is no such row.
  const T* GetDataByID(int nID) const {
    const auto found = _numberById.find(nID);
    return found == _numberById.end() ? nullptr : GetDataByRow(found->second);
  }
  const T* GetDataByRow(int nIndex) const { return size_t(nIndex) < _rows.size() ? &_rows[size_t(nIndex)] : nullptr; }

  // These are in file order.
  const std::vector<T>& Rows() const { return _rows; }
  std::vector<const T*> GetAllRow() const {
    std::vector<const T*> rows;
    for (const T& row : _rows) {
      rows.push_back(&row);
    }
    return rows;
  }
  std::vector<int> GetAllIds() const {
    std::vector<int> ids;
    for (const T& row : _rows) {
      ids.push_back(row.ID);
    }
    return ids;
  }

 private:
  RofFormat::Header _header;
  std::vector<T> _rows;
  std::unordered_map<int, int> _numberById;
};

}  // namespace sprout
