#pragma once

#include "framework/loop/TimerSlot.h"
#include "ui/view/AudioIds.h"
#include "ui/view/SW_AbstractModule.h"

namespace sprout {

// Gives its panel a sound for opening and one for closing, and can lower the music while the panel is open.
class CommonAudioModule : public SW_AbstractModule {
 public:
  struct AudioData {
    SeAudio AudioName = SeAudio::None;
    bool IsLoop = false;
    float Volume = 1;
    // Only the opening sound waits.
    float Delay = 0;

    FIELDS(AudioData, AudioName, IsLoop, Volume, Delay)
  };

  // The factor on the music's volume while the panel is open, and the seconds that the change takes.
  float BseVolumeScaleOffset = 1;
  float BseVolumeScaleTime = 0.35f;

 protected:
  void OnOpenView(const SW_ViewData&) override;
  void OnCloseView() override;

 private:
  void ScaleMusic(float factor) const;

  AudioData _openAudioData{SeAudio::PanelPop_Pop01};
  AudioData _closeAudioData{SeAudio::PanelPop_Pop02};
  TimerSlot _timeHandler;

  FIELDS_DERIVED(CommonAudioModule, SW_AbstractModule, BseVolumeScaleOffset, BseVolumeScaleTime, _openAudioData,
                 _closeAudioData)
};

}  // namespace sprout
