#pragma once

#include <filesystem>
#include <string>

namespace sprout {

// Fails the n-th disk operation from now, counting from 1, for as long as it lives:
//
//   for (int n = 1;; ++n) {
//     DiskFailure failure(n, DiskFailure::Crash);
//     …
//     if (!failure.HasStruck()) break;
//   }
class DiskFailure {
 public:
  // After a crash all later operations fail too, so that nothing can be tidied up.
  // `CrashAtChanges` counts only the operations that may change the disk: a crash at a read leaves what a crash at the
  // next change would.
  enum Kind { Once, Crash, CrashAtChanges };

  // With a folder, only the operations on what lies in it count and fail, so that the game's package stays readable.
  explicit DiskFailure(int operation, Kind kind = Once, std::filesystem::path within = {});
  ~DiskFailure();
  DiskFailure(const DiskFailure&) = delete;
  DiskFailure& operator=(const DiskFailure&) = delete;

  bool HasStruck() const { return _remaining <= 0; }
  // Lets the disk work again, before this goes out of scope.
  void End();

 private:
  int _remaining;
};

// Until the gate is lifted (`Singletons::Get<DiskGate>().Allows = nullptr`) or the engine goes, refuses every change to
// a file whose path begins with `path`, its temporary and backup files included: a disk full for one large file but
// not for the small ones.
void RefuseChangesTo(std::string path);

}  // namespace sprout
