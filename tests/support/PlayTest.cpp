/*
 * Sends the driver text commands and reads its JSON answers. Try parses an answer, Do adds the
 * check that the command worked, and the questions about the screen are asked through Do. A launch
 * has to come first, and settings or the console have to be chosen before it, as Launch hands them
 * to the driver.
 */
#include "support/PlayTest.h"

#include "engine/system/WritesBehind.h"

namespace sprout {
namespace {

// The result points into `items`, so callers keep the array in a variable while they use it. The
// ending is compared as plain text: "Gold/Amount" fits "Top/Gold/Amount" and "Top/OldGold/Amount"
// alike, and the first one wins.
const nlohmann::json* FindByPath(const nlohmann::json& items, std::string_view ending) {
  for (const nlohmann::json& item : items) {
    if (item["path"].get<std::string>().ends_with(ending)) return &item;
  }
  return nullptr;
}

}  // namespace

void PlayTest::Launch(const std::string& scene, glm::ivec2 size, uint64_t seed, DateTime now) {
  // The data folder is the same at each launch, so a new game finds the saves of the last.
  _driver.emplace(DriverOptions{.Launch = {.DataFolder = _dataFolder.Path(),
                                           .WindowSize = size,
                                           .Scene = scene,
                                           .SettingsFile = _settingsFile,
                                           .Developer = _developer},
                                .Seed = seed,
                                .Now = now});
}

void PlayTest::Kill() {
  namespace fs = std::filesystem;
  // The game writes its saves as it is ended, so the folder is put back as it stood, once the writes that it had
  // handed to the disk's thread have landed, as they may before a kill.
  Files::FinishWritesBehind();
  const TemporaryFolder before;
  fs::copy(_dataFolder.Path(), before.Path(), fs::copy_options::recursive);
  _driver.reset();
  RestoreDataFolder(before.Path());
}

void PlayTest::RestoreDataFolder(const std::filesystem::path& from) {
  namespace fs = std::filesystem;
  // Emptied first, because a copy removes nothing and stops at a file that already exists.
  for (const fs::directory_entry& entry : fs::directory_iterator(_dataFolder.Path()))
    fs::remove_all(entry.path());
  fs::copy(from, _dataFolder.Path(), fs::copy_options::recursive);
}

void PlayTest::UseSettings(const nlohmann::json& settings) {
  _settingsFile = _dataFolder.Write("settings.json", settings.dump());
}

nlohmann::json PlayTest::Try(std::string_view command) {
  return nlohmann::json::parse(_driver.value().Execute(command));
}

nlohmann::json PlayTest::Do(std::string_view command) {
  const nlohmann::json answer = Try(command);
  // An expectation, not an assertion, so the caller still gets the answer.
  EXPECT_EQ(answer["ok"], true) << command << ": " << answer.dump();
  return answer;
}

std::optional<std::string> PlayTest::TextAt(std::string_view pathEnding) {
  const nlohmann::json texts = Do("look")["texts"];
  const nlohmann::json* text = FindByPath(texts, pathEnding);
  return text ? std::optional((*text)["text"].get<std::string>()) : std::nullopt;
}

bool PlayTest::CanTap(std::string_view pathEnding) {
  const nlohmann::json buttons = Do("look")["buttons"];
  return FindByPath(buttons, pathEnding) != nullptr;
}

void PlayTest::ExpectSoundScreen() {
  const nlohmann::json texts = Do("look")["texts"];
  for (const nlohmann::json& text : texts) {
    EXPECT_EQ(text["overflow"], false) << text.dump();
  }
  const nlohmann::json stats = Do("stats");
  EXPECT_EQ(stats["missing_assets"], 0);
  EXPECT_EQ(stats["missing_glyphs"], 0);
}

}  // namespace sprout
