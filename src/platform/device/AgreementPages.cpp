#include "platform/device/AgreementPages.h"

#include <stdexcept>

#include "engine/core/Singletons.h"
#include "platform/device/SystemOpener.h"

namespace sprout {

AgreementPages& AgreementPages::Get() {
  AgreementPages* chosen = Singletons::Find<AgreementPages>();
  return chosen ? *chosen : Singletons::Put<AgreementPages>(std::make_shared<AgreementPages>());
}

std::string AgreementPages::MetaData(std::string_view /*metaKey*/, const std::string& defaultUrl) {
  // The desktop has no manifest.
  return defaultUrl;
}

void AgreementPages::Open(const std::string& /*title*/, const std::string& url) {
  // The desktop's page for an address is the browser.
  if (!SystemOpener::Get().Open(url)) throw std::runtime_error("系统无法打开该页面");
}

}  // namespace sprout
