#include "server/NimboOptions.h"

#include "engine/core/Strings.h"
#include "server/core/NimboErrors.h"

namespace sprout {

void NimboOptions::Validate() {
  if (IsBlank(BaseUrl)) throw NimboArgumentException("NimboOptions.BaseUrl is required.", "BaseUrl");
  if (IsBlank(GameKey)) throw NimboArgumentException("NimboOptions.GameKey is required.", "GameKey");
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
