/*
 * Holds the pause state of a run and carries out its shutdown in order.
 */
#include "engine/host/Application.h"

#include "engine/core/Singletons.h"
#include "engine/flow/TaskState.h"
#include "engine/scene/SceneTree.h"

namespace sprout {

const bool Application::IsDevelopmentBuild = SPROUT_DEVELOPMENT;
const char* const Application::Version = SPROUT_VERSION;

Application& Application::Get() {
  return Singletons::Get<Application>();
}

void Application::SetPaused(bool paused) {
  // A repeated value raises nothing: losing focus and then minimising pauses once.
  if (std::exchange(_paused, paused) == paused) return;
  FocusChanged.Emit(!paused);
  PauseChanged.Emit(paused);
}

void ShutDownEngine() {
  Application::Get().Quitting.Emit();
  SceneTree::Get().DestroyAll();
  AbandonAllTasks();
  // Last, since destructors run by the steps above may still reach singletons.
  Singletons::Clear();
}

}  // namespace sprout
