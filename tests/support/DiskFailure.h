#pragma once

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
  enum Kind { Once, Crash };

  explicit DiskFailure(int operation, Kind kind = Once);
  ~DiskFailure();
  DiskFailure(const DiskFailure&) = delete;
  DiskFailure& operator=(const DiskFailure&) = delete;

  bool HasStruck() const { return _remaining <= 0; }
  // Lets the disk work again, before this goes out of scope.
  void End();

 private:
  int _remaining;
};

}  // namespace sprout
