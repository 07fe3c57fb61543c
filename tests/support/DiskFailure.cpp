#include "support/DiskFailure.h"

#include "engine/core/Singletons.h"
#include "engine/system/Files.h"

namespace sprout {

DiskFailure::DiskFailure(int operation, Kind kind) : _remaining(operation) {
  Singletons::Get<DiskGate>().Allows = [this, kind](DiskOperation, const std::filesystem::path&) {
    --_remaining;
    return kind == Crash ? _remaining > 0 : _remaining != 0;
  };
}

DiskFailure::~DiskFailure() {
  End();
}

void DiskFailure::End() {
  if (DiskGate* gate = Singletons::Find<DiskGate>()) gate->Allows = nullptr;
}

}  // namespace sprout
