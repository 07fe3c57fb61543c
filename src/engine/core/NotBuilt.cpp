/*
 * Logs a function's name the first time it reports itself; the names are kept in a singleton set,
 * so its later calls stay silent.
 */
#include "engine/core/NotBuilt.h"

#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Singletons.h"

namespace sprout {
namespace {

struct ReportedFunctions {
  std::set<std::string> Names;
};

}  // namespace

void NotBuilt(std::source_location where) {
  if (Singletons::Get<ReportedFunctions>().Names.insert(where.function_name()).second) {
    Log::Info("Not built yet: {}", where.function_name());
  }
}

}  // namespace sprout
