/*
 * Makes disk operations fail on purpose through the one DiskGate that the engine's file code asks
 * for leave. Both ways of setting the gate replace its Allows function, so the latest one counts,
 * and both first wait for writes still under way, which would otherwise meet the new rule.
 */
#include "support/DiskFailure.h"

#include "engine/core/Singletons.h"
#include "engine/system/Files.h"
#include "engine/system/WritesBehind.h"

namespace sprout {

namespace {

// Compares the paths as text, without touching the disk. Seen from /a/b, /a/b/c is "c" and lies
// within, /a/x is "../x" and does not, and /a/b itself is "." and counts as within.
bool IsWithin(const std::filesystem::path& path, const std::filesystem::path& folder) {
  const std::filesystem::path relative = path.lexically_normal().lexically_relative(folder.lexically_normal());
  return !relative.empty() && *relative.begin() != "..";
}

}  // namespace

DiskFailure::DiskFailure(int operation, Kind kind, std::filesystem::path within) : _remaining(operation) {
  // The disk's own thread asks the gate too.
  Files::FinishWritesBehind();
  Singletons::Get<DiskGate>().Allows = [this, kind, within = std::move(within)](DiskOperation operation,
                                                                                const std::filesystem::path& path) {
    if (!within.empty() && !IsWithin(path, within)) return true;
    const bool reads = operation == DiskOperation::Read || operation == DiskOperation::List;
    // Reads pass uncounted until the crash has struck; after it they fail like the rest.
    if (kind == CrashAtChanges && reads && _remaining > 0) return true;
    --_remaining;
    // With operation 2 the count goes 1, 0, -1. Once refuses just the second operation, where it
    // is 0; the crash kinds refuse from there on.
    return kind == Once ? _remaining != 0 : _remaining > 0;
  };
}

DiskFailure::~DiskFailure() {
  End();
}

void DiskFailure::End() {
  Files::FinishWritesBehind();
  // Find does not create a gate, so this also works when the engine has already gone. A second
  // call, as from the destructor after End, just clears it again.
  if (DiskGate* gate = Singletons::Find<DiskGate>()) gate->Allows = nullptr;
}

void RefuseChangesTo(std::string path) {
  Files::FinishWritesBehind();
  Singletons::Get<DiskGate>().Allows = [path = std::move(path)](DiskOperation operation,
                                                                const std::filesystem::path& file) {
    // The path is compared as a plain prefix, so "save" also covers "save.tmp" and "save2".
    return operation == DiskOperation::Read || operation == DiskOperation::List || !file.string().starts_with(path);
  };
}

}  // namespace sprout
