/*
 * Runs HTTP requests on one libcurl multi handle alongside the frame loop. Start wraps a request
 * in a shared entry and returns its task; Poll, called in the loop's Poll stage, lets Advance move
 * libcurl on, then drops and concludes the entries that have ended or been cancelled. KeepPace and
 * WaitForNetwork may block, but they conclude nothing, so tasks are settled only from Poll.
 */
#include "engine/net/Fetcher.h"

#include <algorithm>
#include <chrono>

#include "engine/core/FrameLoop.h"
#include "engine/core/Numbers.h"
#include "engine/core/Singletons.h"
#include "engine/net/Transfer.h"

namespace sprout {

struct Fetcher::Entry {
  std::unique_ptr<Transfer> Work;
  CancellationToken Token;
  int64_t StartFrame = 0;
  CompletionSource<FetchReply> Completion;
  std::chrono::steady_clock::time_point Began = std::chrono::steady_clock::now();
};

Fetcher& Fetcher::Get() {
  return Singletons::Get<Fetcher>();
}

// Uses Find, not Get, so that asking does not create the fetcher.
bool Fetcher::IsBusy() {
  const Fetcher* fetcher = Singletons::Find<Fetcher>();
  return fetcher && !fetcher->_entries.empty();
}

void Fetcher::WaitForNetwork(double seconds) {
  if (IsBusy()) curl_multi_poll(Get()._multi, nullptr, 0, CeilToInt(seconds * 1000), nullptr);
}

void Fetcher::KeepPace(double frameSeconds) {
  using std::chrono::steady_clock;
  constexpr std::chrono::milliseconds Prompt(500);
  if (!IsBusy()) return;
  const auto frameEnd = steady_clock::now() + std::chrono::duration<double>(frameSeconds);
  const auto isWorthWaitingFor = [&](const std::shared_ptr<Entry>& entry) {
    const auto now = steady_clock::now();
    // With frames of 20 ms, a request begun 100 ms ago is waited for past the frame's end, until
    // it is 500 ms old; one begun a second ago holds the frame for 20 ms at most.
    return !entry->Token.IsCancelled() && !entry->Work->HasEnded() && (now < frameEnd || now < entry->Began + Prompt);
  };
  for (Get().Advance(); std::ranges::any_of(Get()._entries, isWorthWaitingFor); Get().Advance()) {
    WaitForNetwork(frameSeconds / 4);
  }
}

Fetcher::Fetcher() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  _multi = curl_multi_init();
  FrameLoop::Get().On(FrameStage::Poll).Add(this, &Fetcher::Poll);
}

Fetcher::~Fetcher() {
  // Transfers detach from _multi when destroyed, so they must go before it.
  _entries.clear();
  curl_multi_cleanup(_multi);
  curl_global_cleanup();
}

Task<FetchReply> Fetcher::Start(FetchRequest request, CancellationToken token) {
  const auto entry = std::make_shared<Entry>();
  entry->Work = std::make_unique<Transfer>(_multi, std::move(request));
  entry->Token = std::move(token);
  entry->StartFrame = FrameLoop::Get().Frame();
  _entries.push_back(entry);
  return entry->Completion.GetTask();
}

void Fetcher::Poll() {
  if (_entries.empty()) return;
  Advance();
  // A copy, because those who wait may start new requests.
  for (const std::shared_ptr<Entry>& entry : std::vector(_entries)) {
    // Even a request that failed inside Start is concluded in a later frame.
    if (entry->StartFrame == FrameLoop::Get().Frame()) continue;
    if (!entry->Token.IsCancelled()) entry->Work->ReportProgress();
    if (!entry->Token.IsCancelled() && !entry->Work->HasEnded()) continue;
    std::erase(_entries, entry);
    Conclude(*entry);
  }
}

void Fetcher::Advance() {
  for (const std::shared_ptr<Entry>& entry : _entries) {
    if (entry->Token.IsCancelled()) entry->Work->Detach();
  }
  int count = 0;
  curl_multi_perform(_multi, &count);
  while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
    if (message->msg == CURLMSG_DONE) Transfer::Of(message->easy_handle).End(message->data.result);
  }
}

void Fetcher::Conclude(Entry& entry) {
  if (entry.Token.IsCancelled()) {
    entry.Completion.Fail(std::make_exception_ptr(Cancelled()));
  } else {
    // An HTTP or connection failure also completes the task, with its outcome in the reply; only
    // cancelling raises an exception.
    entry.Completion.Complete(entry.Work->TakeReply());
  }
}

}  // namespace sprout
