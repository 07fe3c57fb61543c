#pragma once

namespace sprout {

struct PhaseExecutionContext;
struct PlantV3RunData;
struct UserCultivateData;

// Writes a settled run into its record's strategy context, which is what the picture, the judges and the collection
// read. To them a run is a finished cultivation of its protocol's colour.
class PlantV3SubmitAdapter {
 public:
  // Also takes the record to its last stage, and the run to Submit.
  void Apply(UserCultivateData& cultivateData, PlantV3RunData& runData) const;

  static void ApplyEvolutionCompatibility(PhaseExecutionContext& context, const PlantV3RunData& runData);
  static void ApplyEvolutionState(PhaseExecutionContext& context, const PlantV3RunData& runData, bool isGlobalEvolution,
                                  bool isPartialEvolution, float partialEvolutionProbability);
  static int ResolveFinalStageIndex(int cropId);
};

}  // namespace sprout
