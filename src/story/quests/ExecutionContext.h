#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/json/SavedRecord.h"

namespace sprout {

using NamedValues = LiteDictionary<std::string, JsonValue>;

// The scratch values of quest actions, kept with the quest in the save. Numbers and booleans come back from a save as
// their text ("2"), so every getter converts a numeric text as well; a missing key, or a null value, gives the default.
struct ExecutionContext : NamedValues {
  LiteDictionary<std::string, std::shared_ptr<ExecutionContext>> Children;

  int GetInt(const std::string& key, int def = 0) const;
  float GetFloat(const std::string& key, float def = 0) const;
  bool GetBool(const std::string& key, bool def = false) const;
  std::string GetString(const std::string& key, std::string def = {}) const;
  // Null when the key is missing.
  std::optional<JsonValue> GetValue(const std::string& key) const;

  void SetInt(const std::string& key, int value) { Set(key, JsonValue(value)); }
  void SetFloat(const std::string& key, float value) { Set(key, JsonValue(value)); }
  void SetBool(const std::string& key, bool value) { Set(key, JsonValue(value)); }
  void SetString(const std::string& key, std::string value) { Set(key, JsonValue(std::move(value))); }

  // Made empty and kept when it is missing (or was saved as null).
  std::shared_ptr<ExecutionContext> GetOrCreateChild(const std::string& key);
  // Null when missing.
  std::shared_ptr<ExecutionContext> GetChild(const std::string& key) const;
  bool HasChild(const std::string& key) const { return GetChild(key) != nullptr; }
  void RemoveChild(const std::string& key) { Children.Remove(key); }

  void Clear() {
    NamedValues::Clear();
    Children.Clear();
  }
  void ClearChildren() { Children.Clear(); }
  bool IsEmpty() const { return Count() == 0 && Children.Count() == 0; }

  // A view of the kind T over the same storage: a write through either is seen by both. T is built from the shared
  // pointer of this context.
  template <class T>
  static T As(std::shared_ptr<ExecutionContext> context) {
    return T(context ? std::move(context) : std::make_shared<ExecutionContext>());
  }

  FIELDS_DERIVED(ExecutionContext, NamedValues, Children)
};

// How far a story that a quest started has got, kept as the child "playStory" of the quest's context, so that the
// story goes on from there after a restart.
class StoryProgressContext {
 public:
  static constexpr const char* ChildName = "playStory";

  explicit StoryProgressContext(std::shared_ptr<ExecutionContext> storage) : _storage(std::move(storage)) {}

  // Null until it is set.
  std::optional<std::string> StoryTag() const;
  void SetStoryTag(std::string tag) { _storage->SetString("StoryTag", std::move(tag)); }
  int CompletedDialogCount() const { return _storage->GetInt("CompletedDialogCount", 0); }
  void SetCompletedDialogCount(int count) { _storage->SetInt("CompletedDialogCount", count); }

  const std::shared_ptr<ExecutionContext>& Storage() const { return _storage; }

 private:
  std::shared_ptr<ExecutionContext> _storage;
};

}  // namespace sprout
