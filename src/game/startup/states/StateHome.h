#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/flow/Cancellation.h"
#include "engine/flow/Task.h"
#include "game/startup/loading/LoadingProgressDriver.h"
#include "game/startup/loading/SceneLoader.h"
#include "game/startup/states/GameStateManager.h"

namespace sprout {

// The state in which the game is played. It loads the main scene, the first sprites, the crops' configurations, the
// home's music and the sound effects behind the boot screen, opens the home's panels and queues the pop-ups that are
// due.
class StateHome : public StateMachine<GameState> {
 public:
  static constexpr float SceneReadyProgress = 0.85f;
  static constexpr float PreloadPreviewProgress = 0.9f;
  static constexpr float PreloadPreviewSpeed = 1.35f;
  static constexpr float FinalProgressThreshold = 0.995f;
  static constexpr LoadingProgressDriver::Config HomeLoadingConfig{.MinSpeed = 0.35f, .MaxSpeed = 0.85f};
  static constexpr std::string_view SpriteTag = "StateSystem.State.StateHome";
  // Each is a file read and a clip's headers opened.
  static constexpr size_t SoundEffectsPerFrame = 10;
  static constexpr std::array HomeStartupSpriteFolders{
      "AutoSource/UI/Rank",        "AutoSource/UI/Ranking", "AutoSource/UI/Skill", "AutoSource/UI/Seed",
      "AutoSource/UI/Up",          "AutoSource/UI/Card",    "AutoSource/UI/Level", "AutoSource/UI/Cost",
      "AutoSource/UI/Competition", "AutoSource/UI/V3"};

 protected:
  void OnEnter(const StateArgs& args) override;
  void OnExit() override;

 private:
  void OnLoading(float progress);
  Task<> OnActived();
  Task<> FinishLoadingAsync(CancellationToken visit);
  Task<> PreloadHomeStartupSpritesAsync(CancellationToken visit);
  // What the first frames of the home and of the first run would otherwise wait for.
  void PreloadFirstFramesData();
  static Task<> PlayOpeningAsync();
  static void TryRestoreHomeAutoEventsOnActived();
  static void TryRestoreHomeAutoEventsBack();
  static void TryOpenCollectionRoomOfflineTip();

  std::shared_ptr<SceneLoader> _loader;
  std::shared_ptr<LoadingProgressDriver> _loadingProgressDriver;
  CancellationSource _visit;
  // The home's music, kept for the visit: the home starts it at every focus.
  AssetHandle _homeMusic;
  // The opening comic's music for a player who has not seen it, and every sound effect, kept for the visit.
  std::vector<AssetHandle> _firstSounds;
};

}  // namespace sprout
