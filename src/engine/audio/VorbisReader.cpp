/*
 * Decodes Ogg Vorbis held in memory by giving libvorbisfile callbacks in place of a file. The
 * library gets the reader's own address at opening and calls back through it on later reads and
 * seeks, so the object must stay where it is. _position is the library's place in the compressed
 * bytes, not the frame being decoded.
 */
#include "engine/audio/VorbisReader.h"

#include <bit>
#include <stdexcept>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/core/Numbers.h"

namespace sprout {

VorbisReader::VorbisReader(std::string_view ogg) : _ogg(ogg), _file(new OggVorbis_File{}) {
  // There is no close callback, since the bytes belong to someone else.
  const ov_callbacks callbacks{ReadBytes, SeekBytes, nullptr, TellBytes};
  // _file already owns the struct, so Closer also runs when the constructor throws.
  if (ov_open_callbacks(this, _file.get(), nullptr, 0, callbacks) != 0) throw std::runtime_error("not Ogg Vorbis");
  if (ov_streams(_file.get()) != 1 || Channels() > 2 || FrameCount() <= 0) {
    throw std::runtime_error("a sound must be one mono or stereo stream, and not empty");
  }
}

VorbisReader::~VorbisReader() = default;

int VorbisReader::Channels() const {
  return ov_info(_file.get(), 0)->channels;
}

int VorbisReader::SampleRate() const {
  return int(ov_info(_file.get(), 0)->rate);
}

int64_t VorbisReader::FrameCount() const {
  return ov_pcm_total(_file.get(), 0);
}

void VorbisReader::Seek(int64_t frame) {
  ov_pcm_seek(_file.get(), frame);
}

size_t VorbisReader::Read(std::span<int16_t> samples) {
  constexpr int IsBigEndian = std::endian::native == std::endian::big;
  constexpr int IsSigned = 1;
  size_t filled = 0;
  // ov_read gives at most one decoded packet at a time, so filling the span takes repeated calls.
  while (filled < samples.size()) {
    const std::span<int16_t> rest = samples.subspan(filled);
    const long bytes = ov_read(_file.get(), reinterpret_cast<char*>(rest.data()),
                               SaturatingCast<int>(rest.size_bytes()), IsBigEndian, sizeof(int16_t), IsSigned, nullptr);
    // A hole is a gap in the data, after which decoding can go on. Other negative results end the
    // read with what was filled so far.
    if (bytes == OV_HOLE) continue;
    if (bytes <= 0) break;
    filled += size_t(bytes) / sizeof(int16_t);
  }
  return filled;
}

void VorbisReader::Closer::operator()(OggVorbis_File* file) const {
  // Frees what the library allocated inside the struct, but not the struct itself.
  ov_clear(file);
  delete file;
}

size_t VorbisReader::ReadBytes(void* destination, size_t size, size_t count, void* reader) {
  VorbisReader& self = *static_cast<VorbisReader*>(reader);
  // Copies only what is left, and nothing at the end. string_view::copy throws for a position past
  // the end, which SeekBytes rules out.
  const size_t copied = self._ogg.copy(static_cast<char*>(destination), size * count, self._position);
  self._position += copied;
  return copied / size;
}

int VorbisReader::SeekBytes(void* reader, int64_t offset, int origin) {
  VorbisReader& self = *static_cast<VorbisReader*>(reader);
  if (origin == SEEK_CUR) offset += int64_t(self._position);
  if (origin == SEEK_END) offset += std::ssize(self._ogg);
  // The end itself is allowed: the library seeks there and asks TellBytes for the length.
  if (offset < 0 || offset > std::ssize(self._ogg)) return -1;
  self._position = size_t(offset);
  return 0;
}

long VorbisReader::TellBytes(void* reader) {
  return long(static_cast<VorbisReader*>(reader)->_position);
}

}  // namespace sprout
