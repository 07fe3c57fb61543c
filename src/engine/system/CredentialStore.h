#pragma once

#include <optional>
#include <string>
#include <string_view>

// Named secrets in the data folder, encrypted and readable by this user alone. The key is made on first use and bound
// to this machine, so a copy of the folder gives nothing away; the user's own programs on this machine can read them.
// Failures are logged, never with the secret.
namespace sprout::CredentialStore {

// Nothing when there is none, or when it cannot be read; a damaged one is set aside.
std::optional<std::string> Read(std::string_view name);
// Both answer false when the disk refused.
bool Write(std::string_view name, std::string_view secret);
bool Remove(std::string_view name);

}  // namespace sprout::CredentialStore
