#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/fields/Fields.h"
#include "engine/flow/Task.h"

namespace sprout {

// The three channels: music, background effects and effects.
enum class AudioType { BGM, BSE, SOUND };
ENUM_NAMES(AudioType, BGM, BSE, SOUND)

// The player's volume for each channel.
struct AudioVolumes {
  float Bgm = 1;
  float Bse = 1;
  float Se = 1;
};

// Where the audio manager gets its clips, and keeps the player's volumes.
class IAudioSourceHandler {
 public:
  virtual ~IAudioSourceHandler() = default;

  // Which of the next two is to be used. Each gives null when there is no such clip.
  virtual bool IsAsync() const = 0;
  virtual Task<std::shared_ptr<AudioClip>> GetAudioClipAsync(AudioType audioType, std::string audioName) = 0;
  virtual std::shared_ptr<AudioClip> GetAudioClip(AudioType audioType, std::string_view audioName) = 0;
  // Once for each clip given, when its track has done with it.
  virtual void OnAudioInvalid(AudioType audioType, std::string_view audioName) = 0;
  // Lets go of the clips that no track plays.
  virtual void UnLoadAllInvalid() = 0;

  virtual AudioVolumes LoadVolume() = 0;
  virtual void SaveVolume(float bgm, float bse, float se) = 0;

  virtual std::map<std::string, std::string> EditorLog() const = 0;
};

}  // namespace sprout
