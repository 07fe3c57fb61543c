#pragma once

#include <curl/curl.h>

#include "engine/net/Fetch.h"

namespace sprout {

// One request in libcurl's hands. Private to this folder.
class Transfer {
 public:
  // One that must not be sent has ended at once.
  Transfer(CURLM* multi, FetchRequest request);
  ~Transfer();
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  static Transfer& Of(CURL* handle);

  // Sends and receives no more.
  void Detach();
  void End(CURLcode result);
  bool HasEnded() const { return _ended; }
  void ReportProgress();
  FetchReply TakeReply() { return std::move(_reply); }

 private:
  static size_t Receive(char* bytes, size_t size, size_t count, void* transfer);

  void SetConnectionOptions();
  void SetMethodAndBody();
  void SetParts();
  void SetHeaders();
  void ReadHeaders();
  void Fail(FetchOutcome outcome, std::string error);

  CURLM* _multi;
  CURL* _handle = curl_easy_init();
  curl_slist* _headers = nullptr;
  curl_mime* _parts = nullptr;
  FetchRequest _request;
  FetchReply _reply;
  char _errorText[CURL_ERROR_SIZE] = {};
  uint64_t _reportedSize = 0;
  uint64_t _reportedSent = 0;
  bool _ended = false;
};

}  // namespace sprout
