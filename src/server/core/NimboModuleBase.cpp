#include "server/core/NimboModuleBase.h"

#include "engine/core/Strings.h"
#include "server/Nimbo.h"

namespace sprout {
namespace {

Task<bool> AwaitThenTrue(Task<> task) {
  co_await task;
  co_return true;
}

NimboAction<bool> YieldingTrue(NimboAction<void> action) {
  return [action = std::move(action)](NimboContextPtr context) { return AwaitThenTrue(action(std::move(context))); };
}

}  // namespace

Task<> NimboModuleExecutor::ExecuteAsync(NimboAction<void> action) {
  return RunPlain(std::move(action), true);
}

Task<> NimboModuleExecutor::ExecutePublicAsync(NimboAction<void> action) {
  return RunPlain(std::move(action), false);
}

Task<> NimboModuleExecutor::RunPlain(NimboAction<void> action, bool clearSessionOnAuthExpired) {
  co_await Run<bool>(YieldingTrue(std::move(action)), clearSessionOnAuthExpired);
}

NimboContextPtr NimboModuleExecutor::GetRequiredContext() {
  return Nimbo::GetRequiredContext();
}

Task<> NimboModuleExecutor::AfterFailure(NimboContextPtr context, std::exception_ptr failure,
                                         bool clearSessionOnAuthExpired) {
  try {
    std::rethrow_exception(failure);
  } catch (const NimboAuthExpiredException&) {
    if (!clearSessionOnAuthExpired) co_return;
    context->Session.Clear();
    // The store is cleared below: a catch block cannot hold a co_await.
  } catch (const NimboBlockingException& blocking) {
    Nimbo::NotifyBlockingError(blocking);
    co_return;
  } catch (...) {
    co_return;
  }
  co_await context->TokenStore->ClearAsync();
  try {
    std::rethrow_exception(failure);
  } catch (const NimboAuthExpiredException& expired) {
    Nimbo::NotifyAuthExpired(expired);
  }
}

NimboContextPtr NimboModuleBase::GetContext() {
  return Nimbo::GetRequiredContext();
}

const std::string& NimboModuleBase::RequireNotEmpty(const std::string& value, std::string_view paramName) {
  GetContext();
  if (IsBlank(value)) throw NimboArgumentException(std::string(paramName) + " is required.", std::string(paramName));
  return value;
}

const std::string& NimboModuleBase::RequireNotEmpty(const std::optional<std::string>& value,
                                                    std::string_view paramName) {
  GetContext();
  if (!value || IsBlank(*value)) {
    throw NimboArgumentException(std::string(paramName) + " is required.", std::string(paramName));
  }
  return *value;
}

int32_t NimboModuleBase::RequirePositive(int32_t value, std::string_view paramName, std::string_view message) {
  GetContext();
  if (value <= 0) throw NimboArgumentOutOfRangeException(std::string(paramName), std::string(message));
  return value;
}

int64_t NimboModuleBase::RequirePositive(int64_t value, std::string_view paramName, std::string_view message) {
  GetContext();
  if (value <= 0) throw NimboArgumentOutOfRangeException(std::string(paramName), std::string(message));
  return value;
}

}  // namespace sprout
