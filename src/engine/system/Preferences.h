#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Object.h"

namespace sprout {

// Small named values that outlast the run. The changes of one frame reach the disk together at its end, or at Flush.
// A second copy stands in for a file that is damaged or gone. Not for secrets: see CredentialStore.
class Preferences : public Object {
 public:
  using Values = std::map<std::string, std::variant<int, std::string>, std::less<>>;

  static Preferences& Get();

  Preferences();
  ~Preferences() override;

  bool Has(std::string_view key) const { return _values.contains(key); }
  // A value of the other type counts as missing.
  std::string GetString(std::string_view key, std::string fallback = {}) const;
  int GetInt(std::string_view key, int fallback = 0) const;

  void SetString(std::string key, std::string value) { Set(std::move(key), std::move(value)); }
  void SetInt(std::string key, int value) { Set(std::move(key), value); }
  void Remove(const std::string& key);
  void Clear();

  // False, with an error logged, when the disk refused. The values are then kept for the next attempt, which comes
  // with the next change, or when the account next writes the saves.
  bool Flush();
  // Whether the latest flush failed, and its changes still wait.
  bool HasFailedToWrite() const { return _unsaved && _hasFlushFailed; }
  // If the disk refused to give the values, asks again. False while it still does: a missing key then proves nothing.
  bool EnsureRead();

 private:
  void Load();
  bool TryLoad(const std::filesystem::path& path);
  void Set(std::string key, Values::mapped_type value);
  void MarkChanged();
  void SetUnreadableFilesAside();
  void OnFrameEnd();

  std::filesystem::path _folder;
  Values _values;
  bool _unsaved = false;
  bool _hasFlushFailed = false;
  bool _changedThisFrame = false;
  std::vector<std::filesystem::path> _unreadableFiles;
  bool _diskRefusedRead = false;
};

}  // namespace sprout
