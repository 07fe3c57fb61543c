/*
 * Maps a whole file on construction and unmaps it on destruction; views from Bytes end with the
 * object.
 */
#include "engine/text/MappedFile.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace sprout {

MappedFile::MappedFile(const std::filesystem::path& path) : _size(std::filesystem::file_size(path)) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) throw std::system_error(errno, std::generic_category(), "cannot open " + path.string());
  _address = mmap(nullptr, _size, PROT_READ, MAP_PRIVATE, descriptor, 0);
  // Kept before close, which may overwrite errno. The mapping outlives the descriptor.
  const int error = errno;
  close(descriptor);
  if (_address == MAP_FAILED) throw std::system_error(error, std::generic_category(), "cannot map " + path.string());
}

MappedFile::~MappedFile() {
  munmap(_address, _size);
}

}  // namespace sprout
