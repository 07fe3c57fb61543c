#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/MotionClip.h"
#include "engine/scene/Component.h"

namespace sprout {

class AlphaGroup;
class Graphic;
class Image;

// Plays one of its key-frame clips at a time on the nodes at and below its own. A clip that ends leaves its last pose.
// Disabling the player stops it.
class ClipPlayer : public Component {
 public:
  // Not to be changed while one plays.
  std::vector<MotionClip> Clips;
  // When empty, the first clip that has no trigger.
  std::string DefaultClip;
  bool PlayOnEnable = true;
  float Speed = 1;
  bool UnscaledTime = false;

  // With the name of the event, and of the clip that has played to its end.
  Signal<std::string> EventReached;
  Signal<std::string> ClipEnded;

  // In all of these the empty name means the default clip.
  // Shows the clip's first pose at once. Answers false when there is no such clip.
  bool Play(std::string_view name = {});
  // The same, but the caller decides whether it loops.
  bool Play(std::string_view name, bool loop);
  // Ends when that clip does, or is stopped or replaced.
  Task<> PlayAsync(std::string_view name = {});
  // Starts the clip that has this trigger, afresh if it is playing.
  void SetTrigger(std::string_view trigger);
  void Stop();
  // Stops, and shows the pose at that time.
  void ShowAt(std::string_view name, float time);

  bool HasClip(std::string_view name = {}) const { return FindClip(name).has_value(); }
  // How long one pass takes at the clip's speed; nothing when there is no such clip.
  std::optional<float> ClipSeconds(std::string_view name = {}) const;
  bool IsPlaying() const { return _current.has_value(); }
  // Empty when none plays.
  std::string_view CurrentClip() const;

  // Throws std::invalid_argument if a clip names a node, a component or another clip that is not there.
  void CheckClips() const;

 private:
  // What a track of the current clip acts on.
  struct Target {
    Ref<sprout::Node> Node;
    Ref<sprout::Graphic> Graphic;
    Ref<sprout::Image> Image;
    Ref<AlphaGroup> Group;
    Vec2 RestPosition{0};
  };

  void OnEnable() override;
  void OnDisable() override;

  std::optional<size_t> FindClip(std::string_view name) const;
  void Begin(size_t clipIndex, bool loop);
  void Bind(const MotionClip& clip);
  void OnFrame();
  void RaiseEventsUpTo(const MotionClip& clip, float time);
  void Finish(const MotionClip& clip);
  void ShowPose(const MotionClip& clip, float time);
  static void ShowLook(const ClipTrack& track, const Target& target, float time);

  std::optional<size_t> _current;
  std::vector<Target> _targets;
  std::map<std::string, Vec2, std::less<>> _restPositions;
  std::optional<CompletionSource<>> _waiters;
  float _time = 0;
  size_t _nextEvent = 0;
  // Differs once a listener has started or stopped a clip.
  unsigned _playVersion = 0;
  bool _loops = false;

  FIELDS_DERIVED(ClipPlayer, Component, Clips, DefaultClip, PlayOnEnable, Speed, UnscaledTime)
};

}  // namespace sprout
