/*
 * Plays key-frame clips by writing their values to nodes found by path. Play and SetTrigger lead
 * to Begin, which resets the clock, binds the targets and shows the first pose; from then on
 * OnFrame advances the time, shows the pose, raises events and calls Finish at the end. Listeners,
 * hooks and awaiting callers may start or stop a clip in the middle of this. Begin and Stop
 * therefore raise _playVersion, and code that has called out compares it before going on.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/ui/graphics/AlphaGroup.h"
#include "engine/ui/graphics/Image.h"

namespace sprout {
namespace {

// Channels without keys keep what the node has now. Position wins over Offset when a track has
// both, and Rotation replaces only the z of Euler. An offset counts from the rest position: rest
// (100, 0) with offset (0, 20) gives (100, 20).
void ShowPlacement(const ClipTrack& track, Node& node, Vec2 restPosition, float time) {
  Placement placement = node.GetPlacement();
  if (!track.Offset.IsEmpty()) placement.AnchoredPosition = restPosition + track.Offset.Evaluate(time, track.Ease);
  if (!track.Position.IsEmpty()) placement.AnchoredPosition = track.Position.Evaluate(time, track.Ease);
  if (!track.Size.IsEmpty()) placement.SizeDelta = track.Size.Evaluate(time, track.Ease);
  if (!track.Scale.IsEmpty()) placement.Scale = track.Scale.Evaluate(time, track.Ease);
  if (!track.Euler.IsEmpty()) placement.EulerAngles = track.Euler.Evaluate(time, track.Ease);
  if (!track.Rotation.IsEmpty()) placement.EulerAngles.z = track.Rotation.Evaluate(time, track.Ease);
  node.SetPlacement(placement);
}

// What the track needs and does not find; empty when all is there.
std::string_view WhatIsLacking(const ClipTrack& track, const Node* node) {
  if (!node) return "node";
  // Alpha can go to an AlphaGroup instead of a graphic, but a color cannot. This mirrors the
  // choice in ShowLook.
  const bool needsGraphic = !track.Color.IsEmpty() || (!track.Alpha.IsEmpty() && !node->FindComponent<AlphaGroup>());
  if (needsGraphic && !node->FindComponent<Graphic>()) return "graphic";
  if ((!track.Fill.IsEmpty() || !track.Frame.IsEmpty()) && !node->FindComponent<Image>()) return "image";
  if (!track.Frame.IsEmpty() && track.Sprites.empty()) return "sprites";
  return {};
}

}  // namespace

bool ClipPlayer::Play(std::string_view name) {
  const std::optional<size_t> index = FindClip(name);
  return index && Play(name, Clips[*index].Loop);
}

bool ClipPlayer::Play(std::string_view name, bool loop) {
  const std::optional<size_t> index = FindClip(name);
  if (index) Begin(*index, loop);
  return index.has_value();
}

Task<> ClipPlayer::PlayAsync(std::string_view name) {
  // Without a clip under way or frames to advance it nothing would end the wait, so the caller
  // gets an empty task. The clip may be over already if a hook stopped it during Play.
  if (!Play(name) || !IsPlaying() || !IsActiveAndEnabled()) return {};
  // Code run from within Play may already have begun to wait for the current clip, and its source
  // must be kept and shared.
  if (!_waiters) _waiters.emplace(this);
  return _waiters->GetTask();
}

void ClipPlayer::SetTrigger(std::string_view trigger) {
  const auto clip = std::ranges::find(Clips, trigger, &MotionClip::Trigger);
  if (clip == Clips.end()) return Log::Warning("{} has no clip with the trigger \"{}\"", GetNode().Path(), trigger);
  Begin(clip - Clips.begin(), clip->Loop);
}

void ClipPlayer::Stop() {
  // The state is cleared before the waiters are completed, because one of them may start a new
  // clip straight away.
  ++_playVersion;
  _current.reset();
  if (const auto waiters = std::exchange(_waiters, std::nullopt)) waiters->Complete();
}

void ClipPlayer::ShowAt(std::string_view name, float time) {
  const std::optional<size_t> index = FindClip(name);
  Stop();
  // Completing the waiters in Stop may have started another clip, which then keeps the nodes.
  if (!index || IsPlaying()) return;
  Bind(Clips[*index]);
  ShowPose(Clips[*index], time);
}

std::optional<float> ClipPlayer::ClipSeconds(std::string_view name) const {
  const std::optional<size_t> index = FindClip(name);
  if (!index) return std::nullopt;
  const MotionClip& clip = Clips[*index];
  // Counts the clip's own speed but not the player's: 2 seconds of keys at speed 0.5 take 4. A
  // speed of 0 or less answers 0.
  return clip.Speed > 0 ? clip.EndTime() / clip.Speed : 0;
}

std::string_view ClipPlayer::CurrentClip() const {
  return _current ? Clips[*_current].Name : std::string_view();
}

void ClipPlayer::CheckClips() const {
  const auto requireClip = [this](const std::string& name) {
    // An empty name asks for no particular clip and passes.
    if (!name.empty() && !HasClip(name)) throw std::invalid_argument(fmt::format("there is no clip \"{}\"", name));
  };
  requireClip(DefaultClip);
  for (const MotionClip& clip : Clips) {
    requireClip(clip.Next);
    for (const ClipTrack& track : clip.Tracks) {
      const std::string_view lacking = WhatIsLacking(track, GetNode().Find(track.Path).Get());
      if (lacking.empty()) continue;
      throw std::invalid_argument(fmt::format("clip \"{}\" finds no {} for \"{}\"", clip.Name, lacking, track.Path));
    }
  }
}

void ClipPlayer::OnEnable() {
  FrameLoop::Get().On(FrameStage::Animation).Add(this, &ClipPlayer::OnFrame);
  // A clip started while the player was disabled goes on and is not replaced by the default.
  if (PlayOnEnable && !IsPlaying()) Play();
}

void ClipPlayer::OnDisable() {
  FrameLoop::Get().On(FrameStage::Animation).RemoveOwnedBy(this);
  Stop();
}

std::optional<size_t> ClipPlayer::FindClip(std::string_view name) const {
  // An empty name becomes the default clip's name; if that is empty too, the first clip without a
  // trigger is taken. Among equal names the first wins.
  if (name.empty()) name = DefaultClip;
  for (size_t index = 0; index < Clips.size(); ++index) {
    if (name.empty() ? Clips[index].Trigger.empty() : Clips[index].Name == name) return index;
  }
  return std::nullopt;
}

void ClipPlayer::Begin(size_t clipIndex, bool loop) {
  // The old clip's waiters are set aside so that they do not pass for the new clip's. They are
  // completed last, when the new state is whole, since they may start yet another clip.
  const auto replaced = std::exchange(_waiters, std::nullopt);
  ++_playVersion;
  _current = clipIndex;
  _loops = loop;
  _time = 0;
  _nextEvent = 0;
  Bind(Clips[clipIndex]);
  ShowPose(Clips[clipIndex], 0);
  if (replaced) replaced->Complete();
}

void ClipPlayer::Bind(const MotionClip& clip) {
  _targets.clear();
  for (const ClipTrack& track : clip.Tracks) {
    // A track whose node is not found still gets an entry, because ShowPose pairs tracks and
    // targets by index.
    Target& target = _targets.emplace_back(Target{.Node = GetNode().Find(track.Path)});
    if (!target.Node) continue;
    target.Graphic = target.Node->GetComponent<Graphic>();
    target.Image = target.Node->GetComponent<Image>();
    target.Group = target.Node->GetComponent<AlphaGroup>();
    if (track.Offset.IsEmpty() && track.Position.IsEmpty()) continue;
    // The position is stored the first time a path is bound and not overwritten later. A node at
    // rest at 10 and caught at 30 in mid-clip thus still counts its offsets from 10. Position
    // tracks store it too, before they move the node away.
    target.RestPosition = _restPositions.try_emplace(track.Path, target.Node->AnchoredPosition()).first->second;
  }
}

void ClipPlayer::OnFrame() {
  if (!_current) return;
  const MotionClip& clip = Clips[*_current];
  const unsigned version = _playVersion;
  const float end = clip.EndTime();
  // A negative speed counts as 0, so the time never runs backwards.
  _time += (UnscaledTime ? Time::UnscaledDelta() : Time::Delta()) * std::max(0.0f, Speed * clip.Speed);
  // A long frame may cover several passes: with an end of 1, a time of 2.3 raises the events of
  // two passes and goes on at 0.3. The test for end > 0 keeps a clip without length from looping
  // here forever.
  while (_loops && end > 0 && _time >= end) {
    RaiseEventsUpTo(clip, end);
    if (version != _playVersion) return;
    _time -= end;
    _nextEvent = 0;
  }
  // The last pose is thus taken exactly at the end, however late the frame.
  _time = std::min(_time, end);
  // The pose comes before the events, so that listeners find the nodes where the event's moment
  // puts them.
  ShowPose(clip, _time);
  if (version == _playVersion) RaiseEventsUpTo(clip, _time);
  if (version == _playVersion && !_loops && _time >= end) Finish(clip);
}

void ClipPlayer::RaiseEventsUpTo(const MotionClip& clip, float time) {
  const unsigned version = _playVersion;
  // Stops at the first event that is still to come, so events must be sorted by time.
  while (version == _playVersion && _nextEvent < clip.Events.size() && clip.Events[_nextEvent].Time <= time) {
    // The index moves on before the listeners run; if one restarts the clip, the reset to 0
    // stands.
    EventReached.Emit(clip.Events[_nextEvent++].Name);
  }
}

void ClipPlayer::Finish(const MotionClip& clip) {
  // Taken out first, or Stop would complete them too early. They resume after the next clip has
  // begun and ClipEnded has been raised.
  const auto waiters = std::exchange(_waiters, std::nullopt);
  Stop();
  if (!clip.Next.empty()) Play(clip.Next);
  ClipEnded.Emit(clip.Name);
  if (waiters) waiters->Complete();
}

void ClipPlayer::ShowPose(const MotionClip& clip, float time) {
  // Resizing and activating run other components' hooks, which may start another clip.
  const unsigned version = _playVersion;
  for (size_t index = 0; index < clip.Tracks.size() && version == _playVersion; ++index) {
    const ClipTrack& track = clip.Tracks[index];
    // A copy, because a hook that starts another clip rebuilds _targets and would leave a
    // reference dangling.
    const Target target = _targets[index];
    if (!target.Node) continue;
    ShowLook(track, target, time);
    ShowPlacement(track, *target.Node, target.RestPosition, time);
    // Takes the key's value without blending; anything but 0 is active. The node is tested again,
    // as the hooks run by the resize may have removed it.
    if (!track.Active.IsEmpty() && target.Node) target.Node->SetActive(track.Active.StepAt(time) != 0);
  }
}

void ClipPlayer::ShowLook(const ClipTrack& track, const Target& target, float time) {
  // Color goes first, so that an alpha track on the same graphic has the last word on its alpha.
  if (!track.Color.IsEmpty() && target.Graphic) target.Graphic->SetColor(track.Color.Evaluate(time, track.Ease));
  if (!track.Alpha.IsEmpty()) {
    const float alpha = Clamp01(track.Alpha.Evaluate(time, track.Ease));
    if (target.Group) {
      target.Group->SetAlpha(alpha);
    } else if (target.Graphic) {
      target.Graphic->SetAlpha(alpha);
    }
  }
  if (!target.Image) return;
  if (!track.Fill.IsEmpty()) target.Image->SetFillAmount(track.Fill.Evaluate(time, track.Ease));
  if (!track.Frame.IsEmpty() && !track.Sprites.empty()) {
    // The frame is read without the track's ease, held within the list and cut to a whole number:
    // of four sprites, 2.7 shows sprite 2 and 9 shows sprite 3.
    const float frame = Clamp(track.Frame.Evaluate(time), 0, float(track.Sprites.size() - 1));
    target.Image->SetSprite(track.Sprites[size_t(frame)]);
  }
}

}  // namespace sprout
