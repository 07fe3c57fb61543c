#include "server/core/NimboErrors.h"

#include <fmt/format.h>

namespace sprout {

NimboException::NimboException() : std::runtime_error("Nimbo request failed.") {}

NimboException::NimboException(const std::string& message) : std::runtime_error(message) {}

NimboException::NimboException(const std::string& message, std::exception_ptr inner)
    : std::runtime_error(message), _inner(std::move(inner)) {}

TextPairs NimboException::Fields() const {
  TextPairs fields{{"Message", what()}};
  if (_inner) {
    try {
      std::rethrow_exception(_inner);
    } catch (const std::exception& inner) {
      fields.emplace_back("InnerException", inner.what());
    } catch (...) {
      fields.emplace_back("InnerException", "unknown");
    }
  }
  return fields;
}

NimboAuthExpiredException::NimboAuthExpiredException(const std::string& message, int code)
    : NimboException(message), Code(code) {}

TextPairs NimboAuthExpiredException::Fields() const {
  TextPairs fields = NimboException::Fields();
  fields.emplace_back("Code", std::to_string(Code));
  return fields;
}

NimboBlockingException::NimboBlockingException(const std::string& message, int code)
    : NimboException(message), Code(code) {}

TextPairs NimboBlockingException::Fields() const {
  TextPairs fields = NimboException::Fields();
  fields.emplace_back("Code", std::to_string(Code));
  return fields;
}

NimboMaintenanceException::NimboMaintenanceException(const std::string& message, int code)
    : NimboBlockingException(message, code) {}

NimboClientUpdateRequiredException::NimboClientUpdateRequiredException(const std::string& message, int code)
    : NimboBlockingException(message, code) {}

NimboAccountBannedException::NimboAccountBannedException(const std::string& message, int code)
    : NimboBlockingException(message, code) {}

NimboApiException::NimboApiException(int httpStatus, int code, const std::string& serverMessage)
    : NimboException(serverMessage), HttpStatus(httpStatus), Code(code), ServerMessage(serverMessage) {}

TextPairs NimboApiException::Fields() const {
  TextPairs fields = NimboException::Fields();
  fields.emplace_back("HttpStatus", std::to_string(HttpStatus));
  fields.emplace_back("Code", std::to_string(Code));
  fields.emplace_back("ServerMessage", ServerMessage);
  return fields;
}

NimboHttpException::NimboHttpException(int httpStatus, const std::string& message)
    : NimboException(message), HttpStatus(httpStatus) {}

TextPairs NimboHttpException::Fields() const {
  TextPairs fields = NimboException::Fields();
  fields.emplace_back("HttpStatus", std::to_string(HttpStatus));
  return fields;
}

NimboNetworkException::NimboNetworkException(const std::string& message, std::exception_ptr inner)
    : NimboException(message, std::move(inner)) {}

NimboNotInitializedException::NimboNotInitializedException()
    : NimboException("Nimbo has not been initialized. Call Nimbo.InitializeAsync first.") {}

NimboArgumentException::NimboArgumentException(const std::string& message, std::string paramName)
    : std::invalid_argument(message), ParamName(std::move(paramName)) {}

TextPairs NimboArgumentException::Fields() const {
  return {{"Message", what()}, {"ParamName", ParamName}};
}

NimboArgumentNullException::NimboArgumentNullException(std::string paramName)
    : NimboArgumentException(fmt::format("Value cannot be null. (Parameter '{}')", paramName), paramName) {}

NimboArgumentOutOfRangeException::NimboArgumentOutOfRangeException(std::string paramName, const std::string& message)
    : NimboArgumentException(message, std::move(paramName)) {}

std::exception_ptr NimboErrorClassifier::Classify(int httpStatus, int code, const std::string& message) {
  switch (code) {
    case 10001:
    case 10002:
    case 10023:
      return std::make_exception_ptr(NimboAuthExpiredException(message, code));
    case 10003:
    case 10025:
      return std::make_exception_ptr(NimboMaintenanceException(message, code));
    case 10004:
    case 10026:
      return std::make_exception_ptr(NimboAccountBannedException(message, code));
    default:
      return std::make_exception_ptr(NimboApiException(httpStatus, code, message));
  }
}

}  // namespace sprout
