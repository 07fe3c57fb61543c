/*
 * Escapes and unescapes text for web addresses byte by byte, builds queries and forms from escaped
 * pairs, and checks addresses with libcurl's own parser.
 */
#include "engine/net/Url.h"

#include <charconv>
#include <memory>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/core/Strings.h"

namespace sprout::Url {
namespace {

bool IsUnreserved(char character) {
  const bool isLetter = (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
  return isLetter || IsAsciiDigit(character) || Contains("-._~", {&character, 1});
}

}  // namespace

std::string Escape(std::string_view text) {
  std::string escaped;
  for (const char character : text) {
    // A space becomes "%20". The cast keeps bytes above 127 from being formatted as negative
    // numbers.
    escaped += IsUnreserved(character) ? std::string(1, character) : fmt::format("%{:02X}", uint8_t(character));
  }
  return escaped;
}

std::string Unescape(std::string_view text) {
  constexpr size_t EscapeLength = 3;
  std::string plain;
  while (!text.empty()) {
    uint8_t byte = 0;
    // from_chars must have consumed both digits: "%41" gives "A", but in "%4G" it stops after the
    // 4, so the '%' is copied alone.
    const bool isEscape =
        text.size() >= EscapeLength && text.front() == '%' &&
        std::from_chars(&text[1], text.data() + EscapeLength, byte, 16).ptr == text.data() + EscapeLength;
    plain += isEscape ? char(byte) : text.front();
    text.remove_prefix(isEscape ? EscapeLength : 1);
  }
  return plain;
}

std::string EncodeFields(const TextPairs& fields) {
  std::vector<std::string> encoded;
  for (const auto& [name, value] : fields)
    encoded.push_back(Escape(name) + '=' + Escape(value));
  return Join(encoded, "&");
}

bool IsWebAddress(const std::string& address) {
  if (!StartsWithIgnoreCase(address, "http://") && !StartsWithIgnoreCase(address, "https://")) return false;
  // c_str() would end at a zero byte, and the parser would judge only the part before it.
  if (address.find('\0') != std::string::npos) return false;
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  return curl_url_set(parsed.get(), CURLUPART_URL, address.c_str(), 0) == CURLUE_OK;
}

}  // namespace sprout::Url
