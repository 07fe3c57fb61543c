#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Callback.h"
#include "server/NimboConfigModule.h"
#include "server/NimboOptions.h"

namespace sprout {

class INimboErrorPresenter;
class INimboTokenStore;
class NimboHttpClient;
class NimboSession;

// What the server says at start-up.
struct NimboBootstrapResult {
  std::string ProjectName;
  // As the server sent it.
  std::string ServerTime;
  bool MaintenanceMode = false;
  std::string MaintenanceMessage;
  std::string MinClientVersion;
  NimboConfigMap FeatureFlags;
  NimboConfigMap DynamicConfig;
};

// One set-up of the client: its options, session, store, transport and presenter. Calls in flight hold it, so it
// outlives a Shutdown or a new initialisation until they end.
class NimboContext {
 public:
  // Throws std::invalid_argument naming "options" when given none.
  explicit NimboContext(std::shared_ptr<NimboOptions> options);
  ~NimboContext() = default;
  NimboContext(const NimboContext&) = delete;
  NimboContext& operator=(const NimboContext&) = delete;

  NimboOptions& Options() const { return *_options; }
  NimboSession& Session() const { return *_session; }
  INimboTokenStore& TokenStore() const { return *_tokenStore; }
  NimboHttpClient& HttpClient() const { return *_httpClient; }

  // Empty until the bootstrap answer has been read.
  const std::optional<NimboBootstrapResult>& Bootstrap() const { return _bootstrap; }
  void SetBootstrap(NimboBootstrapResult bootstrap) { _bootstrap = std::move(bootstrap); }

  const std::shared_ptr<INimboErrorPresenter>& ErrorPresenter() const { return _errorPresenter; }
  void SetErrorPresenter(std::shared_ptr<INimboErrorPresenter> presenter) { _errorPresenter = std::move(presenter); }
  const Callback<>& ExitHandler() const { return _exitHandler; }
  void SetExitHandler(Callback<> handler) { _exitHandler = std::move(handler); }

 private:
  std::shared_ptr<NimboOptions> _options;
  std::shared_ptr<NimboSession> _session;
  std::shared_ptr<INimboTokenStore> _tokenStore;
  std::shared_ptr<NimboHttpClient> _httpClient;
  std::optional<NimboBootstrapResult> _bootstrap;
  std::shared_ptr<INimboErrorPresenter> _errorPresenter;
  Callback<> _exitHandler;
};

}  // namespace sprout
