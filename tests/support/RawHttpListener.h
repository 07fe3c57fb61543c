#pragma once

#include <memory>
#include <string>
#include <vector>

namespace sprout {

// A web server on a free loopback port that keeps each request exactly as it came over the wire, head and body, and
// answers every one with the same JSON text, or in one of the manners of a broken server. For what a parsing server
// would not show, such as the order of the parts of a multipart form.
class RawHttpListener {
 public:
  enum class Manner {
    // As a web server, with a head.
    Http,
    // The answer's bytes alone, with no head, and the connection closed.
    Bare,
    // Never a byte: each connection is held open until the listener goes.
    Silent,
  };

  explicit RawHttpListener(std::string answer, Manner manner = Manner::Http);
  ~RawHttpListener();

  // "http://127.0.0.1:PORT".
  std::string Address() const;
  // The bodies of the requests so far, in the order they came.
  std::vector<std::string> Bodies() const;

 private:
  struct State;

  std::unique_ptr<State> _state;
};

}  // namespace sprout
