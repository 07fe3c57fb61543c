/*
 * Serves one connection at a time on a thread of its own. The constructor opens the socket and
 * fills the state before the thread starts; from then on Serve accepts, Read collects a request,
 * and its body is kept before the answer is sent. The mutex guards the bodies, which the test may
 * read meanwhile, and the atomic flag is how the destructor ends the loops.
 */
#include "support/RawHttpListener.h"

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/NumberText.h"
#include "engine/core/Strings.h"

namespace sprout {
namespace {

// Waits at most this long for the next bytes of a request, so that the listener can always be stopped.
constexpr int PollMilliseconds = 50;

// The value of Content-Length in a request's head, or 0.
size_t ContentLength(std::string_view head) {
  for (const std::string& line : Split(head, '\n')) {
    const size_t colon = line.find(':');
    // Header names match in any case, as in HTTP. A request line such as "POST /a HTTP/1.1" has no
    // colon and is passed over.
    if (colon == std::string::npos || !EqualsIgnoreCase(Trim(line.substr(0, colon)), "Content-Length")) continue;
    return size_t(ParseLong(line.substr(colon + 1)).value_or(0));
  }
  return 0;
}

}  // namespace

struct RawHttpListener::State {
  // Reads one request, or gives up when the client goes or the listener stops.
  bool Read(int connection, std::string& body) {
    std::string received;
    size_t headEnd = std::string::npos;
    size_t wanted = 0;
    while (!Stopping) {
      // Checked before waiting, as one read may bring the whole request. The 4 is the length of
      // the blank line that ends the head: a head of 100 bytes and a body of 20 are complete at
      // 124, with the body from 104.
      if (headEnd != std::string::npos && received.size() >= headEnd + 4 + wanted) {
        body = received.substr(headEnd + 4, wanted);
        return true;
      }
      pollfd waiting{connection, POLLIN, 0};
      if (poll(&waiting, 1, PollMilliseconds) <= 0) continue;
      char buffer[4096];
      const ssize_t count = recv(connection, buffer, sizeof buffer, 0);
      if (count <= 0) return false;
      received.append(buffer, size_t(count));
      // The whole text is searched, so an end of head split between two reads is found.
      if (headEnd == std::string::npos && (headEnd = received.find("\r\n\r\n")) != std::string::npos) {
        wanted = ContentLength(std::string_view(received).substr(0, headEnd));
      }
    }
    return false;
  }

  void Serve() {
    while (!Stopping) {
      pollfd waiting{Socket, POLLIN, 0};
      if (poll(&waiting, 1, PollMilliseconds) <= 0) continue;
      const int connection = accept(Socket, nullptr, nullptr);
      if (connection < 0) continue;
      if (Way == Manner::Silent) {
        Held.push_back(connection);
        continue;
      }
      std::string body;
      if (Read(connection, body)) {
        {
          // Kept before the reply goes out, so once a client has its answer, Bodies holds its
          // request.
          const std::lock_guard lock(Mutex);
          Bodies.push_back(std::move(body));
        }
        const std::string reply = Way == Manner::Bare
                                      ? Answer
                                      : fmt::format(
                                            "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: "
                                            "{}\r\nConnection: close\r\n\r\n{}",
                                            Answer.size(), Answer);
        // With MSG_NOSIGNAL a client that has gone gives an error here, not a SIGPIPE that could
        // end the process.
        send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
      }
      // A bare answer states no length, so this close marks its end.
      close(connection);
    }
    for (const int connection : Held)
      close(connection);
  }

  std::string Answer;
  Manner Way = Manner::Http;
  // The connections of a silent listener, read from by nobody.
  std::vector<int> Held;
  int Socket = -1;
  int Port = 0;
  std::atomic<bool> Stopping = false;
  std::thread Thread;
  mutable std::mutex Mutex;
  std::vector<std::string> Bodies;
};

RawHttpListener::RawHttpListener(std::string answer, Manner manner) : _state(std::make_unique<State>()) {
  _state->Answer = std::move(answer);
  _state->Way = manner;
  _state->Socket = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // The port was left at 0, so the system picks a free one and getsockname tells which.
  if (_state->Socket < 0 || bind(_state->Socket, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      listen(_state->Socket, 8) != 0 ||
      getsockname(_state->Socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    // The destructor does not run when the constructor throws.
    if (_state->Socket >= 0) close(_state->Socket);
    throw std::runtime_error("cannot listen on loopback");
  }
  _state->Port = ntohs(address.sin_port);
  _state->Thread = std::thread([state = _state.get()] { state->Serve(); });
}

RawHttpListener::~RawHttpListener() {
  _state->Stopping = true;
  // Joined before the socket is closed, as Serve may still be polling it.
  _state->Thread.join();
  close(_state->Socket);
}

std::string RawHttpListener::Address() const {
  return fmt::format("http://127.0.0.1:{}", _state->Port);
}

std::vector<std::string> RawHttpListener::Bodies() const {
  const std::lock_guard lock(_state->Mutex);
  return _state->Bodies;
}

}  // namespace sprout
