#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sprout {

// Says where a server keeps the files of a package, which lie there just as the bake wrote them.
class RemoteFiles {
 public:
  virtual ~RemoteFiles() = default;

  // Nothing when there is no server. `fileName` is escaped already. Retries take turns between the two.
  virtual std::optional<std::string> MainAddress(std::string_view fileName) const = 0;
  virtual std::optional<std::string> FallbackAddress(std::string_view fileName) const = 0;
};

}  // namespace sprout
