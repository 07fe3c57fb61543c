#pragma once

#include <memory>
#include <vector>

#include "cultivation/screens/strategy/playback/PlantAnimTextConfig.h"
#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/flow/Cancellation.h"
#include "engine/flow/Task.h"
#include "engine/system/Random.h"
#include "plants/strategy/PhaseExecutionContext.h"

namespace sprout {

class PlantAnimHudPanel;

// What the plant hears of a batch of the result's show.
struct PlantAnimVisualEvent {
  int BatchIndex = 0;
  int TotalBatches = 0;
  // -1 for a whole batch.
  int AttrIndex = -1;
  int Delta = 0;
  bool IsNoise = false;
  float Progress01 = 0;
};

// Plays the stat changes of one strategy stage on the result screen: summed per stat, cut into one to four batches that
// grow with the protocol's level, sometimes dressed with a dip before a rise, shuffled and shown batch by batch with
// flavour lines and fly-ins. Made by the result screen for a run, and owned by a std::shared_ptr.
class PlantAnimPlaybackController : public Object {
 public:
  static constexpr int MinSegments = 1;
  static constexpr int MaxSegments = 4;
  static constexpr float BaseNoiseChance = 0.35f;
  static constexpr float NoiseRatio = 0.15f;
  static constexpr int MinNoiseVal = 1;
  static constexpr int FallbackProtocolMaxLevel = 10;

  struct AttrStat {
    int AttrIndex = 0;
    int TotalDelta = 0;
    float RollSum = 0;
    int Count = 0;
  };

  struct VisualDelta {
    int AttrIndex = 0;
    int Delta = 0;
    bool IsNoise = false;

    bool operator==(const VisualDelta&) const = default;
  };

  struct VisualBatch {
    std::vector<VisualDelta> Deltas;
  };

  // Negative times and levels count as 0; a time limit of 0 is none.
  PlantAnimPlaybackController(Ref<PlantAnimHudPanel> hud, float batchIntervalSeconds, float particleDelaySeconds,
                              float maxPlaybackDurationSeconds, int noiseDisabledBelowProtocolLevel);

  // Raised once for each batch whose changes come to something.
  Signal<const PlantAnimVisualEvent&> OnVisualEvent;

  // Ends when the show has ended or run out of time; throws Cancelled when the token is cancelled at a check or a wait.
  Task<> PlayAsync(std::vector<PlantDeltaFrame> frames, int stageIndex0To2, int protocolType, int protocolLevel,
                   int protocolMaxLevel, std::shared_ptr<const PlantAnimTextConfig> textConfig,
                   CancellationToken token);

  // The pieces of the show, open to the result screen's tests.
  static std::vector<AttrStat> SumFrames(const std::vector<PlantDeltaFrame>& frames);
  static int CalculateSegments(int level, int maxLevel);
  // The share of each batch, by weight 1..n; the last takes what rounding left.
  static std::vector<int> SplitDelta(int totalDelta, int segments);
  static float NoiseChance(float averageRoll, int level);
  static int CalculateBatchFeedbackDelta(const VisualBatch& batch);
  std::vector<VisualBatch> RebuildBatchesWithNoise(const std::vector<PlantDeltaFrame>& frames, int level, int maxLevel);

  const std::shared_ptr<const PlantAnimContext>& Context() const { return _context; }

 private:
  Task<> FireVisualBatch(VisualBatch batch, int index, int total, float progress,
                         std::shared_ptr<const PlantAnimTextConfig> textConfig, CancellationToken token);
  Task<> FireParticleAsync(VisualDelta delta, Vec2 position);
  void TryShowBarrageText(const VisualDelta& delta, Vec2 position, const PlantAnimTextConfig* textConfig);
  void DispatchBatchVisualEvent(const VisualBatch& batch, int index, int total, float progress);
  bool IsPlaybackTimedOut(double startSeconds) const;
  Task<> WaitBetweenBatchesAsync(int index, int total, CancellationToken token);
  Task<> WaitInsideBatchAsync(bool isLast, CancellationToken token);

  Ref<PlantAnimHudPanel> _hud;
  float _batchIntervalSeconds = 0;
  float _particleDelaySeconds = 0;
  float _maxPlaybackDurationSeconds = 0;
  int _noiseDisabledBelowProtocolLevel = 0;
  std::shared_ptr<const PlantAnimContext> _context;
  RandomStream _random;
};

}  // namespace sprout
