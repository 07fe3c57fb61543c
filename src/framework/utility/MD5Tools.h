#pragma once

#include "engine/system/Digest.h"

namespace sprout::MD5Tools {

// 32 lower-case hexadecimal digits.
inline std::string Md5Func(std::string_view source) {
  return Digest::Md5Hex(source);
}

}  // namespace sprout::MD5Tools
