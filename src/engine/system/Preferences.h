#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Object.h"

namespace sprout {

// Small named values that outlast the run. The changes of one frame reach the disk together at its end, or at Flush.
// Not for secrets: see CredentialStore.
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

  // False, with an error logged, when the disk refused. The values are then kept for the next attempt.
  bool Flush();
  // If the disk refused to give the file, asks again. False while it still does: a missing key then proves nothing.
  bool EnsureRead();

 private:
  void Load();
  void Set(std::string key, Values::mapped_type value);
  void MarkChanged();
  void SetUnreadableFileAside();
  void OnFrameEnd();

  std::filesystem::path _path;
  Values _values;
  bool _unsaved = false;
  bool _changedThisFrame = false;
  bool _fileIsUnreadable = false;
  bool _diskRefusedRead = false;
};

}  // namespace sprout
