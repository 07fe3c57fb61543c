#pragma once

#include <string>
#include <string_view>

namespace sprout {

// The phone's own page for the game's agreements, whose addresses the application's manifest may hold. The one among
// the Singletons, or else the desktop's, which has no manifest and shows the game's local page for an empty address.
class AgreementPages {
 public:
  static AgreementPages& Get();

  virtual ~AgreementPages() = default;

  // The manifest's value of the key, or `defaultUrl` when it has none. Throws when the manifest cannot be read.
  virtual std::string MetaData(std::string_view metaKey, const std::string& defaultUrl);
  // Throws when the page cannot be shown.
  virtual void Open(const std::string& title, const std::string& url);
};

}  // namespace sprout
