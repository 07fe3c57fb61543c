#pragma once

#include <filesystem>

namespace sprout {

// The game without a window, on a throwaway account that has every protocol, plenty of gold and the first level of
// each skill that protocol level `level` opens.
class Institute {
 public:
  explicit Institute(int level);
  ~Institute();
  Institute(const Institute&) = delete;
  Institute& operator=(const Institute&) = delete;

 private:
  std::filesystem::path _folder;
};

}  // namespace sprout
