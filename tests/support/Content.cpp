/*
 * Gives tests live nodes from layout text, and a temporary content folder that is baked into a
 * package with the real bake steps. Write and Remove change the folder, and Bake turns its present
 * state into the shipped package.
 */
#include "support/Content.h"

#include "bake/TextSteps.h"
#include "bake/pictures/PictureStep.h"
#include "engine/assets/Packages.h"

namespace sprout {

Ref<Node> BuildNodes(std::string_view xml, Ref<Node> parent) {
  return Layout::Parse(xml, "Test.xml", Packages::Get().Current())->Instantiate(parent);
}

TestContent::TestContent() : _folders{_root.Path() / "content", _root.Path() / "assets", _root.Path() / "cache"} {
  AddTextSteps(Plan);
  AddPictureStep(Plan);
}

void TestContent::Write(const std::string& name, std::string_view text) const {
  const std::filesystem::path file = _folders.Content / name;
  const bool isRewritten = std::filesystem::exists(file);
  // The old time has to be read before the write replaces it. Setting it one second later makes
  // each rewrite look newer, even two within the same tick.
  const auto before = isRewritten ? std::filesystem::last_write_time(file) : std::filesystem::file_time_type();
  _root.Write("content/" + name, text);
  // A test rewrites a file sooner than the file system's clock ticks.
  if (isRewritten) std::filesystem::last_write_time(file, before + std::chrono::seconds(1));
}

void TestContent::Remove(const std::string& name) const {
  std::filesystem::remove(_folders.Content / name);
}

std::string TestContent::Bake() {
  _result = sprout::Bake(_folders, Plan, ProgramStamp);
  std::string errors;
  for (const ContentError& error : _result.Errors) {
    errors.append(error.what()).append("\n");
  }
  // After errors the earlier package stays in use, while LastResult already holds the failed bake.
  if (errors.empty()) Packages::Get().SetShipped(Package::Open(_folders.Output));
  return errors;
}

}  // namespace sprout
