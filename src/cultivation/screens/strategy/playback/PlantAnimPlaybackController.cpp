/*
 * Turns a stage's stat changes into a timed show on the HUD panel. PlayAsync has
 * RebuildBatchesWithNoise sum, split, dress and shuffle the changes, then awaits FireVisualBatch
 * for one batch after another. Within a batch, each change may send a flavour line and starts a
 * particle flight; OnVisualEvent is raised once the last flight has started, and the batch ends
 * when no flight is pending. The token is passed to the waits but not to the flights. PlayAsync
 * sets _context first, because the flavour lines are chosen by it.
 */
#include "cultivation/screens/strategy/playback/PlantAnimPlaybackController.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "cultivation/screens/strategy/hud/PlantAnimHudPanel.h"
#include "engine/core/Math.h"
#include "engine/core/Numbers.h"
#include "engine/flow/Waits.h"
#include "engine/system/Clock.h"

namespace sprout {

PlantAnimPlaybackController::PlantAnimPlaybackController(Ref<PlantAnimHudPanel> hud, float batchIntervalSeconds,
                                                         float particleDelaySeconds, float maxPlaybackDurationSeconds,
                                                         int noiseDisabledBelowProtocolLevel)
    : _hud(std::move(hud)),
      _batchIntervalSeconds(std::max(batchIntervalSeconds, 0.0f)),
      _particleDelaySeconds(std::max(particleDelaySeconds, 0.0f)),
      _maxPlaybackDurationSeconds(std::max(maxPlaybackDurationSeconds, 0.0f)),
      _noiseDisabledBelowProtocolLevel(std::max(noiseDisabledBelowProtocolLevel, 0)),
      _random(Random::Fork()) {}

Task<> PlantAnimPlaybackController::PlayAsync(std::vector<PlantDeltaFrame> frames, int stageIndex0To2, int protocolType,
                                              int protocolLevel, int protocolMaxLevel,
                                              std::shared_ptr<const PlantAnimTextConfig> textConfig,
                                              CancellationToken token) {
  if (frames.empty()) co_return;
  // The 0-based stage becomes a phase from 1 to 3: stage 0 gives 1, and 5 gives 3. The saturating
  // add keeps the largest int from wrapping to a negative number before the clamp.
  _context = std::make_shared<PlantAnimContext>(std::clamp(SaturatingAdd(stageIndex0To2, 1), 1, 3), protocolType,
                                                protocolLevel);
  const std::vector<VisualBatch> batches = RebuildBatchesWithNoise(frames, protocolLevel, protocolMaxLevel);
  // Changes that all round or cancel to 0 leave no batches; the loop is then skipped and the
  // progress stays at 0.
  const int total = int(batches.size());
  // The limit is on real time, which goes on whatever the game's time scale or a stall of the frames.
  const double start = Clock::RealSeconds();
  _hud->SetProgress01(0);
  for (int index = 0; index < total; ++index) {
    token.ThrowIfCancelled();
    const float progress = float(index + 1) / float(total);
    co_await FireVisualBatch(batches[size_t(index)], index, total, progress, textConfig, token);
    _hud->SetProgress01(progress);
    // Checked only after a batch, so the first batch plays however short the limit is, and no
    // batch is cut off halfway. The progress bar stays where that batch left it.
    if (IsPlaybackTimedOut(start)) co_return;
    co_await WaitBetweenBatchesAsync(index, total, token);
  }
}

std::vector<PlantAnimPlaybackController::AttrStat> PlantAnimPlaybackController::SumFrames(
    const std::vector<PlantDeltaFrame>& frames) {
  std::vector<AttrStat> stats;
  for (const PlantDeltaFrame& frame : frames) {
    auto stat = std::ranges::find(stats, frame.AttrIndex, &AttrStat::AttrIndex);
    // Stats are listed in the order in which the frames first name them.
    if (stat == stats.end()) stat = stats.insert(stats.end(), AttrStat{.AttrIndex = frame.AttrIndex});
    // Each change is rounded by itself, so that two halves make nothing.
    const float change = frame.NewValue - frame.OldValue;
    stat->TotalDelta = SaturatingAdd(stat->TotalDelta, RoundToInt(change));
    stat->RollSum += frame.Roll01;
    stat->Count += 1;
  }
  return stats;
}

int PlantAnimPlaybackController::CalculateSegments(int level, int maxLevel) {
  // A maximum below 1 would divide by zero or turn the share negative, so the fallback replaces
  // it.
  const int max = maxLevel < 1 ? FallbackProtocolMaxLevel : maxLevel;
  const float share = Clamp01(float(level) / float(max));
  // Rounded up: level 3 of 10 gives 1.2 and so 2 batches, level 6 gives 2.4 and so 3. Level 0 is
  // raised to 1.
  return std::clamp(CeilToInt(share * float(MaxSegments)), MinSegments, MaxSegments);
}

// For 7 in 3 segments the weights add up to 6, so the parts are 1, 2 and 4. A total of 1 gives 0,
// 0 and 1: parts may be 0, but their sum is always the total.
std::vector<int> PlantAnimPlaybackController::SplitDelta(int totalDelta, int segments) {
  segments = std::max(segments, 1);
  const int weightSum = segments * (segments + 1) / 2;
  std::vector<int> parts;
  int assigned = 0;
  for (int k = 0; k < segments; ++k) {
    int part = 0;
    if (k == segments - 1) {
      part = totalDelta - assigned;
    } else {
      const float share = float(k + 1) / float(weightSum);
      part = RoundToInt(share * float(totalDelta));
    }
    parts.push_back(part);
    assigned += part;
  }
  return parts;
}

// Poor rolls raise the chance and levels lower it: an average of 0.2 at level 3 gives 0.3 + 0.35 -
// 0.15 = 0.5. From level 8 on, good rolls give a negative result, which the caller's draw cannot
// fall below.
float PlantAnimPlaybackController::NoiseChance(float averageRoll, int level) {
  float chance = averageRoll < 0.5f ? (0.5f - averageRoll) + BaseNoiseChance : BaseNoiseChance;
  chance -= 0.05f * float(level);
  return chance;
}

std::vector<PlantAnimPlaybackController::VisualBatch> PlantAnimPlaybackController::RebuildBatchesWithNoise(
    const std::vector<PlantDeltaFrame>& frames, int level, int maxLevel) {
  const std::vector<AttrStat> stats = SumFrames(frames);
  const int segments = CalculateSegments(level, maxLevel);
  std::vector<VisualBatch> batches(static_cast<size_t>(segments));
  for (const AttrStat& stat : stats) {
    bool noisy = false;
    // Only a net rise at a level above the threshold makes a draw, and that one draw decides for
    // all the stat's parts.
    if (stat.TotalDelta >= 1 && level > _noiseDisabledBelowProtocolLevel) {
      const float average = stat.RollSum / float(std::max(stat.Count, 1));
      noisy = float(_random.Fraction()) < NoiseChance(average, level);
    }
    const std::vector<int> parts = SplitDelta(stat.TotalDelta, segments);
    for (int k = 0; k < segments; ++k) {
      const int part = parts[size_t(k)];
      if (part == 0) continue;
      std::vector<VisualDelta>& deltas = batches[size_t(k)].Deltas;
      if (noisy && part >= 3) {
        // The dip goes in first and the rise pays it back, so the batch still adds up to the part:
        // 20 becomes -3 and +23, and 3 becomes -1 and +4.
        const int noise = std::max(MinNoiseVal, RoundToInt(float(part) * NoiseRatio));
        deltas.push_back({stat.AttrIndex, -noise, true});
        deltas.push_back({stat.AttrIndex, SaturatingAdd(part, noise), false});
      } else {
        deltas.push_back({stat.AttrIndex, part, false});
      }
    }
  }
  // A Fisher-Yates shuffle of whole batches, so the growing parts come in random order while each
  // dip stays right before its rise.
  for (int i = int(batches.size()) - 1; i >= 0; --i) {
    const int j = _random.Range(0, i + 1);
    std::swap(batches[size_t(i)], batches[size_t(j)]);
  }
  // Empty batches would count in the total and cost an interval with nothing to show. A lone
  // change of 1 cut in 4 leaves a single batch.
  std::erase_if(batches, [](const VisualBatch& batch) { return batch.Deltas.empty(); });
  return batches;
}

int PlantAnimPlaybackController::CalculateBatchFeedbackDelta(const VisualBatch& batch) {
  int sum = 0;
  for (const VisualDelta& delta : batch.Deltas)
    sum = SaturatingAdd(sum, delta.Delta);
  // Changes that cancel out still deserve a reaction, so the largest one speaks for the batch; on
  // a tie the first wins, and +3 with -3 gives +3.
  if (sum != 0) return sum;
  int largest = 0;
  for (const VisualDelta& delta : batch.Deltas) {
    // Widened first, since the magnitude of the most negative int does not fit in an int.
    if (std::abs(int64_t(delta.Delta)) > std::abs(int64_t(largest))) largest = delta.Delta;
  }
  return largest;
}

Task<> PlantAnimPlaybackController::FireVisualBatch(VisualBatch batch, int index, int total, float progress,
                                                    std::shared_ptr<const PlantAnimTextConfig> textConfig,
                                                    CancellationToken token) {
  std::vector<Task<>> flights;
  for (size_t i = 0; i < batch.Deltas.size(); ++i) {
    token.ThrowIfCancelled();
    const VisualDelta& delta = batch.Deltas[i];
    // Asked for before LastTextFoundRoom, which reports on this very call. Without room only the
    // line is dropped; the particles still fly from this position.
    const Vec2 position = _hud->GetAlternatingTextScreenPos();
    if (_hud->LastTextFoundRoom()) TryShowBarrageText(delta, position, textConfig.get());
    flights.push_back(FireParticleAsync(delta, position));
    co_await WaitInsideBatchAsync(i + 1 == batch.Deltas.size(), token);
  }
  // Sent while flights may still be in the air. A cancellation during the delays above means no
  // event for this batch.
  DispatchBatchVisualEvent(batch, index, total, progress);
  if (flights.empty()) co_return;
  // Every spray of the batch lands before the next batch, unless the show is cancelled meanwhile.
  co_await WaitUntil(
      [flights] { return std::ranges::none_of(flights, [](const Task<>& flight) { return flight.IsPending(); }); },
      token);
  for (const Task<>& flight : flights) {
    // Only flights that are done are asked for a result; the wait above also ends for those that
    // stopped in another way.
    if (flight.IsDone()) flight.Result();
  }
}

// The change is copied into the coroutine, so the flight does not depend on the batch it came
// from.
Task<> PlantAnimPlaybackController::FireParticleAsync(VisualDelta delta, Vec2 position) {
  co_await _hud->PlayAttrDeltaAsync(delta.AttrIndex, delta.Delta, position);
}

void PlantAnimPlaybackController::TryShowBarrageText(const VisualDelta& delta, Vec2 position,
                                                     const PlantAnimTextConfig* textConfig) {
  // Without a text config the show runs on, just without lines.
  if (!textConfig) return;
  const BarrageStyle style = textConfig->PickBarrage({_context, delta.Delta, delta.IsNoise});
  if (!style.IsValid()) return;
  _hud->SendShowText(
      ShowTextHudMsg::Create(style.Text, position, style, _context->ProtocolType, delta.Delta, delta.AttrIndex));
}

void PlantAnimPlaybackController::DispatchBatchVisualEvent(const VisualBatch& batch, int index, int total,
                                                           float progress) {
  const int feedback = CalculateBatchFeedbackDelta(batch);
  if (feedback == 0 || !OnVisualEvent.HasListeners()) return;
  OnVisualEvent.Emit(PlantAnimVisualEvent{.BatchIndex = index,
                                          .TotalBatches = total,
                                          .AttrIndex = -1,
                                          .Delta = feedback,
                                          .IsNoise = false,
                                          .Progress01 = progress});
}

bool PlantAnimPlaybackController::IsPlaybackTimedOut(double startSeconds) const {
  return _maxPlaybackDurationSeconds > 0 && Clock::RealSeconds() - startSeconds >= _maxPlaybackDurationSeconds;
}

Task<> PlantAnimPlaybackController::WaitBetweenBatchesAsync(int index, int total, CancellationToken token) {
  // The last batch has no pause after it: of 3 batches, only the first two wait.
  if (index < total - 1 && _batchIntervalSeconds > 0) co_await Delay(_batchIntervalSeconds, token);
}

Task<> PlantAnimPlaybackController::WaitInsideBatchAsync(bool isLast, CancellationToken token) {
  if (!isLast && _particleDelaySeconds > 0) co_await Delay(_particleDelaySeconds, token);
}

}  // namespace sprout
