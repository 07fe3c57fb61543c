/*
 * Calls the steps inside one try block, so the caller gets control back after a std::exception
 * too; quitting waits for the message box's callback.
 */
#include "game/startup/states/StartupFailure.h"

#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "game/startup/boot/BeginStaticPanel.h"

namespace sprout {

void RunStartupSteps(const std::function<void()>& steps) {
  try {
    steps();
  } catch (const std::exception& error) {
    Log::Error("游戏初始化失败：{}", error.what());
    BeginStaticPanel::ShowMessageBox(fmt::format("游戏初始化失败，即将退出。\n{}", error.what()),
                                     [] { Application::Get().Quit(); });
  }
}

}  // namespace sprout
