/*
 * Loads a package's layouts and configurations, runs the plan's checks on them and gathers what
 * goes wrong in one list. Each manifest entry and each package check has an Attempt of its own, so
 * an exception ends only that one and the rest still run. Errors from the entries come first, in
 * manifest order, then those of the package checks.
 */
#include "bake/Checks.h"

#include "engine/assets/AssetSource.h"
#include "engine/assets/Configuration.h"
#include "engine/assets/Packages.h"
#include "engine/assets/layout/LayoutDrafter.h"
#include "engine/system/Files.h"

namespace sprout {
namespace {

void CheckLayout(const AssetSource& source, const BakePlan& plan) {
  const std::string xml = source.ReadBytes();
  // There are no parameters to give here, so a layout that needs them is not parsed on its own.
  if (NeedsParameters(XmlElement::Parse(xml, source.SourceName()))) return;
  Layout::Parse(xml, source.SourceName(), source.GetPackage(), [&](Component& component, const SourcePosition& where) {
    for (const ComponentCheck& check : plan.ComponentChecks) {
      check(component, where);
    }
  });
}

void Attempt(const std::string& sourceName, std::vector<ContentError>& errors, const std::function<void()>& check) {
  try {
    check();
  } catch (const ContentError& error) {
    errors.push_back(error);
  } catch (const std::exception& error) {
    // Without a position of its own, the exception is put against the source as a whole.
    errors.emplace_back(SourcePosition{sourceName}, error.what());
  }
}

}  // namespace

std::vector<ContentError> CheckPackage(const std::shared_ptr<Package>& package, const BakePlan& plan,
                                       const std::filesystem::path& contentFolder) {
  Packages::Get().SetShipped(package);
  std::vector<ContentError> errors;
  for (const ManifestEntry& entry : package->GetManifest().Entries) {
    Attempt(entry.Source, errors, [&] {
      // The first exception ends the work on this entry: a layout that does not parse gets no
      // source checks.
      if (entry.Path.ends_with(Layout::Extension)) CheckLayout(AssetSource(*package, entry), plan);
      if (entry.Path.ends_with(ConfigurationExtension)) package->Require(entry);
      for (const SourceCheck& check : plan.SourceChecks) {
        if (!entry.Source.ends_with(check.Extension)) continue;
        const std::filesystem::path file =
            contentFolder / std::filesystem::path(entry.Source).lexically_relative("content");
        // If the source is gone, value() throws, and Attempt turns that into an error against it.
        check.Run(*package, Files::Read(file).value(), entry.Source, errors);
      }
    });
  }
  for (const PackageCheck& check : plan.PackageChecks) {
    Attempt("content", errors, [&] { check(*package, errors); });
  }
  return errors;
}

}  // namespace sprout
