#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/flow/Task.h"
#include "server/core/NimboContext.h"
#include "server/core/NimboErrors.h"

namespace sprout {

template <class T>
using NimboAction = std::function<Task<T>(NimboContextPtr)>;

// Runs a module's call with the client's context and treats the two serious answers alike everywhere: an expired
// session on a call that needs the token is wiped and announced, an answer that blocks play is shown and announced.
// The error still reaches the caller, as the same type.
class NimboModuleExecutor {
 public:
  template <class T>
  static Task<T> ExecuteAsync(NimboAction<T> action) {
    return Run<T>(std::move(action), true);
  }
  template <class T>
  static Task<T> ExecutePublicAsync(NimboAction<T> action) {
    return Run<T>(std::move(action), false);
  }
  static Task<> ExecuteAsync(NimboAction<void> action);
  static Task<> ExecutePublicAsync(NimboAction<void> action);

 private:
  template <class T>
  static Task<T> Run(NimboAction<T> action, bool clearSessionOnAuthExpired);
  static Task<> RunPlain(NimboAction<void> action, bool clearSessionOnAuthExpired);
  static NimboContextPtr GetRequiredContext();
  // Until a renewal of the context's session under way has ended, so that a call that needs the token carries the new
  // one rather than none.
  static Task<> AwaitRenewal(NimboContextPtr context);
  // What follows a failure before it is thrown again. No co_await may stand in a catch block.
  // `usedToken` is the session's token when the call was made.
  static Task<> AfterFailure(NimboContextPtr context, std::exception_ptr failure, bool clearSessionOnAuthExpired,
                             std::optional<std::string> usedToken);
};

template <class T>
Task<T> NimboModuleExecutor::Run(NimboAction<T> action, bool clearSessionOnAuthExpired) {
  const NimboContextPtr context = GetRequiredContext();
  if (clearSessionOnAuthExpired) co_await AwaitRenewal(context);
  std::optional<std::string> usedToken = context->Session.AccessToken();
  std::exception_ptr failure;
  try {
    co_return co_await action(context);
  } catch (...) {
    failure = std::current_exception();
  }
  co_await AfterFailure(context, failure, clearSessionOnAuthExpired, std::move(usedToken));
  std::rethrow_exception(failure);
}

// The base of the API modules: the context, the executor and the argument checks. Each check looks up the context
// first, so a call on a client that is not initialised fails with NimboNotInitializedException whatever its arguments.
class NimboModuleBase {
 protected:
  static NimboContextPtr GetContext();

  template <class T>
  static Task<T> ExecuteAsync(NimboAction<T> action) {
    return NimboModuleExecutor::ExecuteAsync<T>(std::move(action));
  }
  template <class T>
  static Task<T> ExecutePublicAsync(NimboAction<T> action) {
    return NimboModuleExecutor::ExecutePublicAsync<T>(std::move(action));
  }
  static Task<> ExecuteAsync(NimboAction<void> action) { return NimboModuleExecutor::ExecuteAsync(std::move(action)); }
  static Task<> ExecutePublicAsync(NimboAction<void> action) {
    return NimboModuleExecutor::ExecutePublicAsync(std::move(action));
  }

  // Blank text fails with "<paramName> is required.".
  static const std::string& RequireNotEmpty(const std::string& value, std::string_view paramName);
  static const std::string& RequireNotEmpty(const std::optional<std::string>& value, std::string_view paramName);
  static int32_t RequirePositive(int32_t value, std::string_view paramName, std::string_view message);
  static int64_t RequirePositive(int64_t value, std::string_view paramName, std::string_view message);
  template <class Pointer>
  static const Pointer& RequireNotNull(const Pointer& value, std::string_view paramName) {
    GetContext();
    if (!value) throw NimboArgumentNullException(std::string(paramName));
    return value;
  }
};

}  // namespace sprout
