#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

struct OggVorbis_File;

namespace sprout {

// Decodes Ogg Vorbis from bytes that outlive it.
class VorbisReader {
 public:
  // Throws std::runtime_error unless they hold one mono or stereo stream that is not empty.
  explicit VorbisReader(std::string_view ogg);
  ~VorbisReader();
  VorbisReader(const VorbisReader&) = delete;
  VorbisReader& operator=(const VorbisReader&) = delete;

  int Channels() const;
  int SampleRate() const;
  int64_t FrameCount() const;

  void Seek(int64_t frame);
  // Gives the number of samples read, which is less than asked for only at the end or at damage.
  size_t Read(std::span<int16_t> samples);

 private:
  struct Closer {
    void operator()(OggVorbis_File* file) const;
  };

  static size_t ReadBytes(void* destination, size_t size, size_t count, void* reader);
  static int SeekBytes(void* reader, int64_t offset, int origin);
  static long TellBytes(void* reader);

  std::string_view _ogg;
  size_t _position = 0;
  std::unique_ptr<OggVorbis_File, Closer> _file;
};

}  // namespace sprout
