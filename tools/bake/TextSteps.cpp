/*
 * Registers the steps that put text sources into the package with their text unchanged. Layouts,
 * shaders and plain text are copied unread, while the theme and JSON files are parsed first.
 * Neither parse changes what is written: the theme's result is dropped, and the JSON tree serves
 * to choose an extension and to check a name.
 */
#include "bake/TextSteps.h"

#include <fmt/format.h>

#include "engine/assets/Configuration.h"
#include "engine/assets/Theme.h"
#include "engine/assets/reading/JsonTree.h"
#include "engine/core/Strings.h"

namespace sprout {
namespace {

// The game finds the configuration in this folder by the name of its type.
constexpr std::string_view NamedByTypeFolder = "/Config/ScriptObject/";

// The lambda keeps its own copy of the extension, because the step runs long after this call has
// returned.
BakeStep CopyStep(std::string folder, std::string extension, std::string bakedExtension) {
  const auto copy = [bakedExtension](BakeJob& job) { job.Write(job.AssetPath(bakedExtension), job.ReadSource()); };
  return {std::move(folder), std::move(extension), copy};
}

void BakeTheme(BakeJob& job) {
  // The output path is fixed, so a second theme source would write to the same place.
  if (job.SourceName() != job.NameOf(ThemeSource)) job.Fail(0, fmt::format("the only theme is {}", ThemeSource));
  const std::string xml = job.ReadSource();
  Theme::Parse(xml, job.SourceName());
  job.Write(std::string(Theme::Path), xml);
}

void BakeJson(BakeJob& job) {
  const std::string json = job.ReadSource();
  const JsonTree tree = JsonTree::Parse(json, job.SourceName());
  // Null when the file has no type key; such a file is allowed outside the folder above and keeps
  // the extension ".json".
  const JsonTree* type = tree.Find(ConfigurationTypeKey);
  const std::string name = job.SourceFile().stem().string();
  // For example, Config/ScriptObject/Shop.json has to hold "$type": "Shop". With no type at all,
  // the error points at the top of the tree instead.
  if (Contains(job.SourceName(), NamedByTypeFolder) && (!type || type->Text != name)) {
    job.Fail(type ? type->Line : tree.Line,
             fmt::format("a file in this folder is named after its type: expected \"$type\": \"{}\"", name));
  }
  job.Write(job.AssetPath(type ? ConfigurationExtension : ".json"), json);
}

}  // namespace

void AddTextSteps(BakePlan& plan) {
  plan.Steps.push_back({"theme", ".xml", BakeTheme});
  plan.Steps.push_back({"config", ".json", BakeJson});
  plan.Steps.push_back(CopyStep("config", ".txt", ".txt"));
  plan.Steps.push_back(CopyStep("layouts", ".xml", std::string(Layout::Extension)));
  plan.Steps.push_back(CopyStep("shaders", ".glsl", ".shader"));
}

}  // namespace sprout
