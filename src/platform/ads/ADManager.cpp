#include "platform/ads/ADManager.h"

#include "engine/core/Singletons.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneTree.h"
#include "platform/ads/AsyncAdPlayer.h"

namespace sprout {
namespace {

constexpr float OneFrameSeconds = 0.001f;

// What lives for the run: the manager, made at most once, and the test mode.
struct ManagerRun {
  Ref<ADManager> Instance;
  bool mIsCreate = false;
  bool mIsGMModel = false;
};

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

Ref<ADManager> ADManager::Instance() {
  ManagerRun& run = Singletons::Get<ManagerRun>();
  if (run.Instance || run.mIsCreate) return run.Instance;
  for (const Ref<ADManager>& stray : SceneTree::Get().FindComponents<ADManager>()) {
    stray->Component::Destroy();
  }
  const Ref<ADManager> created = Node::Create("[GameUpdater] <color=yellow>NoInit<color>")->AddComponent<ADManager>();
  created->GetNode().KeepAcrossScenes();
  created->_updateList.reserve(DefaultLength);
  run.Instance = created;
  run.mIsCreate = true;
  return created;
}

void ADManager::SetTestModel() {
  Singletons::Get<ManagerRun>().mIsGMModel = true;
}

namespace {
bool IsTestModel() {
  return Singletons::Get<ManagerRun>().mIsGMModel;
}
}  // namespace

void ADManager::Init(Callback<> onCallback, std::string userId, std::shared_ptr<ADConfig> adConfig,
                     std::shared_ptr<IAdController> controller, std::vector<std::any> args) {
  _isInit = true;
  GetNode().SetName("[GameUpdater] <color=green>Init<color>");
  AD_Dicts.clear();
  _userId = std::move(userId);
  controller->Init(adConfig, args);
  _adController = std::move(controller);
  _adConfig = std::move(adConfig);
  PrewarmConfiguredPlayers();
  onCallback();
}

void ADManager::PrewarmConfiguredPlayers() {
  for (const AD_Type type : {AD_Type::AwardVideo, AD_Type::Splash, AD_Type::Interaction}) {
    std::shared_ptr<ADPlayer> player;
    if (TryGetOrCreatePlayer(type, player) && player->AutoPreloadOnInit()) player->LoadAD();
  }
}

bool ADManager::TryGetOrCreatePlayer(AD_Type adType, std::shared_ptr<ADPlayer>& player) {
  if (const auto found = AD_Dicts.find(adType); found != AD_Dicts.end()) {
    player = found->second;
    return true;
  }
  player = PlayerCreate(adType);
  if (player) AD_Dicts[adType] = player;
  return bool(player);
}

std::shared_ptr<ADPlayer> ADManager::PlayerCreate(AD_Type adType) {
  if (!_isInit || IsTestModel()) return nullptr;
  std::shared_ptr<ADPlayer> player = _adController->CreateAdPlayer(adType);
  if (player) player->ADType = adType;
  return player;
}

std::string ADManager::NormalizeScenario(const std::string& scenario) {
  const auto first = std::ranges::find_if_not(scenario, IsBlank);
  if (first == scenario.end()) return std::string(DefaultScenario);
  const auto last = std::find_if_not(scenario.rbegin(), scenario.rend(), IsBlank).base();
  return {first, last};
}

bool ADManager::IsRealy(AD_Type adType) {
  if (!_isInit || IsTestModel()) return true;
  const auto found = AD_Dicts.find(adType);
  return found != AD_Dicts.end() && found->second->IsReadly();
}

void ADManager::LoadAD(AD_Type adType) {
  if (!_isInit || IsTestModel() || IsRealy(adType)) return;
  std::shared_ptr<ADPlayer> player;
  if (TryGetOrCreatePlayer(adType, player)) player->LoadAD();
}

void ADManager::EnterAdScenario(AD_Type adType, const std::string& adScene) {
  if (!_isInit || IsTestModel()) return;
  std::shared_ptr<ADPlayer> player;
  if (TryGetOrCreatePlayer(adType, player)) player->EnterAdScenario(NormalizeScenario(adScene));
}

void ADManager::CloseAd(AD_Type adType) {
  if (adType == AD_Type::AwardVideo) return;
  std::shared_ptr<ADPlayer> player;
  if (TryGetOrCreatePlayer(adType, player)) player->CloseAD();
}

void ADManager::AsyncPlayAD(AD_Type adType, const std::string& adScene, Callback<bool> callback) {
  if (!_isInit || IsTestModel()) {
    callback(true);
    return;
  }
  _adController->EventLog("adScene", adScene, {});
  try {
    if (_curAsyncPlayer) _curAsyncPlayer->Kill();
    std::shared_ptr<ADPlayer> player;
    if (!TryGetOrCreatePlayer(adType, player)) {
      callback(false);
      return;
    }
    const std::string scene = NormalizeScenario(adScene);
    if (adType == AD_Type::AwardVideo && GLOBAL_ShowAwardVideoBefore.HasListeners()) {
      GLOBAL_ShowAwardVideoBefore.Emit(player->Key, scene);
    }
    _curAsyncPlayer = AsyncAdPlayer::Start(player, scene, std::move(callback));
  } catch (const std::exception& error) {
    Log::Error("[ADManager] 广告请求失败：{}", error.what());
    _adController->EventLog("error", "showAdError", error.what());
    callback(false);
  }
}

std::shared_ptr<AdTimeHandler> ADManager::CreateTimer(float delay, Callback<> callback, Callback<float> update) {
  return Schedule(delay, callback, std::make_shared<AdTimeHandler>(delay, callback, std::move(update)));
}

std::shared_ptr<AdTimeHandler> ADManager::CreateTimer(const Object& boundObject, float delay, Callback<> callback,
                                                      Callback<float> update) {
  return Schedule(delay, callback, std::make_shared<AdTimeHandler>(boundObject, delay, callback, std::move(update)));
}

std::shared_ptr<AdTimeHandler> ADManager::CreateOneFrameTimer(Callback<> callback, Callback<float> update) {
  return CreateTimer(OneFrameSeconds, std::move(callback), std::move(update));
}

std::shared_ptr<AdTimeHandler> ADManager::Schedule(float delay, const Callback<>& callback,
                                                   std::shared_ptr<AdTimeHandler> timer) {
  if (delay <= 0) {
    callback();
    return nullptr;
  }
  _timeHandlers.push_back(timer);
  return timer;
}

void ADManager::AddUpdater(Callback<> updater) {
  _updateList.push_back(std::move(updater));
}

void ADManager::RemoveUpdater(const Callback<>& updater) {
  const auto found = std::ranges::find(_updateList, updater);
  if (found == _updateList.end()) return;
  if (size_t(found - _updateList.begin()) < _unvisited) --_unvisited;
  _updateList.erase(found);
}

void ADManager::OpenMask() {
  if (_adController) _adController->SetMask(true);
}

void ADManager::CloseMask() {
  if (_adController) _adController->SetMask(false);
}

// Last to first, each updater at most once a pass, whatever the updaters add or remove. Timers that a completion adds
// wait for the next pass.
void ADManager::Update() {
  _unvisited = _updateList.size();
  while (_unvisited > 0) {
    const size_t index = --_unvisited;
    if (!_updateList[index]) {
      _updateList.erase(_updateList.begin() + ptrdiff_t(index));
      continue;
    }
    const Callback<> updater = _updateList[index];
    Guarded("an ad updater", updater);
  }
  const float frameSeconds = Time::Delta();
  for (size_t index = _timeHandlers.size(); index-- > 0;) {
    if (index >= _timeHandlers.size()) continue;
    const std::shared_ptr<AdTimeHandler> timer = _timeHandlers[index];
    if (!timer || timer->IsDone() || timer->IsKilled()) {
      _timeHandlers.erase(_timeHandlers.begin() + ptrdiff_t(index));
      continue;
    }
    Guarded("an ad timer", [&] { timer->Update(frameSeconds); });
  }
}

}  // namespace sprout
