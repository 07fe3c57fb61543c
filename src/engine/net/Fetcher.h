#pragma once

#include <memory>
#include <vector>

#include "engine/net/Fetch.h"

namespace sprout {

// Carries the requests that are under way a step further in every frame. It exists only once one has been made.
class Fetcher : public Object {
 public:
  static Fetcher& Get();
  static bool IsBusy();
  // Sleeps until a request can go on, but no longer than this. For a host whose frames outrun real time.
  static void WaitForNetwork(double seconds);
  // For a host with a virtual clock, between its frames. A prompt answer is waited for, so that it always arrives in
  // the same frame; while a slow one is under way, frames take their real time.
  static void KeepPace(double frameSeconds);

  Fetcher();
  ~Fetcher() override;

  Task<FetchReply> Start(FetchRequest request, CancellationToken token);

 private:
  struct Entry;

  void Poll();
  void Advance();
  static void Conclude(Entry& entry);

  // A CURLM.
  void* _multi = nullptr;
  std::vector<std::shared_ptr<Entry>> _entries;
};

}  // namespace sprout
