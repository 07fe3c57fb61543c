/*
 * Carries one HTTP request through a libcurl easy handle, from checking it to filling the reply.
 * The constructor refuses a faulty request, or else sets all options and adds the handle to the
 * multi handle; Receive then gathers the body, and End turns libcurl's result into an outcome.
 * Whichever of Fail and End first sets _ended decides the outcome. libcurl holds pointers to this
 * object, its request body and its error buffer, so the object must stay in place while the handle
 * is in use.
 */
#include "engine/net/Transfer.h"

#include <cstdlib>

#include "engine/core/Numbers.h"

namespace sprout {
namespace {

using namespace std::string_view_literals;

constexpr long MostRedirects = 10;
constexpr const char* WebProtocols = "http,https";

bool IsOneLine(std::string_view text) {
  // The sv suffix keeps the zero byte in the set of searched characters; as a plain C string it
  // would end after "\r\n". A line break in a value would start a new header line.
  return text.find_first_of("\r\n\0"sv) == std::string_view::npos;
}

bool IsHeaderName(std::string_view name) {
  // Allows visible ASCII without the colon: "X-Id" passes, while "X Id", "X:Id" and an empty name
  // do not.
  return !name.empty() && std::ranges::all_of(name, [](char c) { return c > ' ' && c <= '~' && c != ':'; });
}

// Why the request must not be sent. It quotes nothing, since a header may hold a secret.
std::optional<std::string> FindFault(const FetchRequest& request) {
  if (!Url::IsWebAddress(request.Address)) return "Not a valid http or https address";
  for (const auto& [name, value] : request.Headers) {
    if (!IsHeaderName(name) || !IsOneLine(value)) return "A header holds a forbidden character";
  }
  for (const FormPart& part : request.Parts) {
    if (!IsOneLine(part.Name + part.FileName + part.ContentType)) return "A form part's header holds a line break";
  }
  return std::nullopt;
}

// Loopback, and whatever the environment exempts.
std::string HostsWithoutProxy() {
  // The lower-case variable wins even when it is set but empty.
  const char* exempt = getenv("no_proxy") ? getenv("no_proxy") : getenv("NO_PROXY");
  if (exempt && exempt == "*"sv) return exempt;
  return fmt::format("localhost,127.0.0.0/8,::1,{}", exempt ? exempt : "");
}

}  // namespace

Transfer::Transfer(CURLM* multi, FetchRequest request) : _multi(multi), _request(std::move(request)) {
  if (const std::optional<std::string> fault = FindFault(_request)) {
    Fail(FetchOutcome::ConnectionError, *fault);
    // The handle is never added, so no End will come; _ended is already set, which is how the
    // owner notices.
    return;
  }
  SetConnectionOptions();
  // Must come before SetHeaders, which looks at _parts to decide about Content-Type.
  SetMethodAndBody();
  SetHeaders();
  const CURLMcode added = curl_multi_add_handle(_multi, _handle);
  if (added != CURLM_OK) Fail(FetchOutcome::ConnectionError, curl_multi_strerror(added));
}

Transfer::~Transfer() {
  // libcurl wants a handle taken out of its multi handle before cleanup, and the header list and
  // form kept until the handle no longer uses them.
  Detach();
  curl_easy_cleanup(_handle);
  curl_slist_free_all(_headers);
  curl_mime_free(_parts);
}

Transfer& Transfer::Of(CURL* handle) {
  // Reads back the pointer that SetConnectionOptions stored, so it works only for handles set up
  // by a Transfer.
  void* transfer = nullptr;
  curl_easy_getinfo(handle, CURLINFO_PRIVATE, &transfer);
  return *static_cast<Transfer*>(transfer);
}

void Transfer::Detach() {
  curl_multi_remove_handle(_multi, _handle);
}

void Transfer::End(CURLcode result) {
  long status = 0;
  curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
  // Status and headers are taken before the check of _ended, so an answer that Receive cut off
  // still reports them. The status stays 0 if no answer came.
  _reply.Status = int(status);
  ReadHeaders();
  if (_ended) return;

  if (result != CURLE_OK) {
    const auto outcome = result == CURLE_BAD_CONTENT_ENCODING ? FetchOutcome::DataError : FetchOutcome::ConnectionError;
    // libcurl does not fill the buffer for every error; the general text for the code stands in
    // then.
    Fail(outcome, _errorText[0] ? _errorText : curl_easy_strerror(result));
    return;
  }
  // A 404 becomes a ProtocolError with "HTTP status 404" but keeps its body, since this path does
  // not go through Fail. A redirect that was not followed ends here too.
  const bool accepted = status >= 200 && status <= 299;
  _reply.Outcome = accepted ? FetchOutcome::Success : FetchOutcome::ProtocolError;
  if (!accepted) _reply.Error = fmt::format("HTTP status {}", status);
  _ended = true;
}

void Transfer::ReportProgress() {
  curl_off_t sent = 0;
  curl_easy_getinfo(_handle, CURLINFO_SIZE_UPLOAD_T, &sent);
  // Bytes in either direction count as activity, while Progress below is told only of a growing
  // body. The std::cmp functions compare signed with unsigned numbers without converting a
  // negative one into a huge one.
  if (std::cmp_greater(sent, _reportedSent) || _reply.Body.size() > _reportedSize) {
    _reportedSent = uint64_t(std::max<curl_off_t>(sent, 0));
    Guarded("a request's activity", [&] { _request.Activity(); });
  }
  if (_reply.Body.size() <= _reportedSize) return;
  _reportedSize = _reply.Body.size();
  // libcurl reports -1 when no length was announced; that also becomes a total of 0, which
  // therefore means unknown.
  curl_off_t expected = 0;
  curl_easy_getinfo(_handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
  // A packed answer outgrows the length that was announced.
  const uint64_t total = std::cmp_less(expected, _reportedSize) ? 0 : uint64_t(expected);
  Guarded("a download's progress", [&] { _request.Progress(_reportedSize, total); });
}

size_t Transfer::Receive(char* bytes, size_t size, size_t count, void* transfer) {
  Transfer& self = *static_cast<Transfer*>(transfer);
  const size_t length = size * count;
  // With a limit of 1000 bytes and 900 held, a piece of 100 still fits and one of 101 fails. Fail
  // sets the outcome first; the error returned then makes libcurl abort, and End leaves that
  // outcome alone.
  if (self._reply.Body.size() + length > self._request.SizeLimit) {
    self.Fail(FetchOutcome::DataError, fmt::format("The answer is longer than {} bytes", self._request.SizeLimit));
    return CURL_WRITEFUNC_ERROR;
  }
  self._reply.Body.append(bytes, length);
  return length;
}

void Transfer::SetConnectionOptions() {
  curl_easy_setopt(_handle, CURLOPT_PRIVATE, this);
  curl_easy_setopt(_handle, CURLOPT_URL, _request.Address.c_str());
  curl_easy_setopt(_handle, CURLOPT_PROTOCOLS_STR, WebProtocols);
  // Redirects are held to the same schemes as the address itself, so an answer cannot lead to a
  // file or another protocol.
  curl_easy_setopt(_handle, CURLOPT_REDIR_PROTOCOLS_STR, WebProtocols);
  curl_easy_setopt(_handle, CURLOPT_MAXREDIRS, MostRedirects);
  curl_easy_setopt(_handle, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(_handle, CURLOPT_SSL_VERIFYHOST, 2L);
  // libcurl copies string options, so this temporary may end with the statement.
  curl_easy_setopt(_handle, CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
  // Rounding up keeps a tiny limit from turning into 0, which libcurl takes as no limit: 0.0004 s
  // gives 1 ms. A negative time becomes 0 and so means no limit.
  curl_easy_setopt(_handle, CURLOPT_TIMEOUT_MS, long(std::max(CeilToInt(_request.TimeOut * 1000), 0)));
  // Keeps libcurl from using signals for its timeouts, which does not go well with several
  // threads.
  curl_easy_setopt(_handle, CURLOPT_NOSIGNAL, 1L);
  // Otherwise giving up on a slow name look-up would hold the frame until that ends.
  curl_easy_setopt(_handle, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(_handle, CURLOPT_USERAGENT, "Sproutlab");
  curl_easy_setopt(_handle, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(_handle, CURLOPT_ERRORBUFFER, _errorText);
  curl_easy_setopt(_handle, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
  curl_easy_setopt(_handle, CURLOPT_WRITEDATA, this);
}

void Transfer::SetMethodAndBody() {
  const FetchMethod method = _request.Method;
  if (method == FetchMethod::Get || method == FetchMethod::Post) {
    curl_easy_setopt(_handle, CURLOPT_FOLLOWLOCATION, 1L);
  } else {
    // libcurl would repeat such a method at a redirect's target without its body, so none is followed.
    curl_easy_setopt(_handle, CURLOPT_CUSTOMREQUEST, method == FetchMethod::Put ? "PUT" : "DELETE");
  }

  // Any body or parts of a Get are ignored. For the other methods, parts take precedence over
  // Body.
  if (method == FetchMethod::Get) return;
  if (!_request.Parts.empty()) {
    SetParts();
  } else if (method != FetchMethod::Delete || !_request.Body.empty()) {
    // The size is given because a body may hold zero bytes, at which libcurl would otherwise stop
    // counting. POSTFIELDS is not copied, so _request must keep the body unchanged until the
    // transfer is over.
    curl_easy_setopt(_handle, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(_request.Body.size()));
    curl_easy_setopt(_handle, CURLOPT_POSTFIELDS, _request.Body.data());
  }
}

void Transfer::SetParts() {
  _parts = curl_mime_init(_handle);
  for (const FormPart& part : _request.Parts) {
    curl_mimepart* added = curl_mime_addpart(_parts);
    curl_mime_name(added, part.Name.c_str());
    curl_mime_data(added, part.Content.data(), part.Content.size());
    if (!part.FileName.empty()) curl_mime_filename(added, part.FileName.c_str());
    if (!part.ContentType.empty()) curl_mime_type(added, part.ContentType.c_str());
  }
  // The handle does not take ownership of the form; the destructor frees it.
  curl_easy_setopt(_handle, CURLOPT_MIMEPOST, _parts);
}

void Transfer::SetHeaders() {
  for (const auto& [name, value] : _request.Headers) {
    // libcurl reads "Name:" as an order to leave that header out, and "Name;" as a header with an
    // empty value.
    const std::string line = value.empty() ? name + ';' : name + ": " + value;
    _headers = curl_slist_append(_headers, line.c_str());
  }
  // A bare name keeps libcurl from adding a header of its own making.
  _headers = curl_slist_append(_headers, "Expect:");
  // With parts, libcurl has to write this header itself, since it holds the boundary between them.
  if (!_parts) _headers = curl_slist_append(_headers, "Content-Type:");
  curl_easy_setopt(_handle, CURLOPT_HTTPHEADER, _headers);
}

void Transfer::ReadHeaders() {
  // Selects the last answer of a redirect chain, so the headers of the redirects before it are
  // left out.
  constexpr int LastAnswer = -1;
  curl_header* header = nullptr;
  while ((header = curl_easy_nextheader(_handle, CURLH_HEADER, LastAnswer, header))) {
    _reply.Headers.emplace_back(header->name, header->value);
  }
}

void Transfer::Fail(FetchOutcome outcome, std::string error) {
  _reply.Outcome = outcome;
  _reply.Error = std::move(error);
  // Drops what has arrived, so that a partial body is not taken for an answer.
  _reply.Body.clear();
  _ended = true;
}

}  // namespace sprout
