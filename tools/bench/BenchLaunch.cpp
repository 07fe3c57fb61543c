/*
 * Prepares a save by playing one launch, writing progress straight into its account and quest
 * data, and starting a second launch on the same folder.
 */
#include "BenchLaunch.h"

#include <string>
#include <string_view>

#include "engine/core/FrameLoop.h"
#include "game/startup/account/Account.h"
#include "game/startup/states/GameStateManager.h"
#include "story/intro/InitStoryFlowKeys.h"
#include "story/quests/QuestManager.h"

namespace sprout {

void LaunchPastTheOpening(std::optional<Game>& game, const std::filesystem::path& folder) {
  constexpr int64_t MostFrames = 60 * 90;
  game.reset();
  game.emplace(LaunchOptions{.DataFolder = folder});
  // Gives up after 5400 frames, or 90 seconds of game time; the marks are then set whatever the
  // state.
  for (int frame = 0; frame < MostFrames && GameStateManager::Instance()->CurrentState() != GameState::GameHome;
       ++frame) {
    FrameLoop::Get().RunFrame(1.0 / 60);
  }
  Account::Instance()->AccountSystemData->HasPlayedCG = true;
  const Ref<QuestManager> quests = QuestManager::Instance();
  for (const std::string_view key : {InitStoryFlowKeys::GreenCompleted, InitStoryFlowKeys::BlueCompleted,
                                     InitStoryFlowKeys::RedCompleted, InitStoryFlowKeys::Chapter4StoryStartPlayed}) {
    quests->SetQuestVar(std::string(key), 1, /*isDaily=*/false);
  }
  // The marks live in the running game, so they must be saved before it is destroyed for the
  // second launch.
  quests->SaveData();
  Account::Instance()->Save();
  Account::Instance()->FlushIfDirty();
  game.reset();
  game.emplace(LaunchOptions{.DataFolder = folder});
}

}  // namespace sprout
