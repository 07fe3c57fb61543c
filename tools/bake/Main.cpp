#include <cstdio>

#include <fmt/format.h>

#include "app/RegisterGame.h"
#include "bake/Bake.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/host/Application.h"

namespace sprout {
namespace {

int BakeAndReport(const BakeFolders& folders) {
  RegisterGame(TypeRegistry::Get());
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

int main(int count, char** arguments) {
  if (count != 4) {
    fmt::print(stderr, "Bakes content into an asset package.\nUsage: bake CONTENT_FOLDER OUTPUT_FOLDER CACHE_FOLDER\n");
    return 2;
  }
  const auto folder = [&](int index) { return std::filesystem::weakly_canonical(arguments[index]); };
  int status = 1;
  try {
    status = sprout::BakeAndReport({folder(1), folder(2), folder(3)});
  } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
  }
  sprout::ShutDownEngine();
  return status;
}
