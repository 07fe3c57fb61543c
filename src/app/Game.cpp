/*
 * Starts and ends one run of the game. The constructor opens the data folder, registers the types,
 * lays any settings over the shipped ones and then starts either the first scene or a named
 * developer scene. The order matters, since each step builds on those before it. Engine state is
 * global, so both the destructor and a failed start go through ShutDownEngine.
 */
#include "app/Game.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/RegisterGame.h"
#include "devtools/console/GMConsole.h"
#include "devtools/testscenes/RegisterTestScenes.h"
#include "engine/assets/Layout.h"
#include "engine/assets/Packages.h"
#include "engine/core/Singletons.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/host/Application.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneTree.h"
#include "engine/system/Files.h"
#include "engine/system/FolderLock.h"
#include "engine/system/LogFile.h"
#include "game/startup/assets/DefaultPackage.h"
#include "game/startup/audio/AudioManager.h"
#include "platform/crash/CrashConfig.h"

namespace sprout {
namespace {

constexpr std::string_view DeveloperSceneFolder = "DevScenes/";
constexpr std::string_view FirstScene = "FirstScene";

void OpenDataFolder(const std::filesystem::path& folder) {
  // Made before the rest, so that if it throws, the data folder is not set and no log is asked
  // for.
  Singletons::Put(std::make_shared<FolderLock>(folder));
  // A relative folder is fixed against the current directory now, so a later change of directory
  // does not move it.
  Application::Get().SetDataFolder(std::filesystem::absolute(folder));
  Singletons::Get<LogFile>();
}

void ApplySettingsFile(const std::filesystem::path& path) {
  const std::optional<std::string> json = Files::Read(path);
  // A settings file that was asked for but cannot be read stops the start, rather than letting the
  // game run on without it.
  if (!json) throw std::runtime_error(fmt::format("there is no settings file {}", path.string()));
  Packages::Get().OverrideResource("GameSettings", *json, path.string());
}

void StartFirstScene() {
  const std::string path = fmt::format("{}{}", ResourceRoot, FirstScene);
  const auto scene = Packages::Get().Shipped()->Require<Layout>(path);
  SceneTree::Get().ReplaceScene(std::string(FirstScene), &scene->Root());
  SetUpTestScenes(path);
}

// It stays across scenes; nothing in the game opens it.
void AddConsole() {
  Node::Create("GMConsole")->AddComponent<GMConsole>();
}

void StartDeveloperScene(const std::string& name) {
  const std::vector<std::string> names = DeveloperSceneNames();
  // Checked before anything is set up, so that a mistyped name gets the list of choices instead of
  // a failed layout load.
  if (std::ranges::find(names, name) == names.end()) {
    throw std::runtime_error(fmt::format("there is no scene \"{}\"; there are: {}", name, fmt::join(names, ", ")));
  }
  // StartFirstScene makes neither of these two calls; a developer scene needs them because it is
  // entered directly, with no account.
  UseShippedPackage();
  AudioManager::Instance()->InitWithoutAccount();
  const std::string path = fmt::format("{}{}", DeveloperSceneFolder, name);
  const auto scene = Packages::Get().Shipped()->Require<Layout>(path);
  SceneTree::Get().ReplaceScene(name, &scene->Root());
  SetUpTestScenes(path);
}

}  // namespace

Game::Game(const LaunchOptions& options) {
  try {
    OpenDataFolder(options.DataFolder);
    RegisterGame(TypeRegistry::Get());
    Renderer::Get();
    // Laid over before a scene starts, so that the scene finds the overridden GameSettings.
    if (!options.SettingsFile.empty()) ApplySettingsFile(options.SettingsFile);
    CrashConfig::OnEnableCrashReport();
    options.Scene.empty() ? StartFirstScene() : StartDeveloperScene(options.Scene);
    if (options.Developer) AddConsole();
  } catch (...) {
    // A destructor does not run for an object whose constructor threw, so the engine is shut down
    // here before the error goes on to the caller.
    ShutDownEngine();
    throw;
  }
}

Game::~Game() {
  ShutDownEngine();
}

std::vector<std::string> DeveloperSceneNames() {
  const std::string folder = fmt::format("{}{}", AssetRoot, DeveloperSceneFolder);
  std::vector<std::string> names;
  for (const std::string& location : Packages::Get().Shipped()->List(folder)) {
    // Cuts the extension and the folder prefix. A layout directly in the folder leaves a plain
    // name such as "A"; one in a subfolder leaves "B/A", and the slash test drops it.
    const std::string_view name = WithoutExtension(location).substr(folder.size());
    if (ExtensionOf(location) == Layout::Extension && name.find('/') == name.npos) names.emplace_back(name);
  }
  return names;
}

}  // namespace sprout
