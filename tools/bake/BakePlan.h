#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bake/BakeJob.h"
#include "engine/assets/Layout.h"
#include "engine/assets/Package.h"

namespace sprout {

// How one kind of source becomes assets.
struct BakeStep {
  // It takes every file below content/<Folder> that ends with Extension.
  std::string Folder;
  std::string Extension;
  std::function<void(BakeJob& job)> Run;
  // Raise it when Run changes, to have its sources baked again.
  int Version = 1;
  // Bake again whenever the program has changed: for a quick step that uses the game's types.
  bool DependsOnProgram = false;
  // For assets made of many sources: runs after the step's jobs if any has changed, and reads their work folders.
  std::function<void(BakeJob& job, const std::vector<std::filesystem::path>& workFolders)> Gather;
};

// Looks at the finished package, on the main thread, and adds what it finds wrong to `errors` or throws it.
using PackageCheck = std::function<void(Package& package, std::vector<ContentError>& errors)>;

// The same for the text of each source with this extension, where the baked form no longer knows its lines.
struct SourceCheck {
  std::string Extension;
  std::function<void(Package& package, std::string_view text, const std::string& sourceName,
                     std::vector<ContentError>& errors)>
      Run;
};

// All that a bake does. The checks run whenever the package or the program has changed; the package under test is then
// the shipped one, so LoadResource and LoadContent read from it.
struct BakePlan {
  std::vector<BakeStep> Steps;
  // Each sees every component of every layout.
  std::vector<ComponentCheck> ComponentChecks;
  std::vector<PackageCheck> PackageChecks;
  std::vector<SourceCheck> SourceChecks;
};

// The plan for this game's content. Each kind of source has a file with one function `Add…(BakePlan&)`, called here.
BakePlan MakeBakePlan();

}  // namespace sprout
