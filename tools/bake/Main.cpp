/*
 * Runs one bake from the command line: it takes the three folders, registers the game's types,
 * bakes and prints the errors. A bake that reports errors or throws ends with status 1, and the
 * engine is shut down either way.
 */
#include <cstdio>

#include <fmt/format.h>

#include "app/CommandLine.h"
#include "app/RegisterGame.h"
#include "bake/Bake.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/host/Application.h"

namespace sprout {
namespace {

int BakeAndReport(const BakeFolders& folders) {
  RegisterGame(TypeRegistry::Get());
  // Reading the stamp follows this link to the running program's own file, so a rebuilt program
  // gets another stamp.
  const BakeResult result = Bake(folders, MakeBakePlan(), StampOf("/proc/self/exe"));
  for (const ContentError& error : result.Errors) {
    fmt::print(stderr, "{}: error: {}\n", error.Position.ToString(), error.Message);
  }
  if (result.Errors.empty() && result.JobsRun > 0) {
    fmt::print("Baked {} sources; the package has {} assets.\n", result.JobsRun, result.AssetCount);
  }
  return result.Errors.empty() ? 0 : 1;
}

}  // namespace
}  // namespace sprout

int main(int argc, char** argv) {
  sprout::ProgramOptions options("Bakes content into an asset package.");
  sprout::BakeFolders folders;
  // The inner function keeps a reference to the folder it fills, so `folders` must outlive the
  // parsing. An empty path gives false.
  const auto folder = [](std::filesystem::path& to) {
    return [&to](const std::string& path) {
      to = path;
      return !path.empty();
    };
  };
  options.AddArgument("CONTENT_FOLDER", "The content's sources", folder(folders.Content));
  options.AddArgument("OUTPUT_FOLDER", "Where the package goes", folder(folders.Output));
  options.AddArgument("CACHE_FOLDER", "What earlier bakes made, kept so that a bake does only what has changed",
                      folder(folders.Cache));
  if (const std::optional<int> status = options.Parse(argc, argv)) return *status;
  int status = 1;
  try {
    // Jobs compare and record paths as text, so each folder gets one spelling, without links or
    // dots. A folder that does not exist yet is accepted.
    for (std::filesystem::path* path : {&folders.Content, &folders.Output, &folders.Cache}) {
      *path = std::filesystem::weakly_canonical(*path);
    }
    status = sprout::BakeAndReport(folders);
  } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
  }
  sprout::ShutDownEngine();
  return status;
}
