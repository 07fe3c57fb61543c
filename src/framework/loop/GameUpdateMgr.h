#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/loop/TaskHandler.h"
#include "framework/loop/TimeHandler.h"

namespace sprout {

enum class UpdaterType {
  Update,
  FixedUpdate,
  Coroutine,  // once a frame, after every Update and before the timers
};
ENUM_NAMES(UpdaterType, Update, FixedUpdate, Coroutine)

// The game's one per-frame loop, for managers and screens that have no frame hook of their own. Updaters and timers run
// newest first, and one that throws is logged and stops no other. Scene loads do not touch them.
class GameUpdateMgr : public Component {
 public:
  // Never null. The loop is made once: if its node is destroyed it can still be called, but nothing ticks.
  static GameUpdateMgr* Instance();

  // One that is added twice runs twice. One whose owner is gone is dropped.
  void AddUpdater(Callback<> updater, UpdaterType updaterType = UpdaterType::Update);
  // Removes the first that is equal.
  void RemoveUpdater(const Callback<>& updater, UpdaterType updaterType = UpdaterType::Update);

  // With no time, or no frames, to wait, `callback` runs inside the call.
  std::shared_ptr<TimeHandler> CreateTimer(float delay, Callback<> callback = {}, Callback<float> update = {});
  // Killed when `owner` is destroyed.
  std::shared_ptr<TimeHandler> CreateTimer(Ref<Object> owner, float delay, Callback<> callback = {},
                                           Callback<float> update = {});
  std::shared_ptr<TimeHandler> CreateFrameTimer(int frame, Callback<> callback = {}, Callback<float> update = {});
  std::shared_ptr<TimeHandler> CreateOneFrameTimer(Callback<> callback = {}, Callback<float> update = {});

  std::shared_ptr<TaskHandler> CreateTask();
  std::shared_ptr<TaskHandler> CreateTask(Routine routine);

 protected:
  void OnDestroy() override;

 private:
  static constexpr size_t DefaultLength = 1024;

  // Callbacks that are run last to first, each at most once a walk, whatever they add or remove.
  class UpdaterList {
   public:
    UpdaterList() { _entries.reserve(DefaultLength); }
    void Add(Callback<> updater) { _entries.push_back(std::move(updater)); }
    void Remove(const Callback<>& updater);
    void Run();

   private:
    std::vector<Callback<>> _entries;
    // The entries below this index are still to come in the current walk.
    size_t _unvisited = 0;
  };

  void Init();
  void Update() override;
  void FixedUpdate() override;
  void AfterUpdates();
  void RunTimers();
  // Null for a value that is no UpdaterType.
  UpdaterList* ListOf(UpdaterType updaterType);
  std::shared_ptr<TimeHandler> Schedule(std::shared_ptr<TimeHandler> timer);

  std::array<UpdaterList, 3> _updaters;
  std::vector<std::shared_ptr<TimeHandler>> _timeHandlers;
  int64_t _createdInFrame = 0;
};

}  // namespace sprout
