#include "cultivation/engine/host/PlantV3AnimBridge.h"

#include "cultivation/engine/records/PlantV3RunData.h"
#include "cultivation/engine/settlement/PlantV3DimGenerator.h"
#include "plants/model/UserCultivateData.h"

namespace sprout {

PlantBaseData PlantV3AnimBridge::BuildPreviewData(const PlantV3RunData& runData, const PlantV3ConfigData& config,
                                                  const PlantV3Data& previewData) const {
  return PlantV3DimGenerator::Generate(previewData, runData.StableSeed, config, runData.TotalMultiplier());
}

void PlantV3AnimBridge::ApplyPreviewState(UserCultivateData& cultivateData, const PlantV3RunData& runData,
                                          const PlantV3ConfigData& config) const {
  if (!cultivateData.PhaseContext) return;
  cultivateData.PhaseContext->PlantData = BuildPreviewData(runData, config, runData.CurrentPlantData);
}

}  // namespace sprout
