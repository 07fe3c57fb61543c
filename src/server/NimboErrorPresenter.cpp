#include "server/NimboErrorPresenter.h"

#include "engine/core/Log.h"
#include "engine/core/Singletons.h"
#include "engine/core/Strings.h"
#include "engine/host/Application.h"
#include "server/Nimbo.h"
#include "server/NimboDefaultErrorDialog.h"
#include "server/core/NimboContext.h"
#include "server/core/NimboErrors.h"

namespace sprout {
namespace {

constexpr std::string_view ConfirmText = "知道了";

struct DefaultPresenterSlot {
  std::shared_ptr<INimboErrorPresenter> Instance;
};

// The context's exit handler when there is one; otherwise the game ends.
void RequestExit() {
  if (Nimbo::IsInitialized()) {
    const Callback<> handler = Nimbo::GetRequiredContext()->ExitHandler;
    if (handler) {
      handler();
      return;
    }
  }
  Application::Get().Quit();
}

}  // namespace

std::shared_ptr<INimboErrorPresenter> NimboDefaultErrorPresenter::Instance() {
  std::shared_ptr<INimboErrorPresenter>& instance = Singletons::Get<DefaultPresenterSlot>().Instance;
  if (!instance) instance.reset(new NimboDefaultErrorPresenter());
  return instance;
}

std::pair<std::string, std::string> NimboDefaultErrorPresenter::BlockingTexts(const NimboBlockingException* error) {
  if (dynamic_cast<const NimboMaintenanceException*>(error)) return {"服务维护中", "服务正在维护，请稍后再试。"};
  if (dynamic_cast<const NimboAccountBannedException*>(error)) return {"账号受限", "当前账号暂时无法使用该服务。"};
  if (dynamic_cast<const NimboClientUpdateRequiredException*>(error)) {
    return {"需要更新", "当前版本过低，请更新后继续。"};
  }
  return {"服务暂不可用", "服务暂时不可用，请稍后再试。"};
}

std::string NimboDefaultErrorPresenter::AuthExpiredMessage(const NimboAuthExpiredException* error) {
  if (error && ContainsIgnoreCase(error->what(), "missing")) return "当前登录状态不可用，请重新登录。";
  return "登录状态已失效，请重新登录后继续。";
}

void NimboDefaultErrorPresenter::ShowBlockingError(const NimboBlockingException* error) {
  auto [title, message] = BlockingTexts(error);
  Log::Error("[Nimbo] Blocking error: {}", message);
  NimboDefaultErrorDialog::Show(std::move(title), std::move(message), std::string(ConfirmText), Callback<>(RequestExit),
                                false, false);
}

void NimboDefaultErrorPresenter::ShowAuthExpired(const NimboAuthExpiredException* error) {
  std::string message = AuthExpiredMessage(error);
  Log::Warning("[Nimbo] Auth expired: {}", error ? std::string(error->what()) : message);
  NimboDefaultErrorDialog::Show("登录已过期", std::move(message), std::string(ConfirmText), {}, false, false);
}

}  // namespace sprout
