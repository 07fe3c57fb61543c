#pragma once

#include <exception>
#include <memory>

namespace sprout {

// Thrown out of a wait whose token was cancelled. A forgotten task that ends with it is not logged.
class Cancelled : public std::exception {
 public:
  const char* what() const noexcept override { return "cancelled"; }
};

// Tells a flow that it is no longer wanted. A default-made token is never cancelled.
class CancellationToken {
 public:
  bool IsCancelled() const { return _flag && *_flag; }
  void ThrowIfCancelled() const {
    if (IsCancelled()) throw Cancelled();
  }

 private:
  friend class CancellationSource;

  std::shared_ptr<const bool> _flag;
};

// Cancel only raises a flag, which waits notice when they are next looked at. It runs no code, so it is safe from
// anywhere, the cancelled task included.
class CancellationSource {
 public:
  CancellationToken Token() const {
    CancellationToken token;
    token._flag = _flag;
    return token;
  }
  void Cancel() { *_flag = true; }
  bool IsCancelled() const { return *_flag; }

  // Cancels the tokens handed out so far and gives a fresh one.
  CancellationToken Restart() {
    Cancel();
    _flag = std::make_shared<bool>(false);
    return Token();
  }

 private:
  std::shared_ptr<bool> _flag = std::make_shared<bool>(false);
};

}  // namespace sprout
