/*
 * Runs updater callbacks and timers for callers that have no frame hook. The Update and
 * FixedUpdate hooks walk their own updater lists, while the coroutine list and then the timers run
 * in the frame loop's Routines stage. Timers enter through Schedule, which completes one with
 * nothing to wait for on the spot, and leave in RunTimers. Callbacks may change a list during its
 * walk, so both walks go by index from the end.
 */
#include "framework/loop/GameUpdateMgr.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "framework/singletons/MgrMonoBase.h"

namespace sprout {

GameUpdateMgr* GameUpdateMgr::Instance() {
  if (GameUpdateMgr* existing = Singletons::Find<GameUpdateMgr>()) return existing;
  const Ref<GameUpdateMgr> loop = CreateSoleComponent<GameUpdateMgr>("[GameUpdater]");
  loop->GetNode().KeepAcrossScenes();
  loop->Init();
  return &Singletons::Put(std::static_pointer_cast<GameUpdateMgr>(loop->shared_from_this()));
}

void GameUpdateMgr::Init() {
  _timeHandlers.reserve(DefaultLength);
  _createdInFrame = Time::Frame();
  FrameLoop::Get().On(FrameStage::Routines).Add(this, &GameUpdateMgr::AfterUpdates);
}

void GameUpdateMgr::OnDestroy() {
  // A copy is walked, because dropping a callback frees what it captured, and a destructor run by
  // that could add a timer. An entry is null when RunTimers has cleared but not yet erased it.
  for (const auto& timer : std::vector(_timeHandlers)) {
    if (timer) timer->DropCallbacks();
  }
}

void GameUpdateMgr::AddUpdater(Callback<> updater, UpdaterType updaterType) {
  if (UpdaterList* list = ListOf(updaterType)) list->Add(std::move(updater));
}

void GameUpdateMgr::RemoveUpdater(const Callback<>& updater, UpdaterType updaterType) {
  if (UpdaterList* list = ListOf(updaterType)) list->Remove(updater);
}

GameUpdateMgr::UpdaterList* GameUpdateMgr::ListOf(UpdaterType updaterType) {
  return size_t(updaterType) < _updaters.size() ? &_updaters[size_t(updaterType)] : nullptr;
}

std::shared_ptr<TimeHandler> GameUpdateMgr::CreateTimer(float delay, Callback<> callback, Callback<float> update) {
  return Schedule(std::make_shared<TimeHandler>(delay, TimeHandler::Unit::Seconds, callback, update, UntypedRef()));
}

std::shared_ptr<TimeHandler> GameUpdateMgr::CreateTimer(Ref<Object> owner, float delay, Callback<> callback,
                                                        Callback<float> update) {
  return Schedule(std::make_shared<TimeHandler>(delay, TimeHandler::Unit::Seconds, callback, update, owner));
}

std::shared_ptr<TimeHandler> GameUpdateMgr::CreateFrameTimer(int frame, Callback<> callback, Callback<float> update) {
  return Schedule(
      std::make_shared<TimeHandler>(float(frame), TimeHandler::Unit::Frames, callback, update, UntypedRef()));
}

std::shared_ptr<TimeHandler> GameUpdateMgr::CreateOneFrameTimer(Callback<> callback, Callback<float> update) {
  return CreateFrameTimer(1, std::move(callback), std::move(update));
}

std::shared_ptr<TimeHandler> GameUpdateMgr::Schedule(std::shared_ptr<TimeHandler> timer) {
  if (timer->IsDone()) {
    // A delay of 0 is done at once, since 0 >= 0. The callback is copied out first because
    // DropCallbacks empties the timer's own.
    const Callback<> callback = timer->_onComplete;
    timer->Kill();
    timer->DropCallbacks();
    callback();
  } else {
    _timeHandlers.push_back(timer);
  }
  return timer;
}

std::shared_ptr<TaskHandler> GameUpdateMgr::CreateTask() {
  return std::make_shared<TaskHandler>();
}

std::shared_ptr<TaskHandler> GameUpdateMgr::CreateTask(Routine routine) {
  const std::shared_ptr<TaskHandler> handler = CreateTask();
  handler->SetEnumerator(std::move(routine));
  return handler;
}

void GameUpdateMgr::Update() {
  ListOf(UpdaterType::Update)->Run();
}

void GameUpdateMgr::FixedUpdate() {
  ListOf(UpdaterType::FixedUpdate)->Run();
}

void GameUpdateMgr::AfterUpdates() {
  // Leaves out the frame in which the loop was made, so a timer created along with it is not
  // charged with that frame's time.
  if (Time::Frame() == _createdInFrame) return;
  ListOf(UpdaterType::Coroutine)->Run();
  RunTimers();
}

void GameUpdateMgr::RunTimers() {
  const float frameSeconds = Time::Delta();
  for (size_t index = _timeHandlers.size(); index-- > 0;) {
    // Refers to the timer and not to its slot, so it holds when a callback adds timers and the
    // vector grows. Those land above `index` and wait for the next pass.
    TimeHandler& timer = *_timeHandlers[index];
    if (timer.IsPlaying()) {
      timer.Step(frameSeconds);
    } else {
      timer.DropCallbacks();
      _timeHandlers[index] = nullptr;
    }
  }
  std::erase(_timeHandlers, nullptr);
}

void GameUpdateMgr::UpdaterList::Remove(const Callback<>& updater) {
  const auto found = std::ranges::find(_entries, updater);
  if (found == _entries.end()) return;
  // Erasing shifts later entries down. While entry 3 of 5 runs, `_unvisited` is 3; removing entry
  // 1 makes it 2, so the old entry 2 comes next. Left at 3, it would run the old entry 3 again.
  if (size_t(found - _entries.begin()) < _unvisited) --_unvisited;
  _entries.erase(found);
}

void GameUpdateMgr::UpdaterList::Run() {
  _unvisited = _entries.size();
  while (_unvisited > 0) {
    // A copy, since the updater may remove itself or make the vector grow while it runs.
    const Callback<> updater = _entries[--_unvisited];
    if (updater) {
      Guarded("an updater", updater);
    } else {
      _entries.erase(_entries.begin() + ptrdiff_t(_unvisited));
    }
  }
}

}  // namespace sprout
