#pragma once

#include <memory>
#include <string>

namespace sprout {

class NimboAuthExpiredException;
class NimboBlockingException;

// Tells the player that the server refuses service, or that the login is gone. Both return at once.
class INimboErrorPresenter {
 public:
  virtual ~INimboErrorPresenter() = default;
  virtual void ShowBlockingError(const NimboBlockingException* error) = 0;
  virtual void ShowAuthExpired(const NimboAuthExpiredException* error) = 0;
};

// Shows both in the built-in dialog. The blocking dialog's button runs the context's exit handler, or quits.
class NimboDefaultErrorPresenter final : public INimboErrorPresenter {
 public:
  // The one there is.
  static std::shared_ptr<INimboErrorPresenter> Instance();

  void ShowBlockingError(const NimboBlockingException* error) override;
  void ShowAuthExpired(const NimboAuthExpiredException* error) override;

  // The title and message that the player sees for a blocking error; the server's message is never shown.
  static std::pair<std::string, std::string> BlockingTexts(const NimboBlockingException* error);
  static std::string AuthExpiredMessage(const NimboAuthExpiredException* error);

 private:
  NimboDefaultErrorPresenter() = default;
};

}  // namespace sprout
