#pragma once

#include <memory>
#include <string>

#include "framework/json/SavedRecord.h"

namespace sprout {

using NamedValues = LiteDictionary<std::string, JsonValue>;

// The scratch values of quest actions. Numbers and booleans come back from a save as their text.
struct ExecutionContext : NamedValues {
  LiteDictionary<std::string, std::shared_ptr<ExecutionContext>> Children;

  FIELDS_DERIVED(ExecutionContext, NamedValues, Children)
};

}  // namespace sprout
