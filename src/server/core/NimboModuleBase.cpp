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

Task<> NimboModuleExecutor::AwaitRenewal(NimboContextPtr context) {
  return Nimbo::AwaitRenewalAsync(std::move(context));
}

Task<> NimboModuleExecutor::AfterFailure(NimboContextPtr context, std::exception_ptr failure,
                                         bool clearSessionOnAuthExpired, std::optional<std::string> usedToken) {
  // A catch block cannot hold a co_await: what it finds is kept for after it.
  std::optional<NimboAuthExpiredException> expired;
  try {
    std::rethrow_exception(failure);
  } catch (const NimboAuthExpiredException& error) {
    if (clearSessionOnAuthExpired) expired = error;
  } catch (const NimboBlockingException& blocking) {
    Nimbo::NotifyBlockingError(blocking);
  } catch (...) {  // NOLINT(bugprone-empty-catch): any other error reaches the caller untouched
  }
  if (!expired) co_return;
  if (co_await Nimbo::RenewExpiredSessionAsync(context, std::move(usedToken), *expired)) co_return;
  context->Session.Clear();
  co_await context->TokenStore->ClearAsync();
  Nimbo::NotifyAuthExpired(*expired);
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
