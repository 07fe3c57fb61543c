#pragma once

#include <optional>

#include "cultivation/engine/records/PlantV3Data.h"
#include "engine/core/Callback.h"
#include "engine/flow/Task.h"
#include "engine/render/Camera.h"
#include "plants/model/PlantBaseData.h"

namespace sprout {

struct CountOverride;
struct PlantV3ConfigData;
struct PlantV3RunData;
struct UserCultivateData;

// The evolution that a cultivation record's context holds, kept aside while the plant is drawn without it.
struct EvolutionRenderState {
  // All zero, and no context, when the record or its context is missing.
  static EvolutionRenderState Capture(const UserCultivateData* cultivateData);
  // Only when this was taken from a context and the record still has one.
  void Restore(UserCultivateData* cultivateData) const;

  bool hasContext = false;
  float globalEvolutionProbability = 0;
  float partialEvolutionProbability = 0;
  int guaranteedPartialEvolutionFruitCount = 0;
  bool isGlobalEvolution = false;
  bool isPartialEvolution = false;
  bool hasLockedEvolutionAtlasIndex = false;
  int evolutionAtlasIndex = 0;
  int lockedEvolutionSeed = 0;
};

// Connects a run to the picture of its plant and to the plant's highlight. It writes the run's stats where the
// renderer reads them, redraws the plant, and drives the active plant animation controller through PlantAnim_Update.
// It has no state, so the run host, the run screen and the seed screen each make one.
class PlantV3AnimBridge {
 public:
  // The five stats that the plant would have with these three, at the run's present multipliers.
  PlantBaseData BuildPreviewData(const PlantV3RunData& runData, const PlantV3ConfigData& config,
                                 const PlantV3Data& previewData) const;
  // Puts those of the run's own stats where the picture reads them, and draws nothing.
  void ApplyPreviewState(UserCultivateData& cultivateData, const PlantV3RunData& runData,
                         const PlantV3ConfigData& config) const;
  // Draws the plant of these stats (the run's own when none are given) at its present stage.
  void RefreshPreview(UserCultivateData& cultivateData, const PlantV3RunData& runData, const PlantV3ConfigData& config,
                      const std::optional<PlantV3Data>& previewData = std::nullopt) const;
  // The same without any evolution, which the record keeps for later. Without a record nothing is drawn.
  void RefreshPreviewNormal(UserCultivateData* cultivateData, const PlantV3RunData& runData,
                            const PlantV3ConfigData& config, const PlantV3Data& previewData) const;
  static void SuppressEvolution(UserCultivateData& cultivateData);

  // Draws the settled plant: its final stats, sizes and numbers of parts.
  void RefreshFinal(UserCultivateData& cultivateData, const PlantV3RunData& runData,
                    const PlantV3ConfigData& config) const;
  // The same without its evolution, which the record keeps. Without a record nothing is drawn.
  void RefreshFinalNormal(UserCultivateData* cultivateData, const PlantV3RunData& runData,
                          const PlantV3ConfigData& config) const;
  static CountOverride BuildFinalCountOverride(const PlantV3RunData& runData);
  static void ApplyFinalVisualScale(UserCultivateData& cultivateData, const PlantV3RunData& runData);

  // Where the drawn plant's middle is on the screen, for particles that fly to it. False, and the origin, with no
  // plant.
  bool TryGetPlantScreenPosition(Ref<Camera> uiCamera, Vec2& screenPosition) const;

  // These reach the active plant animation controller, and do nothing without one unless said otherwise.
  void BeginPhaseHighlight() const;
  // When value particles reach the plant.
  void NotifyStatProgress(int delta) const;
  void EndPhaseHighlight() const;
  // Without a controller it only calls onPeakReached.
  Task<> PlayFlashTransitionAsync(Callback<> onPeakReached) const;
  // The screen swaps the picture in onPeakReached, so the new plant shows at the flash's white peak.
  Task<> PlayPhaseFlashAsync(Callback<> onPeakReached) const;
  // Holds the white peak until the gate has ended and the hold has passed. Without a controller it waits as much and
  // then calls both actions.
  Task<> PlayFlashHoldTransitionAsync(Callback<> onPeakReached, Task<> releaseGate, float minimumWhiteHoldSeconds,
                                      Callback<> onRevealMoment) const;
  // Ends when the gate has ended and the hold, in game time, has passed.
  static Task<> WaitFinalFlashGateAsync(Task<> releaseGate, float minimumWhiteHoldSeconds);
  void ResetPlantHitFeedbackScale() const;
  void PlayFinalPlantBounce() const;
  void PlayFinalPlantBounce(float targetScale, float duration) const;
  void PlayFinalChargeScale(float targetScale, float duration) const;
};

}  // namespace sprout
