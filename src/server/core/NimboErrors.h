#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/net/Url.h"

namespace sprout {

// The failures of every call to the game server. Each says its class name and its public fields at run time, for
// consoles and logs that show an error as it is.
class NimboException : public std::runtime_error {
 public:
  NimboException();
  explicit NimboException(const std::string& message);
  NimboException(const std::string& message, std::exception_ptr inner);

  // What went wrong first, when this error wraps another.
  const std::exception_ptr& Inner() const { return _inner; }

  virtual std::string_view ClassName() const { return "NimboException"; }
  // Name and value of each public field, the message first.
  virtual TextPairs Fields() const;

 private:
  std::exception_ptr _inner;
};

// The session is over, or there was none: the player must log in again.
class NimboAuthExpiredException final : public NimboException {
 public:
  NimboAuthExpiredException(const std::string& message, int code);

  int Code = 0;

  std::string_view ClassName() const override { return "NimboAuthExpiredException"; }
  TextPairs Fields() const override;
};

// The server forbids play for now: one of the three kinds below.
class NimboBlockingException : public NimboException {
 public:
  int Code = 0;

  std::string_view ClassName() const override { return "NimboBlockingException"; }
  TextPairs Fields() const override;

 protected:
  NimboBlockingException(const std::string& message, int code);
};

class NimboMaintenanceException final : public NimboBlockingException {
 public:
  NimboMaintenanceException(const std::string& message, int code);
  std::string_view ClassName() const override { return "NimboMaintenanceException"; }
};

class NimboClientUpdateRequiredException final : public NimboBlockingException {
 public:
  NimboClientUpdateRequiredException(const std::string& message, int code);
  std::string_view ClassName() const override { return "NimboClientUpdateRequiredException"; }
};

class NimboAccountBannedException final : public NimboBlockingException {
 public:
  NimboAccountBannedException(const std::string& message, int code);
  std::string_view ClassName() const override { return "NimboAccountBannedException"; }
};

// The server refused the call with a code of its own.
class NimboApiException : public NimboException {
 public:
  NimboApiException(int httpStatus, int code, const std::string& serverMessage);

  int HttpStatus = 0;
  int Code = 0;
  std::string ServerMessage;

  std::string_view ClassName() const override { return "NimboApiException"; }
  TextPairs Fields() const override;
};

// An answer that is no envelope: blank with a failing status, not JSON, or a failed download.
class NimboHttpException final : public NimboException {
 public:
  NimboHttpException(int httpStatus, const std::string& message);

  int HttpStatus = 0;

  std::string_view ClassName() const override { return "NimboHttpException"; }
  TextPairs Fields() const override;
};

// No whole answer came: no connection, a broken or oversized answer, or a server that stopped answering.
class NimboNetworkException final : public NimboException {
 public:
  NimboNetworkException(const std::string& message, std::exception_ptr inner = nullptr);
  std::string_view ClassName() const override { return "NimboNetworkException"; }
};

class NimboNotInitializedException final : public NimboException {
 public:
  NimboNotInitializedException();
  std::string_view ClassName() const override { return "NimboNotInitializedException"; }
};

// Argument errors of the modules, raised before anything is sent.
class NimboArgumentException : public std::invalid_argument {
 public:
  NimboArgumentException(const std::string& message, std::string paramName);

  std::string ParamName;

  virtual std::string_view ClassName() const { return "NimboArgumentException"; }
  TextPairs Fields() const;
};

class NimboArgumentNullException final : public NimboArgumentException {
 public:
  explicit NimboArgumentNullException(std::string paramName);
  std::string_view ClassName() const override { return "NimboArgumentNullException"; }
};

class NimboArgumentOutOfRangeException final : public NimboArgumentException {
 public:
  NimboArgumentOutOfRangeException(std::string paramName, const std::string& message);
  std::string_view ClassName() const override { return "NimboArgumentOutOfRangeException"; }
};

// Which error a failed envelope stands for. The HTTP status plays no part in the choice.
class NimboErrorClassifier {
 public:
  static std::exception_ptr Classify(int httpStatus, int code, const std::string& message);
};

}  // namespace sprout
