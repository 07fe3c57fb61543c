#pragma once

#include <filesystem>
#include <string_view>

namespace sprout {

// A file seen as read-only memory, which the system reads in only as it is touched.
class MappedFile {
 public:
  // Throws std::system_error.
  explicit MappedFile(const std::filesystem::path& path);
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  std::string_view Bytes() const { return {static_cast<const char*>(_address), _size}; }

 private:
  size_t _size;
  void* _address = nullptr;
};

}  // namespace sprout
