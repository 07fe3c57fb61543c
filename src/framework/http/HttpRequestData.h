#pragma once

#include <string>
#include <string_view>

#include "engine/core/OrderedMap.h"
#include "engine/net/Url.h"

namespace sprout {

enum class HttpRequestType { GET = 0, POST = 1 };

// The kind and the fields of one request. Fields stay in the order in which their names were first added.
class HttpRequestData {
 public:
  explicit HttpRequestData(HttpRequestType requestType) : _requestType(requestType) {}

  HttpRequestType RequestType() const { return _requestType; }
  void AddField(std::string_view key, std::string text) { _objects[key] = std::move(text); }
  void AddField(std::string_view key, int number) { AddField(key, std::to_string(number)); }

  // "a=1&b=x". Nothing is escaped, so a GET's fields must be valid in a query as they are.
  std::string StringData() const;
  TextPairs FormData() const { return {_objects.begin(), _objects.end()}; }
  // The values with nothing between them.
  std::string ValueStringData() const;
  // A signature of the values, mixed with a text that the server knows too.
  std::string GetMD5(std::string_view confuse) const;

 private:
  HttpRequestType _requestType;
  OrderedMap<std::string, std::string> _objects;
};

}  // namespace sprout
