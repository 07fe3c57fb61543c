#include "server/NimboOptions.h"

#include <stdexcept>

#include "engine/core/Strings.h"

namespace sprout {

void NimboOptions::Validate() {
  if (IsBlank(BaseUrl)) throw std::invalid_argument("NimboOptions.BaseUrl is required.");
  if (IsBlank(GameKey)) throw std::invalid_argument("NimboOptions.GameKey is required.");
  BaseUrl = NormalizeBaseUrl(BaseUrl);
}

std::string NimboOptions::NormalizeBaseUrl(std::string_view baseUrl) {
  std::string_view url = Trim(baseUrl);
  while (url.ends_with('/'))
    url.remove_suffix(1);
  if (EndsWithIgnoreCase(url, "/api")) return std::string(url);
  return std::string(url) + "/api";
}

}  // namespace sprout
