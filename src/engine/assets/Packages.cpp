#include "engine/assets/Packages.h"

#include "engine/assets/Configuration.h"
#include "engine/core/Singletons.h"
#include "engine/system/Clock.h"

namespace sprout {

Packages& Packages::Get() {
  return Singletons::Get<Packages>();
}

std::filesystem::path Packages::ShippedFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

const std::shared_ptr<Package>& Packages::Shipped() {
  if (!_shipped) _shipped = Package::Open(ShippedFolder());
  return _shipped;
}

void Packages::Add(std::string name, std::shared_ptr<Package> package) {
  _named[std::move(name)] = std::move(package);
}

void Packages::Remove(std::string_view name) {
  _named.erase(std::string(name));
}

std::shared_ptr<Package> Packages::Find(std::string_view name) const {
  const auto found = _named.find(name);
  return found == _named.end() ? nullptr : found->second;
}

std::string Packages::NameOf(const Package& package) const {
  for (const auto& [name, named] : _named) {
    if (named.get() == &package) return name;
  }
  return {};
}

Packages::Reading::Reading() {
  if (Get()._readingDepth++ == 0) _start = Clock::ThreadProcessorMilliseconds();
}

Packages::Reading::~Reading() {
  Packages& packages = Get();
  --packages._readingDepth;
  if (_start >= 0) packages._readingMilliseconds += Clock::ThreadProcessorMilliseconds() - _start;
}

Package& Packages::Current() {
  const std::shared_ptr<Package> chosen = Default();
  return chosen ? *chosen : *Shipped();
}

void Packages::OverrideResource(std::string_view name, std::string_view json, const std::string& fileName) {
  const std::shared_ptr<Asset> resource = Shipped()->Require(std::string(ResourceRoot).append(name));
  OverrideConfiguration(*resource, json, fileName, *Shipped());
  // Held, so that it is never unloaded and read afresh.
  _overridden.push_back(resource);
}

}  // namespace sprout
