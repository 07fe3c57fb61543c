#include "server/NimboVersionComparer.h"

#include <array>
#include <optional>

#include "engine/core/NumberText.h"
#include "engine/core/Strings.h"

namespace sprout {
namespace {

// Major and minor, then build and revision when present; -1 stands for a missing one, which ranks below any other.
using Version = std::array<int64_t, 4>;

std::optional<Version> ReadVersion(std::string_view text) {
  const std::vector<std::string> parts = Split(text, '.');
  if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
  Version version{-1, -1, -1, -1};
  for (size_t index = 0; index < parts.size(); ++index) {
    const std::optional<int> number = ParseInt(parts[index]);
    if (!number || *number < 0) return std::nullopt;
    version[index] = *number;
  }
  return version;
}

}  // namespace

bool NimboVersionComparer::IsLessThan(std::string_view current, std::string_view minimum) {
  if (IsBlank(current) || IsBlank(minimum)) return false;
  const std::optional<Version> have = ReadVersion(Normalize(current));
  const std::optional<Version> need = ReadVersion(Normalize(minimum));
  return have && need && *have < *need;
}

std::string NimboVersionComparer::Normalize(std::string_view version) {
  std::string_view text = Trim(version);
  if (text.starts_with('v') || text.starts_with('V')) text.remove_prefix(1);
  return std::string(text);
}

}  // namespace sprout
