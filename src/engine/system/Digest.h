#pragma once

#include <string>
#include <string_view>

// Digests of bytes. Any thread may call.
namespace sprout::Digest {

// The 32 raw bytes.
std::string Sha256(std::string_view bytes);
std::string Sha256Hex(std::string_view bytes);
std::string Md5Hex(std::string_view bytes);

// Two lower-case digits to a byte.
std::string ToHex(std::string_view bytes);

}  // namespace sprout::Digest
