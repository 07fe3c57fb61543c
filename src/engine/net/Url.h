#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sprout {

// Names and values in a fixed order.
using TextPairs = std::vector<std::pair<std::string, std::string>>;

namespace Url {

// Writes every byte but letters, digits and "-._~" as %XX.
std::string Escape(std::string_view text);
// A '%' that no two hexadecimal digits follow stands for itself.
std::string Unescape(std::string_view text);
// "a=1&b=2", escaped: a query or a form.
std::string EncodeFields(const TextPairs& fields);
// Whether it is a well-formed absolute http or https address.
bool IsWebAddress(const std::string& address);

}  // namespace Url

}  // namespace sprout
