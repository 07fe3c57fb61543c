/*
 * Flattens the ordered fields into a query text, a bare run of values, and an MD5 digest of that
 * run with a suffix.
 */
#include "framework/http/HttpRequestData.h"

#include "engine/core/Strings.h"
#include "engine/system/Digest.h"

namespace sprout {

std::string HttpRequestData::StringData() const {
  std::vector<std::string> fields;
  for (const auto& [name, value] : _objects)
    fields.push_back(name + '=' + value);
  return Join(fields, "&");
}

std::string HttpRequestData::ValueStringData() const {
  std::string values;
  for (const auto& [name, value] : _objects)
    values += value;
  return values;
}

std::string HttpRequestData::GetMD5(std::string_view confuse) const {
  // Names do not count but order does: a=1 and b=x with the suffix "k" hash "1xk".
  return Digest::Md5Hex(ValueStringData().append(confuse));
}

}  // namespace sprout
