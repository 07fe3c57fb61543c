/*
 * Plays a clip through an OpenAL source in one of two ways. A clip held as samples goes whole into
 * one buffer, while a streamed one is decoded piece by piece into buffers that take turns in the
 * source's queue. Start fills them and begins playing; after that Update has to be called often
 * enough to refill what has been played, and its result tells when to let the voice go.
 */
#include "engine/audio/SoundVoice.h"

#include <cmath>

#include <AL/al.h>

namespace sprout {

std::unique_ptr<SoundVoice> SoundVoice::Start(std::shared_ptr<const AudioClip> clip, double seconds,
                                              Settings settings) {
  std::shared_ptr<SoundOutput> output = SoundOutput::Current();
  ALuint source = 0;
  if (output) alGenSources(1, &source);
  // Still 0 when there is no output or when alGenSources failed.
  if (source == 0) return nullptr;

  std::unique_ptr<SoundVoice> voice(new SoundVoice(std::move(output), clip, source));
  // Must come before QueueNext, which reads the Loop setting.
  voice->Apply(settings);
  // Seeking to the very end lands on the last frame: 10 seconds into 441000 frames at 44100 Hz
  // gives 440999.
  const int64_t frame = std::min(int64_t(seconds * clip->SampleRate()), clip->FrameCount() - 1);
  if (clip->IsStreamed()) {
    voice->_stream.emplace(clip->Compressed()).Seek(frame);
    for (const ALuint buffer : voice->_buffers)
      voice->QueueNext(buffer);
  } else {
    voice->Upload(voice->_buffers.front(), clip->Samples());
    alSourcei(source, AL_BUFFER, ALint(voice->_buffers.front()));
    alSourcei(source, AL_SAMPLE_OFFSET, ALint(frame));
  }
  alSourcePlay(source);
  return voice;
}

SoundVoice::SoundVoice(std::shared_ptr<SoundOutput> output, std::shared_ptr<const AudioClip> clip, unsigned source)
    : _output(std::move(output)), _clip(std::move(clip)), _source(source) {
  alGenBuffers(BufferCount, _buffers.data());
}

SoundVoice::~SoundVoice() {
  // The source goes first, because OpenAL refuses to delete a buffer that a source still uses.
  // _output is released only after this body.
  alDeleteSources(1, &_source);
  alDeleteBuffers(BufferCount, _buffers.data());
}

bool SoundVoice::Update(Settings settings) {
  if (settings != _settings) Apply(settings);
  // Read before refilling: were it to run dry in between, playing again would repeat what has been heard.
  const int state = Query(AL_SOURCE_STATE);
  if (_stream) RefillPlayed();
  if (state == AL_PLAYING) return true;

  // A stream that stopped with buffers queued merely ran dry during a slow frame, so it is started
  // again. With an empty queue it has ended.
  const bool hasMore = state == AL_PAUSED || (_stream && Query(AL_BUFFERS_QUEUED) > 0);
  if (hasMore) alSourcePlay(_source);
  return hasMore;
}

void SoundVoice::Pause() {
  alSourcePause(_source);
}

void SoundVoice::Apply(Settings settings) {
  _settings = settings;
  alSourcef(_source, AL_GAIN, settings.Volume);
  alSourcef(_source, AL_PITCH, settings.Pitch);
  // A point on the half circle of radius 1 before the listener, so panning changes the direction
  // but not the distance: 0.6 gives (0.6, 0, -0.8). Pan must stay within -1 and 1 for the root to
  // exist.
  alSource3f(_source, AL_POSITION, settings.Pan, 0, -std::sqrt(1 - settings.Pan * settings.Pan));
  // On a streamed clip this would repeat the queued buffers rather than the clip; QueueNext does
  // the looping there.
  alSourcei(_source, AL_LOOPING, settings.Loop && !_clip->IsStreamed());
}

void SoundVoice::Upload(unsigned buffer, std::span<const int16_t> samples) const {
  const ALenum format = _clip->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
  alBufferData(buffer, format, samples.data(), ALsizei(samples.size_bytes()), _clip->SampleRate());
}

void SoundVoice::QueueNext(unsigned buffer) {
  _decoded.resize(size_t(FramesPerBuffer) * size_t(_clip->Channels()));
  const std::span<int16_t> samples = _decoded;
  size_t filled = _stream->Read(samples);
  // The start of the clip follows its end within the same buffer, so the loop has no gap: with
  // 3000 frames left, 5192 come from the start.
  if (filled < samples.size() && _settings.Loop) {
    _stream->Seek(0);
    filled += _stream->Read(samples.subspan(filled));
  }
  // A buffer left out here is not queued again, so at the end of the clip the queue drains.
  if (filled == 0) return;
  Upload(buffer, samples.first(filled));
  alSourceQueueBuffers(_source, 1, &buffer);
}

void SoundVoice::RefillPlayed() {
  for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(_source, 1, &buffer);
    QueueNext(buffer);
  }
}

int SoundVoice::Query(int property) const {
  ALint value = 0;
  alGetSourcei(_source, property, &value);
  return value;
}

}  // namespace sprout
