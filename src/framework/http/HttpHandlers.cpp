/*
 * Builds the engine's request, putting the fields in the form body for a POST and behind the
 * address otherwise.
 */
#include "framework/http/HttpHandlers.h"

namespace sprout {

FetchRequest DefaultRequestHandler::RequestCreate(const std::string& address, const HttpRequestData& data) {
  FetchRequest request{.Address = address};
  if (data.RequestType() == HttpRequestType::POST) {
    request.Method = FetchMethod::Post;
    request.SetForm(data.FormData());
  } else if (const std::string query = data.StringData(); !query.empty()) {
    // The field a=1 adds "?a=1"; with no fields the address stays as given.
    request.Address += query.starts_with('?') ? query : '?' + query;
  }
  return request;
}

}  // namespace sprout
