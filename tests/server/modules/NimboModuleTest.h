#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "server/Nimbo.h"
#include "server/NimboErrorPresenter.h"
#include "server/core/NimboContext.h"
#include "server/core/NimboErrors.h"
#include "server/core/NimboSession.h"
#include "server/modules/NimboAnnouncementsModule.h"
#include "server/modules/NimboArchiveModule.h"
#include "server/modules/NimboAuthModule.h"
#include "server/modules/NimboLeaderboardModule.h"
#include "server/modules/NimboPlayerModule.h"
#include "server/modules/NimboSpaceModule.h"
#include "support/EngineTest.h"
#include "support/NimboStub.h"
#include "support/RawHttpListener.h"

namespace sprout {

// Counts what the client showed the player.
class RecordingPresenter final : public INimboErrorPresenter {
 public:
  void ShowBlockingError(const NimboBlockingException*) override { ++Blocking; }
  void ShowAuthExpired(const NimboAuthExpiredException*) override { ++AuthExpired; }

  int Blocking = 0;
  int AuthExpired = 0;
};

// A client initialised against a fresh stub of the game server, which holds one other player's space.
class NimboModuleTest : public EngineTest {
 protected:
  NimboModuleTest() {
    Nimbo::OnLoggedIn().Add(_loggedIn);
    Nimbo::OnLoggedOut().Add(_loggedOut);
    Nimbo::OnAuthExpired().Add(_authExpired);
    Nimbo::OnBlockingError().Add(_blocking);
  }

  ~NimboModuleTest() override {
    Nimbo::OnLoggedIn().Remove(_loggedIn);
    Nimbo::OnLoggedOut().Remove(_loggedOut);
    Nimbo::OnAuthExpired().Remove(_authExpired);
    Nimbo::OnBlockingError().Remove(_blocking);
    Nimbo::Shutdown();
  }

  NimboOptions Options() const {
    NimboOptions options;
    options.BaseUrl = _stub.BaseUrl();
    options.GameKey = _stub.Inspect([](NimboStub::State& state) { return state.GameKey; });
    options.ClientVersion = "1.2.0";
    options.DeviceId = "device-7";
    options.ErrorPresenter = _presenter;
    return options;
  }

  void Initialize(NimboOptions options) { Await(Nimbo::InitializeAsync(std::move(options))); }
  void Initialize() { Initialize(Options()); }

  // Initialised and logged in as that TapTap user; the player id.
  std::string LogIn(std::string userId = "tap-1") {
    if (!Nimbo::IsInitialized()) Initialize();
    Await(Nimbo::Auth().LoginWithUserIdAsync("tap", std::move(userId)));
    return *Nimbo::Identity()->PlayerId;
  }

  template <class T>
  static T Await(Task<T> task) {
    RunNetworkUntil([&] { return !task.IsPending(); });
    return task.Result();
  }

  // The failure of the call as that type, or nothing (and a failed test) when it failed otherwise or not at all.
  template <class Error, class T>
  static std::optional<Error> Failure(Task<T> task) {
    RunNetworkUntil([&] { return !task.IsPending(); });
    try {
      task.Result();
      ADD_FAILURE() << "the call succeeded";
    } catch (const Error& error) {
      return error;
    } catch (const std::exception& other) {
      ADD_FAILURE() << typeid(other).name() << ": " << other.what();
    }
    return std::nullopt;
  }

  // The class of the client's error that the call failed with, or what went otherwise.
  template <class T>
  static std::string FailureClass(Task<T> task) {
    RunNetworkUntil([&] { return !task.IsPending(); });
    try {
      task.Result();
    } catch (const NimboException& error) {
      return std::string(error.ClassName());
    } catch (const std::exception& other) {
      return other.what();
    }
    return "success";
  }

  // Initialised against a server that keeps what it is sent as it came and answers every call with empty data,
  // holding a session with a token as a restart would.
  void InitializeAt(const RawHttpListener& listener) {
    NimboPrefsTokenStore()
        .SaveAsync(std::make_shared<const NimboStoredSession>(NimboStoredSession{.AccessToken = "raw-token"}))
        .Result();
    NimboOptions options = Options();
    options.BaseUrl = listener.Address();
    options.ValidateSessionOnInitialize = false;
    Initialize(std::move(options));
  }

  // The names of a multipart body's parts in the order they stand in it, each with the content type of its head.
  static std::vector<std::pair<std::string, std::string>> PartHeads(const std::string& body) {
    std::vector<std::pair<std::string, std::string>> heads;
    constexpr std::string_view Name = "form-data; name=\"";
    for (size_t at = body.find(Name); at != std::string::npos; at = body.find(Name, at)) {
      at += Name.size();
      std::string name = body.substr(at, body.find('"', at) - at);
      const std::string head = body.substr(at, body.find("\r\n\r\n", at) - at);
      const size_t type = head.find("Content-Type: ");
      heads.emplace_back(std::move(name),
                         type == std::string::npos ? "" : head.substr(type + 14, head.find("\r\n", type) - type - 14));
    }
    return heads;
  }

  size_t SentCount() const { return _stub.Server().Requests().size(); }
  StubRequest LastSent() const { return _stub.Server().Requests().back(); }

  // The expiry of the session in memory.
  static std::optional<DateTime> ExpiresAt() { return Nimbo::GetRequiredContext()->Session.ExpiresAt(); }
  static std::shared_ptr<NimboStoredSession> Stored() { return NimboPrefsTokenStore().LoadAsync().Result(); }

  mutable NimboStub _stub;
  std::shared_ptr<RecordingPresenter> _presenter = std::make_shared<RecordingPresenter>();
  int _loggedInCount = 0;
  int _loggedOutCount = 0;
  int _authExpiredCount = 0;
  int _blockingCount = 0;

 private:
  Callback<> _loggedIn = [this] { ++_loggedInCount; };
  Callback<> _loggedOut = [this] { ++_loggedOutCount; };
  Callback<const NimboAuthExpiredException&> _authExpired = [this](const NimboAuthExpiredException&) {
    ++_authExpiredCount;
  };
  Callback<const NimboBlockingException&> _blocking = [this](const NimboBlockingException&) { ++_blockingCount; };
};

}  // namespace sprout
