#include "engine/core/Singletons.h"

#include <vector>

namespace sprout {
namespace {

struct Entry {
  void** Slot = nullptr;
  std::shared_ptr<void> Instance;
};

// Never destroyed: what a process leaves in it at exit must not be torn down in the order of static destructors.
std::vector<Entry>& Entries() {
  static auto* entries = new std::vector<Entry>();
  return *entries;
}

}  // namespace

void Singletons::Store(void*& slot, std::shared_ptr<void> instance) {
  slot = instance.get();
  Entries().push_back({&slot, std::move(instance)});
}

void Singletons::Clear() {
  while (!Entries().empty()) {
    const Entry newest = std::move(Entries().back());
    Entries().pop_back();
    *newest.Slot = nullptr;
  }
}

}  // namespace sprout
